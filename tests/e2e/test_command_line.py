"""Commands from a terminal against the real chimora on the rig: the command and the program
under one libfaketime offset, so that they share one clock. An alert from --in fires at its
second; --at a time already past today means tomorrow; --list prints the list; bad input
exits 2 and changes nothing; twenty commands at once all land, each once; a full table exits 1;
--quit ends it with the file written; with none running, --at starts Chimora hidden in the tray
and --list reads the file and starts nothing.
"""

import glob
import os
import re
import signal
import subprocess
import sys
import tempfile
import unittest
from datetime import datetime
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import CHIMORA, MAIN, REMINDER, ChimoraTest, records  # noqa: E402
from rig import alive  # noqa: E402

LINE = re.compile(r"^Alert about: (.*) On: (\d\d-\d\d-\d{4}) At:(\d{1,2}:\d\d:\d\d [AP]M)$")


def shared_clock(start):
    """libfaketime at a fixed offset from the real clock: every process started with it reads
    the same moment, however late it starts."""
    offset = round((datetime.strptime(start, "%Y-%m-%d %H:%M:%S") - datetime.now()).total_seconds())
    return {"LD_PRELOAD": glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0],
            "FAKETIME_DONT_FAKE_MONOTONIC": "1", "FAKETIME": f"{offset:+d}"}


class CommandLineTest(ChimoraTest):
    SHARED_RIG = True

    def setUp(self):
        super().setUp()
        home = Path(tempfile.mkdtemp(dir=self.rig.dir))
        self.env = {"XDG_DATA_HOME": str(home / "data"), "XDG_CONFIG_HOME": str(home / "config")}
        self.file = home / "data" / "chimora" / "chimora.ini"
        self.addCleanup(self.end_background)

    def at(self, start):
        self.env.update(shared_clock(start))

    def command(self, *args, timeout=40):
        return self.rig.run([CHIMORA, *args], env_extra=self.env, capture_output=True, text=True,
                            timeout=timeout)

    def running(self, alerts=()):
        app = self.chimora(env_extra=self.env)
        if alerts:
            app.write_file(records(alerts))
        app.start()
        return app

    def lock_pid(self):
        lock = Path(f"{self.file}.lock")
        try:
            return int(lock.read_text().split("\n")[0])
        except (FileNotFoundError, ValueError):
            return None

    def end_background(self):
        """A Chimora a command started runs on its own: ended here."""
        pid = self.lock_pid()
        if pid and alive(pid):
            os.kill(pid, signal.SIGKILL)

    def test_in_fires_at_its_second_and_at_a_passed_time_means_tomorrow(self):
        self.at("2026-12-20 09:59:50")
        app = self.running()
        added = self.command("--in", "6s", "Tea", "is", "ready")
        self.assertEqual((added.returncode, added.stderr), (0, ""))
        name, date, time = LINE.match(added.stdout.strip()).groups()
        self.assertEqual((name, date), ("Tea is ready", "12-20-2026"))
        due = datetime.strptime(f"{date} {time}", "%m-%d-%Y %I:%M:%S %p")
        self.wait_for(lambda: self.rig.windows(name=REMINDER), timeout=15, what="the reminder")
        shown = datetime.strptime(
            self.rig.run(["date", "+%F %T"], env_extra=self.env, capture_output=True,
                         text=True).stdout.strip(), "%Y-%m-%d %H:%M:%S")
        self.assertLessEqual(due, shown)
        self.assertLess((shown - due).total_seconds(), 3, f"due {due}, shown by {shown}")
        self.wait_for(lambda: app.alerts() == [], what="the fired alert to leave the file")

        later = self.command("--at", "9:00", "Stand-up")
        self.assertEqual(later.returncode, 0, later.stderr)
        self.assertEqual(later.stdout, "Alert about: Stand-up On: 12-21-2026 At:9:00:00 AM\n")
        self.assertEqual(app.alerts(), [(b"Stand-up", b"12-21-2026", b"9:00:00 AM", b"")])
        listed = self.command("--list")
        self.assertEqual((listed.returncode, listed.stdout), (0, later.stdout))
        app.alive()

    def test_bad_input_exits_2_and_changes_nothing(self):
        self.at("2026-12-20 10:00:00")
        app = self.running([(b"Kept", b"12-24-2026", b"6:30:00 PM", b"")])
        before = app.file_bytes()
        music_folder = Path(tempfile.mkdtemp(dir=self.rig.dir))
        cases = {
            "unknown option": ["--lsit"],
            "no text": ["--in", "5m"],
            "empty text": ["--in", "5m", ""],
            "line break in the text": ["--in", "5m", "one\ntwo"],
            "no such time": ["--at", "25:00", "x"],
            "no such date": ["--at", "2026-02-30 9:00", "x"],
            "a moment passed": ["--at", "2026-12-20 9:59", "x"],
            "zero duration": ["--in", "0s", "x"],
            "unreadable duration": ["--in", "soon", "x"],
            "music missing": ["--in", "5m", "--music", str(music_folder / "none.wav"), "x"],
            "music a folder": ["--in", "5m", "--music", str(music_folder), "x"],
        }
        for what, args in cases.items():
            with self.subTest(what):
                got = self.command(*args)
                self.assertEqual(got.returncode, 2, got.stderr)
                self.assertEqual(got.stdout, "")
                self.assertRegex(got.stderr, r"^chimora: [^\n]+\n$")
                self.assertEqual(app.file_bytes(), before)
        app.alive()

    def test_twenty_at_once_with_none_running_all_land_each_once(self):
        self.at("2026-12-20 10:00:00")
        commands = [subprocess.Popen([CHIMORA, "--in", f"{k + 1}m", f"Batch {k}"],
                                     env=self.rig.env(self.env), stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True) for k in range(20)]
        results = [(c.wait(timeout=60), *c.communicate()) for c in commands]
        for k, (code, out, err) in enumerate(results):
            self.assertEqual((code, err), (0, ""), f"command {k}")
            self.assertRegex(out, rf"^Alert about: Batch {k} On: ")
        names = sorted(alert[0] for alert in self.wait_for(
            lambda: len(self.alerts()) == 20 and self.alerts(), what="twenty alerts"))
        self.assertEqual(names, sorted(f"Batch {k}".encode() for k in range(20)))
        self.assertEqual(len(self.command("--list").stdout.splitlines()), 20)
        self.assertTrue(alive(self.lock_pid()))

    def alerts(self):
        data = self.file.read_bytes() if self.file.exists() else b""
        lines = data.split(b"\r\n")[:-1]
        return [tuple(lines[k:k + 4]) for k in range(0, len(lines), 4)]

    def test_a_full_table_exits_1_and_quit_ends_it_written(self):
        self.at("2026-12-20 10:00:00")
        full = [(b"Full %d" % k, b"12-24-2026", b"6:30:00 PM", b"") for k in range(101)]
        app = self.running(full)
        refused = self.command("--in", "5m", "One more")
        self.assertEqual(refused.returncode, 1)
        self.assertEqual(refused.stderr, "chimora: No More Alerts Can Be Added! ! !\n")
        self.assertEqual(app.alerts(), full)

        app.path.write_bytes(records(full[:1]))
        self.wait_for(lambda: self.command("--list").stdout.count("\n") == 1,
                      what="the running one to read the file again")
        self.assertEqual(self.command("--at", "9pm", "Last").returncode, 0)
        ended = self.command("--quit")
        self.assertEqual((ended.returncode, ended.stdout, ended.stderr), (0, "", ""))
        self.assertEqual(app.process.wait(timeout=10), 0)
        self.assertEqual([alert[0] for alert in app.alerts()], [b"Full 0", b"Last"])
        again = self.command("--quit")
        self.assertEqual((again.returncode, again.stdout), (0, "Chimora is not running.\n"))

    def test_none_running_at_starts_chimora_hidden_in_the_tray(self):
        self.at("2026-12-20 10:00:00")
        listed = self.command("--list")
        self.assertEqual((listed.returncode, listed.stdout, listed.stderr), (0, "", ""))
        self.assertIsNone(self.lock_pid(), "--list started a Chimora")
        self.file.parent.mkdir(parents=True, exist_ok=True)
        self.file.write_bytes(records([(b"From the file", b"12-24-2026", b"6:30:00 PM", b"")]))
        before = self.file.read_bytes()
        listed = self.command("--list")
        self.assertEqual(listed.stdout, "Alert about: From the file On: 12-24-2026 At:6:30:00 PM\n")
        self.assertEqual(self.file.read_bytes(), before)
        self.assertIsNone(self.lock_pid(), "--list started a Chimora")

        added = self.command("--at", "9:00", "PM", "Call", "home")
        self.assertEqual(added.returncode, 0, added.stderr)
        self.assertEqual(added.stdout, "Alert about: Call home On: 12-20-2026 At:9:00:00 PM\n")
        pid = self.lock_pid()
        self.assertTrue(pid and alive(pid))
        self.wait_for(lambda: [w for w in self.rig.tray_icon_windows("chimora")],
                      what="its icon in the tray")
        self.assertEqual(self.rig.windows(name=MAIN), [])
        self.assertEqual(len(self.command("--list").stdout.splitlines()), 2)

    def test_a_running_one_that_does_not_answer(self):
        self.at("2026-12-20 10:00:00")
        app = self.running()
        os.kill(app.process.pid, signal.SIGSTOP)
        self.addCleanup(os.kill, app.process.pid, signal.SIGCONT)
        got = self.command("--list")
        self.assertEqual(got.returncode, 1)
        self.assertIn("does not answer", got.stderr)


if __name__ == "__main__":
    unittest.main()
