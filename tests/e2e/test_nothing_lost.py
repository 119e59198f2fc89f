"""Nothing the user entered is lost, whatever ends the program and whoever else writes the file.

Reminders that wait behind the open one stay in the alert file through Quit and SIGKILL and
open at the next start; a file with LF line ends is read and saved back in CR LF; bytes a load
could not use are kept whole in a copy beside the file, and the user is told once; an edit made
while the main window is on screen, in place or by a rename, is read and the list follows it; a
FIFO or a device in the file's place is told of and left alone, with no hang; new files are
private under umask 022; a relative XDG_DATA_HOME is ignored.
"""

import os
import stat
import sys
import tempfile
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import MAIN, MESSAGE, REMINDER, ChimoraTest, control, records  # noqa: E402

START = "2026-12-20 09:00:00"
YESTERDAY, TOMORROW = b"12-19-2026", b"12-21-2026"
# A bound for a loaded machine; the time it took is printed.
FOLLOW_S = 3


def due(name):
    return (name.encode(), YESTERDAY, b"8:00:00 AM", b"")


def later(name):
    return (name.encode(), TOMORROW, b"11:30:00 AM", b"")


class NothingLostTest(ChimoraTest):
    SHARED_RIG = True

    def setUp(self):
        super().setUp()
        self.app = self.chimora(faketime=START)
        self.addCleanup(self.clear_folder)

    def clear_folder(self):
        if self.app.folder.exists():
            for path in self.app.folder.iterdir():
                path.unlink()

    def messages(self):
        return self.app.windows(MESSAGE)

    def wait_file(self, expected, what, timeout=10):
        self.wait_for(lambda: self.app.file_bytes() == expected, timeout=timeout,
                      interval=0.02, what=what)

    def test_waiting_reminders_survive_quit_and_kill(self):
        for ending in ("Quit", "SIGKILL"):
            with self.subTest(ending):
                a, b, c, keep = due("first"), due("second"), due("third"), later("tomorrow")
                self.app.write_file([a, keep, b, c])
                self.app.start(tray=False)
                self.wait_for(lambda: self.app.windows(REMINDER), timeout=20,
                                  what="the first reminder")
                # The first is on screen and has left the file; the two behind it wait there,
                # ahead of the table.
                self.wait_file(records([b, c, keep]), "the waiting reminders in the file")
                if ending == "Quit":
                    main = self.wait_for(lambda: self.rig.windows(name=MAIN),
                                         what="the main window")[0]
                    self.app.choose_close_entry(main, "Quit")
                    self.assertEqual(self.app.process.wait(timeout=20), 0)
                else:
                    self.app.kill()
                self.assertEqual(self.app.file_bytes(), records([b, c, keep]))
                # The next start shows them, one after the other, each leaving the file as its
                # own reminder opens.
                self.app.start(tray=False)
                for left in ([c, keep], [keep]):
                    window = self.wait_for(lambda: self.app.windows(REMINDER), timeout=20,
                                               what="a reminder")[0]
                    self.wait_file(records(left), f"the file to hold {len(left)} alerts")
                    self.app.close_reminder(window)
                self.assertEqual(self.app.terminate(), 0)
                self.assertEqual(self.app.file_bytes(), records([keep]))
                self.clear_folder()

    def test_file_with_lf_line_ends_is_read_and_saved_in_cr_lf(self):
        self.app.write_file(b"Dentist\n12-21-2026\n11:30:00 AM\n\nCall Anna\n01-05-2027\n"
                            b"6:15:00 PM\n/music/anna.ogg\n")
        self.app.start()
        self.app.answers()
        self.assertEqual(self.messages(), [])
        self.assertEqual(self.app.terminate(), 0)
        self.assertEqual(self.app.file_bytes(), records([
            (b"Dentist", b"12-21-2026", b"11:30:00 AM", b""),
            (b"Call Anna", b"01-05-2027", b"6:15:00 PM", b"/music/anna.ogg")]))
        self.assertEqual(self.app.strays(), [])

    def test_bytes_a_load_could_not_use_are_kept_in_a_copy_and_told(self):
        whole = records([later("kept")])
        cases = {
            "an incomplete last record": (whole + b"half\r\n12-2", "unread", whole),
            "records past the table's 101": (
                records(later(f"alert {k}") for k in range(150)), "unread",
                records(later(f"alert {k}") for k in range(101))),
            "text from Windows": (records([(b"caf\xe9", TOMORROW, b"11:30:00 AM", b"")]),
                                  "windows-1252",
                                  records([("caf\u00e9".encode(), TOMORROW, b"11:30:00 AM", b"")])),
        }
        for name, (data, kind, saved) in cases.items():
            with self.subTest(name):
                self.app.write_file(data)
                self.app.start()
                box = self.wait_for(self.messages, timeout=20, what="the message")[0]
                copies = self.app.strays()
                self.assertEqual(len(copies), 1, copies)
                self.assertRegex(copies[0], rf"^chimora\.ini\.{kind}-\d{{8}}-\d{{6}}$")
                self.assertEqual((self.app.folder / copies[0]).read_bytes(), data)
                self.assertEqual(stat.S_IMODE((self.app.folder / copies[0]).stat().st_mode),
                                 0o600)
                # The copy's name is in the text (the widget test reads it); here: one message.
                self.rig.screenshot(self.rig.dir / "logs" / f"copy-{kind}.png")
                self.assertEqual(len(self.messages()), 1)
                self.app.dismiss(box)
                self.app.answers()
                self.assertEqual(self.app.terminate(), 0)
                self.assertEqual(self.app.file_bytes(), saved)
                # Told once: the next start finds nothing more to keep.
                self.app.start()
                self.app.answers()
                self.assertEqual(self.messages(), [])
                self.assertEqual(self.app.terminate(), 0)
                self.assertEqual(self.app.strays(), copies)
                self.clear_folder()

    def list_pixels(self, main):
        at = control(main, "main", "List1")
        return self.rig.run(["import", "-window", "root", "-crop",
                             f"{at.width}x{at.height}+{at.x}+{at.y}", "rgb:-"],
                            check=True, capture_output=True).stdout

    def test_edits_while_the_main_window_is_on_screen_are_read(self):
        for how in ("in place", "by rename"):
            with self.subTest(how):
                self.app.write_file([later("Dentist"), later("Call Anna")])
                self.app.start()
                main = self.app.answers()
                before = self.list_pixels(main)
                edited = records([later("Feed the cat"), later("Water the plants"),
                                  later("Renew the passport")])
                if how == "in place":
                    with open(self.app.path, "r+b") as f:
                        f.write(edited)
                        f.truncate()
                else:
                    new = self.app.folder / ".chimora.ini.editor"
                    new.write_bytes(edited)
                    os.replace(new, self.app.path)
                edited_at = time.monotonic()
                self.wait_for(lambda: self.list_pixels(main) != before, timeout=FOLLOW_S,
                                  interval=0.05, what="the list to follow the edit")
                print(f"\n{how}: the list followed in {time.monotonic() - edited_at:.2f} s",
                      file=sys.stderr)
                self.rig.screenshot(self.rig.dir / "logs" / f"edited-{how.replace(' ', '-')}.png")
                # Read, not written over.
                self.assertEqual(self.app.file_bytes(), edited)
                # The next change starts from the edit: Delete Alert with nothing selected
                # takes its first alert.
                self.app.delete_alert(main)
                self.wait_file(records([later("Water the plants"), later("Renew the passport")]),
                               "the delete to reach the edited file")
                self.assertEqual(self.app.terminate(), 0)
                self.assertEqual(self.app.strays(), [])
                self.clear_folder()

    def test_fifo_or_device_in_the_files_place_is_told_and_left_alone(self):
        cases = {
            "a FIFO": os.mkfifo,
            "a device": lambda path: os.symlink("/dev/zero", path),
        }
        for name, make in cases.items():
            with self.subTest(name):
                self.app.folder.mkdir(parents=True, exist_ok=True)
                make(self.app.path)
                identity = os.lstat(self.app.path)
                self.app.start()
                box = self.wait_for(self.messages, timeout=20,
                                        what="the message that it could not be read")[0]
                self.app.dismiss(box)
                # No hang: it answers, and ends at the first SIGTERM.
                self.app.answers()
                self.assertEqual(self.app.terminate(timeout=20), 0)
                after = os.lstat(self.app.path)
                self.assertEqual((after.st_ino, after.st_mode),
                                 (identity.st_ino, identity.st_mode))
                # The lock went with it: the next start runs, and is told again.
                self.app.start()
                box = self.wait_for(self.messages, timeout=20, what="the message again")[0]
                self.app.dismiss(box)
                self.assertEqual(self.app.terminate(timeout=20), 0)
                self.app.path.unlink()
                self.clear_folder()

    def test_new_files_are_private_under_umask_022(self):
        fresh = Path(tempfile.mkdtemp(prefix="chimora-fresh-", dir=self.rig.dir))
        data_home = fresh / "data"
        app = self.chimora(faketime=START, env_extra={"XDG_DATA_HOME": str(data_home)},
                           prefix=["sh", "-c", 'umask 022 && exec "$0" "$@"'])
        app.start()
        app.fill_add_dialog("Private", "11")
        app.press_add()
        self.wait_for(lambda: app.path.exists(), timeout=10, what="the first save")
        self.assertEqual(app.terminate(), 0)
        modes = {str(p): stat.S_IMODE(os.stat(p).st_mode)
                 for p in (data_home, app.folder, app.path)}
        self.assertEqual(modes, {str(data_home): 0o700, str(app.folder): 0o700,
                                 str(app.path): 0o600})
        # A file that was there keeps its mode.
        app.path.chmod(0o644)
        app.start()
        app.fill_add_dialog("Kept mode", "11")
        app.press_add()
        self.wait_for(lambda: b"Kept mode" in app.file_bytes(), timeout=10,
                          what="the second save")
        self.assertEqual(app.terminate(), 0)
        self.assertEqual(stat.S_IMODE(os.stat(app.path).st_mode), 0o644)

    def test_relative_xdg_data_home_is_ignored(self):
        cwd = Path(tempfile.mkdtemp(prefix="chimora-cwd-", dir=self.rig.dir))
        app = self.chimora(faketime=START, env_extra={"XDG_DATA_HOME": "relative/data"},
                           prefix=["sh", "-c", f'cd "{cwd}" && exec "$0" "$@"'])
        # The default under HOME.
        app.folder = Path(self.rig.env()["HOME"]) / ".local" / "share" / "chimora"
        app.path = app.folder / "chimora.ini"
        app.write_file([later("Under HOME")])
        app.start()
        app.delete_alert(app.answers())
        self.wait_for(lambda: app.file_bytes() == b"", timeout=10, what="the save")
        self.assertEqual(app.terminate(), 0)
        self.assertEqual(list(cwd.iterdir()), [])


if __name__ == "__main__":
    unittest.main()
