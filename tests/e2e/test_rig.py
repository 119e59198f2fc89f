"""Proves the headless rig before the end-to-end tests rely on it.

Run from the repository root: /usr/bin/python3 -m unittest tests/e2e/test_rig.py -v
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import ChimoraTest  # noqa: E402
from rig import RIG_SH, Rig, alive  # noqa: E402


def children(pid):
    listing = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)],
                             capture_output=True, text=True).stdout
    return [int(p) for p in listing.split()]


class RigTest(ChimoraTest):
    # Each test makes the rigs it proves.
    TRAY = None


class TrayHostTest(RigTest):
    def test_xembed_hosts_own_the_tray_selection(self):
        for tray in ("tint2", "trayer"):
            with self.subTest(tray=tray), Rig(tray) as rig:
                self.assertTrue(rig.selection_owner("_NET_SYSTEM_TRAY_S0"))

    def test_xfce_panel_is_a_status_notifier_host(self):
        with Rig("xfce") as rig:
            self.assertTrue(rig.bus_has_name("org.kde.StatusNotifierWatcher"))
            self.assertEqual(rig.sni_items(), [])

    def test_no_tray_host_leaves_the_selection_free(self):
        with Rig("none") as rig:
            self.assertEqual(rig.selection_owner("_NET_SYSTEM_TRAY_S0"), 0)
            self.assertFalse(rig.bus_has_name("org.kde.StatusNotifierWatcher"))


class SoundTest(RigTest):
    def test_recording_holds_the_played_tone_at_its_level(self):
        with Rig("none") as rig:
            tone, recording = rig.dir / "tone.wav", rig.dir / "recording.wav"
            # Peak 0.5, so RMS 0.5 / sqrt(2).
            subprocess.run(["sox", "-n", "-r", "44100", "-c", "2", "-b", "16", str(tone),
                            "synth", "1", "sine", "440", "vol", "0.5"], check=True)
            rig.record_start(recording)
            rig.wait_recorded(0.5)
            rig.run(["paplay", str(tone)], check=True)
            rig.wait_recorded(1)
            rig.record_stop()

            offset = rig.first_sound_offset(recording)
            self.assertIsNotNone(offset, "the recording is silent")
            self.assertGreater(offset, 0.3)
            tone_part = rig.sound_stats(recording, start=offset + 0.1, duration=0.8)
            self.assertAlmostEqual(tone_part["rms"], 0.354, delta=0.02)
            self.assertLess(rig.sound_stats(recording, start=offset + 1.1)["max"], 0.01)


class LifecycleTest(RigTest):
    def test_stop_ends_every_process_the_rig_started(self):
        with Rig("xfce") as rig:
            started = [int(p) for p in (rig.dir / "pids").read_text().split()]
            # The panel runs its tray plugin as a child process.
            started += [c for pid in started for c in children(pid)]
            started.append(rig.spawn(["sleep", "600"]).pid)
            self.assertTrue(all(map(alive, started)))
        self.assertEqual([p for p in started if alive(p)], [])

    def test_stop_twice_is_harmless(self):
        with tempfile.TemporaryDirectory() as tmp:
            subprocess.run([str(RIG_SH), "start", tmp, "none"], check=True)
            pids = [int(p) for p in Path(tmp, "pids").read_text().split()]
            for _ in range(2):
                done = subprocess.run([str(RIG_SH), "stop", tmp], capture_output=True, text=True)
                self.assertEqual((done.returncode, done.stderr), (0, ""))
            self.assertEqual([p for p in pids if alive(p)], [])

    def test_stop_ends_a_rig_whose_folder_was_removed(self):
        # Someone else's clean-up of the temporary folder, with the desktop still running.
        tmp = tempfile.mkdtemp()
        subprocess.run([str(RIG_SH), "start", tmp, "none"], check=True)
        pids = [int(p) for p in Path(tmp, "pids").read_text().split()]
        shutil.rmtree(tmp)
        done = subprocess.run([str(RIG_SH), "stop", tmp], capture_output=True, text=True)
        self.assertEqual([p for p in pids if alive(p)], [])
        self.assertEqual(done.returncode, 1)
        self.assertIn(f"{tmp} was removed while its rig ran", done.stderr)
        again = subprocess.run([str(RIG_SH), "stop", tmp], capture_output=True, text=True)
        self.assertEqual((again.returncode, again.stderr), (0, ""))

    def test_programs_see_only_the_rig(self):
        with Rig("none") as rig:
            env = rig.env()
            for name in ("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                         "XDG_STATE_HOME", "XDG_RUNTIME_DIR"):
                self.assertTrue(env[name].startswith(f"{rig.dir}/"), name)
            self.assertEqual(os.stat(env["XDG_RUNTIME_DIR"]).st_mode & 0o777, 0o700)
            self.assertTrue(env["DBUS_SESSION_BUS_ADDRESS"].startswith(f"unix:path={rig.dir}/"))
            self.assertEqual(env["PULSE_SERVER"], f"unix:{env['XDG_RUNTIME_DIR']}/pulse/native")
            info = rig.run(["pactl", "info"], capture_output=True, text=True, check=True).stdout
            self.assertIn("Default Sink: rec", info)


if __name__ == "__main__":
    unittest.main()
