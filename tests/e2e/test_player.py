"""chimora-player, the process a reminder window plays its music in, on the rig's sound server.

Started ahead of its moment it decodes but opens no output; told to play it sounds the whole
file once at half its level (6 dB below full), whatever the file's format; "stop" or the end
of its input cut the music at once, also while the sound server is stalled; a file that is no
sound, or is no regular file, ends it with a failure. Chimora leaves no player behind when it
quits, whatever state the sound server is in.
Run from tests/e2e:
    CHIMORA_BIN=.../chimora CHIMORA_PLAYER=.../chimora-player /usr/bin/python3 -m unittest -v \
        test_player.py
"""

import os
import signal
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import MAIN, REMINDER, ChimoraTest  # noqa: E402
from rig import Rig  # noqa: E402
from sound import TONE_RMS, frequency, sound_spans, write_tone  # noqa: E402

# How long a started player is left before "play": long enough to have decoded the start.
PREPARE_S = 1.5


def sound_server_pid(rig):
    """The rig's PulseAudio, among the processes the rig started."""
    for line in (rig.dir / "pids").read_text().split():
        try:
            if Path(f"/proc/{line}/comm").read_text().strip() == "pulseaudio":
                return int(line)
        except (FileNotFoundError, ValueError):
            continue
    raise AssertionError("the rig's sound server is not running")


class PlayerTest(ChimoraTest):
    TRAY = "none"
    SHARED_RIG = True
    player = os.environ.get("CHIMORA_PLAYER", "chimora-player")

    def streams(self):
        return self.rig.playback_streams()

    def tone(self, name, seconds, hertz, rate=44100, channels=2):
        return write_tone(self.rig.dir / name, seconds, hertz, rate, channels)

    def prepared(self, music, **kw):
        """A player started on music and left to prepare; no output may be open yet."""
        process = self.rig.spawn([self.player, str(music)], stdin=subprocess.PIPE, **kw)
        self.assert_stays(lambda: process.poll() is None and not self.streams(), PREPARE_S,
                          what="the player waiting without a sound output")
        return process

    def test_each_file_is_heard_whole_once_at_half_level(self):
        cases = [
            # name, seconds, hertz, rate, channels: longer than what is decoded ahead
            ("long.wav", 3.0, 440, 44100, 2),
            ("mono.wav", 1.5, 660, 22050, 1),
            ("tone.flac", 1.5, 550, 48000, 2),
            ("tone.ogg", 2.0, 330, 44100, 2),
        ]
        for name, seconds, hertz, rate, channels in cases:
            with self.subTest(name):
                music = self.tone(name, seconds, hertz, rate, channels)
                recording = self.rig.dir / f"{name}.wav"
                self.rig.record_start(recording)
                player = self.prepared(music)
                player.stdin.write(b"play\n")
                player.stdin.flush()
                self.assertEqual(player.wait(timeout=seconds + 10), 0)
                self.assertEqual(self.streams(), [])
                self.rig.wait_recorded(0.3)
                self.rig.record_stop()

                spans = sound_spans(recording)
                self.assertEqual(len(spans), 1, spans)
                start, end = spans[0]
                self.assertAlmostEqual(end - start, seconds, delta=0.15)
                self.assertAlmostEqual(frequency(recording, start + 0.2, 1.0), hertz, delta=10)
                rms = Rig.sound_stats(recording, start=start + 0.2, duration=1.0)["rms"]
                self.assertAlmostEqual(rms / TONE_RMS, 0.5, delta=0.05)

    def test_a_path_relative_to_the_folder_it_runs_in_plays(self):
        self.tone("here.wav", 1.0, 440)
        recording = self.rig.dir / "relative.wav"
        self.rig.record_start(recording)
        player = self.prepared("here.wav", cwd=self.rig.dir)
        player.stdin.write(b"play\n")
        player.stdin.flush()
        self.assertEqual(player.wait(timeout=10), 0)
        self.rig.record_stop()
        self.assertEqual(len(sound_spans(recording)), 1)

    def test_stop_and_the_end_of_input_cut_the_music_at_once(self):
        music = self.tone("five.wav", 5.0, 440)
        for how in ("stop", "end of input"):
            with self.subTest(how):
                recording = self.rig.dir / f"cut-{how.replace(' ', '-')}.wav"
                self.rig.record_start(recording)
                player = self.prepared(music)
                player.stdin.write(b"play\n")
                player.stdin.flush()
                self.wait_for(self.streams, timeout=3, what="the music to start")
                self.assert_stays(lambda: player.poll() is None and self.streams(), 1.0,
                                  what="the music playing")
                if how == "stop":
                    player.stdin.write(b"stop\n")
                player.stdin.close()
                self.assertEqual(player.wait(timeout=3), 0)
                self.wait_for(lambda: not self.streams(), timeout=3,
                              what="the playback stream to go")
                self.rig.wait_recorded(0.5)
                self.rig.record_stop()
                spans = sound_spans(recording)
                self.assertEqual(len(spans), 1, spans)
                self.assertLess(spans[0][1] - spans[0][0], 1.6)

    def test_a_file_that_is_no_sound_fails_without_opening_an_output(self):
        cases = {
            "text": b"Call the bank\r\n",
            "empty": b"",
            "cut wav header": self.tone("whole.wav", 1.0, 440).read_bytes()[:30],
        }
        paths = {}
        for name, data in cases.items():
            paths[name] = self.rig.dir / f"bad-{name.replace(' ', '-')}.wav"
            paths[name].write_bytes(data)
        # Nothing that is not a regular file is opened in a way that could block: a named pipe
        # with no writer, a folder, a device.
        paths["named pipe"] = self.rig.dir / "pipe.wav"
        os.mkfifo(paths["named pipe"])
        paths["folder"] = self.rig.dir / "folder.wav"
        paths["folder"].mkdir()
        paths["device"] = Path("/dev/zero")
        for name, bad in paths.items():
            with self.subTest(name):
                player = self.rig.spawn([self.player, str(bad)], stdin=subprocess.PIPE)
                player.stdin.write(b"play\n")
                player.stdin.flush()
                self.assertNotEqual(player.wait(timeout=10), 0)
                self.assertEqual(self.streams(), [])

    def test_stop_and_the_end_of_input_are_honoured_while_the_sound_server_is_stalled(self):
        music = self.tone("stalled.wav", 5.0, 440)
        pulse = sound_server_pid(self.rig)
        for how in ("stop", "end of input"):
            with self.subTest(how):
                player = self.rig.spawn([self.player, str(music)], stdin=subprocess.PIPE)
                os.kill(pulse, signal.SIGSTOP)
                self.addCleanup(os.kill, pulse, signal.SIGCONT)
                try:
                    player.stdin.write(b"play\n")
                    player.stdin.flush()
                    if how == "stop":
                        player.stdin.write(b"stop\n")
                        player.stdin.flush()
                    else:
                        player.stdin.close()
                    self.assertEqual(player.wait(timeout=3), 0)
                finally:
                    os.kill(pulse, signal.SIGCONT)
                self.rig.wait_for(lambda: not self.streams(), timeout=5,
                                  what="the sound server to drop the player's stream")


class NoPlayerLeftTest(ChimoraTest):
    """Chimora with a reminder playing while the sound server is stalled: Close and Quit leave
    no player behind."""

    def players_of_this_rig(self):
        run = f"XDG_RUNTIME_DIR={self.rig.env()['XDG_RUNTIME_DIR']}".encode()
        found = []
        for proc in Path("/proc").iterdir():
            if not proc.name.isdigit():
                continue
            try:
                if ((proc / "comm").read_text().strip() == "chimora-player" and
                        run in (proc / "environ").read_bytes().split(b"\0")):
                    found.append(int(proc.name))
            except (FileNotFoundError, ProcessLookupError, PermissionError):
                continue
        return found

    def reminder_playing_on_a_stalled_sound_server(self):
        """Chimora showing a reminder whose player is stuck on the stopped sound server."""
        music = write_tone(self.rig.dir / "long.wav", 20.0, 440)
        app = self.chimora(faketime="2026-12-20 09:59:57")
        app.write_file([("Call the bank", "12-20-2026", "10:00:03 AM", str(music))])
        app.start()
        pulse = sound_server_pid(self.rig)
        os.kill(pulse, signal.SIGSTOP)
        self.addCleanup(os.kill, pulse, signal.SIGCONT)
        reminder = self.wait_for(lambda: app.windows(REMINDER), timeout=20,
                                 what="the reminder")[0]
        self.wait_for(self.players_of_this_rig, what="the reminder's player")
        return app, reminder

    def assert_no_player_left(self):
        self.wait_for(lambda: not self.players_of_this_rig(), timeout=5,
                      what=f"no player left (still {self.players_of_this_rig()})")

    def test_close_and_quit_leave_no_player_while_the_sound_server_is_stalled(self):
        app, reminder = self.reminder_playing_on_a_stalled_sound_server()
        app.close_reminder(reminder)
        # The reminder brought the main window back from the tray: Quit from its Close menu.
        main = self.wait_for(lambda: app.windows(MAIN), what="the main window")[0]
        app.choose_close_entry(main, "Quit")
        self.assertEqual(app.process.wait(timeout=20), 0)
        self.assert_no_player_left()

    def test_a_player_dies_with_a_killed_chimora(self):
        app, _ = self.reminder_playing_on_a_stalled_sound_server()
        app.kill()
        self.assert_no_player_left()

if __name__ == "__main__":
    unittest.main()
