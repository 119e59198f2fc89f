"""Saves that cannot be made, and a file that cannot be read.

A full file system (a small tmpfs as XDG_DATA_HOME, so the test mounts one and needs root)
makes saves fail: the previous file stays whole, the user is told once per run of failures, and
the next change saves everything once there is room again. A file that exists but cannot be
read at start (a folder in its place; a file the user may not read, with chimora run as a
scratch user) is never overwritten, whatever changes follow.
"""

import errno
import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import MESSAGE, ChimoraTest, records  # noqa: E402

START = "2026-12-20 09:00:00"
ALERTS = [(f"Alert {k}".encode(), b"12-21-2026", b"11:30:00 AM", b"") for k in range(5)]


def fill(folder):
    """Writes into folder until the file system is full; returns the filler file."""
    filler = folder / "filler"
    fd = os.open(filler, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o600)
    try:
        while True:
            os.write(fd, b"\0" * 4096)
    except OSError as full:
        if full.errno != errno.ENOSPC:
            raise
    finally:
        os.close(fd)
    return filler


class DiskFaultTest(ChimoraTest):
    def messages(self, app):
        return app.windows(MESSAGE)

    def add_through_dialog(self, app, name):
        app.fill_add_dialog(name, "11")
        app.press_add()
        self.wait_for(app.dialog_closed, what="the dialog to close")

    def test_full_disk_keeps_the_saved_file_tells_once_and_saves_again_with_room(self):
        disk = self.rig.dir / "disk"
        disk.mkdir()
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=256k,mode=0700", "tmpfs",
                                  str(disk)], capture_output=True, text=True)
        if mounted.returncode != 0:
            self.skipTest(f"no tmpfs can be mounted here: {mounted.stderr.strip()}")
        self.addCleanup(subprocess.run, ["umount", "-l", str(disk)], check=True)

        app = self.chimora(faketime=START, env_extra={"XDG_DATA_HOME": str(disk)})
        app.write_file(ALERTS)
        app.start()
        main = app.answers()
        filler = fill(disk)

        # Two changes that cannot be saved: the file keeps all five alerts, one message.
        app.delete_alert(main)
        box = self.wait_for(lambda: self.messages(app),
                            what="the message that the alerts could not be saved")[0]
        self.assertEqual(app.alerts(), ALERTS)
        app.dismiss(box)
        app.delete_alert(main)
        self.assert_stays(lambda: not self.messages(app) and app.alerts() == ALERTS, 1.5,
                          what="no second message, the file whole")

        # Room again: the next change saves the whole table, the two earlier deletions too.
        filler.unlink()
        app.delete_alert(main)
        self.wait_for(lambda: app.alerts() == ALERTS[3:],
                      what=f"the last two alerts in the file, holding {app.alerts()}")

        # A new run of failures is told again; the exit save fails and leaves the file whole.
        fill(disk)
        app.delete_alert(main)
        self.wait_for(lambda: self.messages(app), what="a second message")
        self.assertEqual(app.terminate(), 0)
        self.assertEqual(app.alerts(), ALERTS[3:])

    def check_never_overwritten(self, app, untouched):
        """Starts on the unreadable file, adds an alert, ends: untouched() must hold."""
        app.start()
        box = self.wait_for(lambda: self.messages(app),
                            what="the message that the file could not be read")[0]
        app.dismiss(box)
        self.add_through_dialog(app, "Added after")
        app.answers()
        self.assertEqual(app.terminate(), 0)
        self.assertTrue(untouched())

    def test_folder_in_the_files_place_is_left_alone(self):
        app = self.chimora(faketime=START)
        app.path.mkdir(parents=True)
        (app.path / "inside").write_bytes(records(ALERTS))
        self.check_never_overwritten(
            app, lambda: sorted(os.listdir(app.path)) == ["inside"] and
            (app.path / "inside").read_bytes() == records(ALERTS))

    def test_file_the_user_may_not_read_is_never_overwritten(self):
        user = self.scratch_user()
        app = self.chimora(user=user)
        app.folder.mkdir()
        user.own(app.folder)
        app.write_file(ALERTS)
        app.path.chmod(0o600)
        identity = app.path.stat()
        # The folder is nobody's, so nobody could replace the file: chimora must not.
        self.check_never_overwritten(
            app, lambda: app.file_bytes() == records(ALERTS) and
            app.path.stat().st_ino == identity.st_ino and
            app.path.stat().st_mtime_ns == identity.st_mtime_ns)


if __name__ == "__main__":
    unittest.main()
