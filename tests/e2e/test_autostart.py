"""Starting Chimora: the autostart entry it writes, as the desktop's own tools read and launch
it, and one running Chimora however it is started.

The entry must pass desktop-file-validate and be launched by the GLib launcher (gio launch),
also for an executable in a folder whose name holds a blank, quotes, a dollar, a backtick and a
backslash. A second start shows the running one and ends with 0; starts at the same moment
leave exactly one; a run killed outright does not block the next.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import CHIMORA, MAIN, ChimoraTest  # noqa: E402
from rig import alive  # noqa: E402


class StartCase(ChimoraTest):
    SHARED_RIG = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        env = cls.rig.env()
        cls.lock = Path(env["XDG_DATA_HOME"]) / "chimora" / "chimora.ini.lock"
        cls.entry = Path(env["XDG_CONFIG_HOME"]) / "autostart" / "chimora.desktop"

    def spawn(self, program=CHIMORA, **kw):
        app = self.rig.spawn([str(program)], **kw)
        self.addCleanup(self.end, app)
        return app

    @staticmethod
    def end(app):
        if app.poll() is None:
            app.terminate()
            app.wait(10)

    def icons(self):
        return [w for w in self.rig.tray_icon_windows("chimora") if w.name == "chimora"]

    def wait_for_icon(self):
        return self.wait_for(self.icons, timeout=20, what="the tray icon")

    def lock_holder(self):
        """The PID written in the lock file, None while there is none."""
        try:
            first = self.lock.read_text().split("\n", 1)[0]
        except FileNotFoundError:
            return None
        return int(first) if first.isdigit() else None

    def end_by_pid(self, pid):
        os.kill(pid, signal.SIGTERM)
        self.wait_for(lambda: not alive(pid), what=f"process {pid} to end")


class AutostartEntryTest(StartCase):
    FOLDERS = {
        "plain": "bin",
        "awkward": "it's a \"$HOME\" `id` back\\slash",
    }

    def test_entry_is_valid_and_launches_the_program_where_it_lies(self):
        # The entry names only a program nobody else can replace: not one in the shared temp
        # folder, where the rig lies.
        trusted = Path(tempfile.mkdtemp(prefix="e2e-autostart-", dir=Path(CHIMORA).parent))
        self.addCleanup(shutil.rmtree, trusted, ignore_errors=True)
        for kind, name in self.FOLDERS.items():
            with self.subTest(folder=kind):
                folder = trusted / name
                folder.mkdir()
                program = folder / "chimora"
                shutil.copy2(CHIMORA, program)
                self.entry.unlink(missing_ok=True)
                # Started from elsewhere: the entry still names the executable itself.
                app = self.spawn(program, cwd="/")
                self.wait_for_icon()
                self.assertTrue(self.entry.exists())
                self.end(app)
                self.assertEqual(app.returncode, 0)

                text = self.entry.read_text()
                self.assertIn("Name=Melquist's Chimora\n", text)
                self.assertIn("X-GNOME-Autostart-enabled=true\n", text)
                check = self.rig.run(["desktop-file-validate", str(self.entry)],
                                     capture_output=True, text=True)
                self.assertEqual((check.returncode, check.stdout + check.stderr), (0, ""))

                # The launched program inherits its output, so it goes to a file.
                log = self.rig.dir / "logs" / f"gio-{kind}.log"
                with log.open("w") as out:
                    launch = self.rig.run(["gio", "launch", str(self.entry)], stdout=out,
                                          stderr=out)
                self.assertEqual(launch.returncode, 0, log.read_text())
                pid = self.wait_for(self.lock_holder, timeout=20, what="the launched run")
                self.addCleanup(lambda: alive(pid) and os.kill(pid, signal.SIGKILL))
                self.assertEqual(os.readlink(f"/proc/{pid}/exe"), str(program))
                self.wait_for_icon()
                self.end_by_pid(pid)


class HijackTest(StartCase):
    """The entry runs as the user at every logon: nobody else may choose what it runs, and the
    user's own opt-out stays."""

    def started(self, program):
        """Runs program until its icon docks and it has ended again; its output."""
        log = self.rig.dir / "logs" / f"hijack-{len(list(self.rig.dir.glob('logs/hijack-*')))}.log"
        with log.open("w") as out:
            app = self.spawn(program, stdout=out, stderr=subprocess.STDOUT)
            self.wait_for_icon()
            self.end(app)
        self.assertEqual(app.returncode, 0)
        return log.read_text()

    def test_a_program_in_a_folder_others_can_write_is_not_named(self):
        shared = self.rig.dir / "shared"
        shared.mkdir()
        shared.chmod(0o1777)
        program = shared / "chimora"
        shutil.copy2(CHIMORA, program)
        earlier = "[Desktop Entry]\nType=Application\nName=Melquist's Chimora\nExec=\"/usr/bin/chimora\"\n"
        for before in (None, earlier):
            with self.subTest(entry="missing" if before is None else "present"):
                self.entry.unlink(missing_ok=True)
                if before is not None:
                    self.entry.parent.mkdir(parents=True, exist_ok=True)
                    self.entry.write_text(before)
                output = self.started(program)
                self.assertIn("autostart entry", output)
                text = self.entry.read_text() if self.entry.exists() else None
                self.assertFalse(text and str(program) in text, text)
                if not Path("/usr/local/bin/chimora").exists():
                    self.assertEqual(text, before)

    def test_an_entry_the_user_switched_off_is_kept(self):
        for line in ("Hidden=true", "X-GNOME-Autostart-enabled=false"):
            with self.subTest(line):
                off = f"[Desktop Entry]\nType=Application\nName=Melquist's Chimora\nExec=\"{CHIMORA}\"\n{line}\n"
                self.entry.parent.mkdir(parents=True, exist_ok=True)
                self.entry.write_text(off)
                # Written at start and again at the end: neither touches it.
                self.started(CHIMORA)
                self.assertEqual(self.entry.read_text(), off)


class OneInstanceTest(StartCase):
    def test_second_start_shows_the_running_one_and_ends_with_0(self):
        first = self.spawn()
        self.wait_for_icon()
        for _ in range(2):
            second = self.rig.run([CHIMORA], capture_output=True, timeout=20)
            self.assertEqual(second.returncode, 0)
            main = self.wait_for(lambda: self.rig.windows(name=MAIN), what="the main window")[0]
            self.assertIsNone(first.poll())
            self.assertEqual(self.lock_holder(), first.pid)
            # Back to the tray for the next round.
            self.rig.xdotool("windowminimize", str(main.id))
            self.wait_for(lambda: self.icons() and not self.rig.windows(name=MAIN),
                          what="the window back in the tray")

    def test_starts_at_the_same_moment_leave_one(self):
        starts = [self.spawn() for _ in range(4)]
        self.wait_for(lambda: sum(app.poll() is None for app in starts) == 1, timeout=30,
                      what="all starts but one to end")
        survivor = next(app for app in starts if app.poll() is None)
        self.assertEqual([app.returncode for app in starts if app is not survivor], [0, 0, 0])
        self.assertEqual(self.lock_holder(), survivor.pid)
        # The later ones asked it to come on screen.
        self.assertEqual(len(self.wait_for(lambda: self.rig.windows(name=MAIN),
                                           what="the main window")), 1)
        self.assert_stays(
            lambda: survivor.poll() is None and len(self.rig.windows(name=MAIN)) == 1, 1,
            what="the one run on screen")

    def test_a_run_killed_outright_does_not_block_the_next(self):
        killed = self.spawn()
        self.wait_for_icon()
        killed.send_signal(signal.SIGKILL)
        killed.wait(10)
        self.wait_for(lambda: not self.icons(), what="the icon to go")
        self.assertEqual(self.lock_holder(), killed.pid)
        following = self.spawn()
        self.wait_for_icon()
        self.assertEqual(self.lock_holder(), following.pid)


if __name__ == "__main__":
    unittest.main()
