"""Chimora with the keyboard alone: from the tray menu, an alert added and deleted, one edited
from the list, and one shown at once and snoozed.

The XEmbed tray icon takes no keyboard focus, so the one pointer action is the right click
that opens the tray menu; from there on every step is a key: menu keys, access keys, Tab and
Shift+Tab, Space on the check box and on a button, typing in the file chooser.
"""

import re
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import ChimoraTest, records  # noqa: E402
from sound import write_tone  # noqa: E402

MAIN = "Chimora..."
DIALOG = "Add Alert..."
EDIT = "Edit Alert..."
CHOOSER = "Select The Music File to Play"
REMINDER = "Chimora reminder"


class KeyboardTest(ChimoraTest):
    def keys(self, *names):
        self.rig.xdotool("key", "--delay", "80", *names)

    def type(self, text):
        self.rig.xdotool("type", "--delay", "20", text)

    def focused(self, title):
        """Waits until the window with keyboard focus has this title."""
        def has_focus():
            done = self.rig.run(["xdotool", "getwindowfocus", "getwindowname"],
                                capture_output=True, text=True)
            return done.stdout.strip() == title
        self.wait_for(has_focus, what=f"focus in {title!r}")

    def wait_for_file(self, path, predicate, what):
        return self.wait_for(lambda: path.exists() and predicate(path.read_bytes()), what=what)

    def start_and_open_tray_menu(self, alerts=()):
        """Starts chimora at 2 PM with these alerts and presses the right button on its icon:
        the one pointer action. The menu has the keyboard while it is open. Returns the
        Chimora."""
        app = self.chimora(faketime="2026-12-20 14:00:00")
        if alerts:
            app.write_file(alerts)
        app.start()
        app.open_tray_menu()
        return app

    def visible(self, title):
        return self.rig.windows(name=f"^{re.escape(title)}$", cls="^chimora$")

    def test_alert_added_and_deleted_with_keys_only(self):
        rig = self.rig
        music = write_tone(rig.dir / "chime.wav", 0.3, 880)
        app = self.start_and_open_tray_menu()
        alert_file = app.path

        # Tray menu: Add Alert, Show, Quit, About.
        self.keys("Down", "Down", "Return")
        self.focused(MAIN)
        self.keys("alt+a")
        self.focused(DIALOG)
        self.type("Water the plants")
        # Tab order: text, check box, Repeat, Add Alert, Cancel, calendar. Right picks tomorrow.
        self.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Right")
        self.keys("shift+Tab", "shift+Tab", "shift+Tab", "shift+Tab", "space")
        self.focused(CHOOSER)
        self.type(str(music))
        self.keys("Return")
        self.focused(DIALOG)
        # From the check box to Repeat, where Down picks Every day, then to Add Alert, pressed
        # with Space.
        self.keys("Tab", "Down", "Tab", "space")
        saved = self.wait_for_file(alert_file, bool, "the alert saved")
        self.wait_for(lambda: not self.visible(DIALOG), what="the dialog to close")
        name, date, when, path, rest = alert_file.read_bytes().split(b"\r\n")
        self.assertEqual((name, date, path, rest),
                         (b"Water the plants", b"12-21-2026", str(music).encode(), b""),
                         saved)
        self.assertRegex(when, rb"^2:0[01]:\d\d PM$")
        # Its rule beside it: the alert file itself is as a one-shot alert's.
        rules = alert_file.parent / "chimora.repeat"
        self.assertEqual(rules.read_bytes(),
                         b"Chimora repeat rules 1\r\ndaily\r\n12-21-2026\r\n" + alert_file.read_bytes())

        self.focused(MAIN)
        self.keys("alt+d")
        self.wait_for_file(alert_file, lambda data: data == b"", "the alert deleted")
        # The series goes with it.
        self.wait_for_file(rules, lambda data: data == b"", "the rule deleted")

        # The Close menu: About, Minimize to Systray, Quit.
        windows_before = len(rig.windows(cls="^chimora$"))
        self.keys("alt+c")
        self.wait_for(lambda: len(rig.windows(cls="^chimora$")) > windows_before,
                      what="the Close menu")
        self.keys("Down", "Down", "Return")
        self.wait_for(lambda: not self.visible(MAIN), what="the main window to hide")
        app.wait_for_icon()

    def test_alert_edited_with_keys_only(self):
        bank = ("Call the bank", "12-21-2026", "9:00:00 AM")
        rent = ("Pay rent", "12-22-2026", "9:00:00 AM")
        app = self.start_and_open_tray_menu([bank, rent])
        # Tray menu: Add Alert, Show. List1 has the keyboard in the main window.
        self.keys("Down", "Down", "Return")
        self.focused(MAIN)
        # The second line, and Return edits it.
        self.keys("Home", "Down", "Return")
        self.focused(EDIT)
        self.keys("ctrl+a")
        self.type("Pay the rent")
        # From the text past the check box to Repeat: Down three times is Every week.
        self.keys("Tab", "Tab", "Down", "Down", "Down", "alt+s")
        edited = ("Pay the rent", "12-22-2026", "9:00:00 AM")
        self.wait_for_file(app.path, lambda data: data == records([bank, edited]),
                           "the edit in its own place")
        self.wait_for(lambda: not self.visible(EDIT), what="the dialog to close")
        self.assertEqual((app.folder / "chimora.repeat").read_bytes(),
                         b"Chimora repeat rules 1\r\nweekly\r\n12-22-2026\r\n" +
                         records([edited]))
        self.focused(MAIN)

    def test_reminder_snoozed_with_keys_only(self):
        alert_file = self.start_and_open_tray_menu().path
        # Tray menu: Add Alert first.
        self.keys("Down", "Return")
        self.focused(DIALOG)
        self.type("Renew the passport")
        # To the calendar, where Left picks yesterday, then the hours: eight o'clock has passed,
        # so the reminder opens at once, and it has the keyboard, Close focused.
        self.keys("Tab", "Tab", "Tab", "Tab", "Tab", "Left", "Tab")
        self.type("8")
        self.keys("alt+a")
        self.focused(REMINDER)
        # Tab to Snooze and on to its length; Down picks 15 minutes; Alt+S snoozes.
        self.keys("Tab", "Tab", "Down", "alt+s")
        self.wait_for_file(alert_file, bool, "the snoozed alert saved")
        self.wait_for(lambda: not self.visible(REMINDER), what="the reminder to close")
        name, date, when, path, rest = alert_file.read_bytes().split(b"\r\n")
        self.assertEqual((name, date, path, rest), (b"Renew the passport", b"12-20-2026", b"", b""))
        self.assertRegex(when, rb"^2:15:\d\d PM$")


if __name__ == "__main__":
    unittest.main()
