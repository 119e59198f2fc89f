"""Chimora with the keyboard alone: from the tray menu, an alert added and deleted, and one
shown at once and snoozed.

The XEmbed tray icon takes no keyboard focus, so the one pointer action is the right click
that opens the tray menu; from there on every step is a key: menu keys, access keys, Tab and
Shift+Tab, Space on the check box and on a button, typing in the file chooser.
"""

import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rig import Rig  # noqa: E402

CHIMORA = os.environ.get("CHIMORA_BIN", "chimora")
MAIN = "Chimora..."
DIALOG = "Add Alert..."
CHOOSER = "Select The Music File to Play"
REMINDER = "Chimora reminder"


class KeyboardTest(unittest.TestCase):
    def setUp(self):
        self.rig = Rig("tint2")
        self.rig.start()
        self.addCleanup(self.rig.stop)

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
        self.rig.wait_for(has_focus, timeout=10, what=f"focus in {title!r}")

    def wait_for_file(self, path, predicate, what):
        return self.rig.wait_for(lambda: path.exists() and predicate(path.read_bytes()),
                                 timeout=10, what=what)

    def start_and_open_tray_menu(self):
        """Starts chimora at 2 PM and presses the right button on its icon: the one pointer
        action. The menu has the keyboard while it is open."""
        rig = self.rig
        rig.spawn([CHIMORA], env_extra=rig.faketime_env("2026-12-20 14:00:00"))
        icon = rig.wait_for(lambda: rig.tray_icon_windows("chimora"), timeout=15,
                            what="the tray icon")[0]
        windows_before = len(rig.windows(cls="^chimora$"))
        rig.xdotool("mousemove", *map(str, icon.centre), "click", "3")
        rig.wait_for(lambda: len(rig.windows(cls="^chimora$")) > windows_before, timeout=10,
                     what="the tray menu")

    def visible(self, title):
        return self.rig.windows(name=f"^{re.escape(title)}$", cls="^chimora$")

    def test_alert_added_and_deleted_with_keys_only(self):
        rig = self.rig
        alert_file = rig.dir / "home" / ".local" / "share" / "chimora" / "chimora.ini"
        music = rig.dir / "chime.wav"
        subprocess.run(["sox", "-n", str(music), "synth", "0.3", "sine", "880"], check=True)
        self.start_and_open_tray_menu()

        # Tray menu: Add Alert, Show, Quit, About.
        self.keys("Down", "Down", "Return")
        self.focused(MAIN)
        self.keys("alt+a")
        self.focused(DIALOG)
        self.type("Water the plants")
        # Tab order: text, check box, Add Alert, Cancel, calendar. Right picks tomorrow.
        self.keys("Tab", "Tab", "Tab", "Tab", "Right")
        self.keys("shift+Tab", "shift+Tab", "shift+Tab", "space")
        self.focused(CHOOSER)
        self.type(str(music))
        self.keys("Return")
        self.focused(DIALOG)
        # From the check box to Add Alert, pressed with Space.
        self.keys("Tab", "space")
        saved = self.wait_for_file(alert_file, bool, "the alert saved")
        rig.wait_for(lambda: not self.visible(DIALOG), timeout=10, what="the dialog to close")
        name, date, when, path, rest = alert_file.read_bytes().split(b"\r\n")
        self.assertEqual((name, date, path, rest),
                         (b"Water the plants", b"12-21-2026", str(music).encode(), b""),
                         saved)
        self.assertRegex(when, rb"^2:0[01]:\d\d PM$")

        self.focused(MAIN)
        self.keys("alt+d")
        self.wait_for_file(alert_file, lambda data: data == b"", "the alert deleted")

        # The Close menu: About, Minimize to Systray, Quit.
        windows_before = len(rig.windows(cls="^chimora$"))
        self.keys("alt+c")
        rig.wait_for(lambda: len(rig.windows(cls="^chimora$")) > windows_before, timeout=10,
                     what="the Close menu")
        self.keys("Down", "Down", "Return")
        rig.wait_for(lambda: not self.visible(MAIN), timeout=10, what="the main window to hide")
        rig.wait_for(lambda: rig.tray_icon_windows("chimora"), timeout=10,
                     what="the icon back in the tray")

    def test_reminder_snoozed_with_keys_only(self):
        rig = self.rig
        alert_file = rig.dir / "home" / ".local" / "share" / "chimora" / "chimora.ini"
        self.start_and_open_tray_menu()
        # Tray menu: Add Alert first.
        self.keys("Down", "Return")
        self.focused(DIALOG)
        self.type("Renew the passport")
        # To the calendar, where Left picks yesterday, then the hours: eight o'clock has passed,
        # so the reminder opens at once, and it has the keyboard, Close focused.
        self.keys("Tab", "Tab", "Tab", "Tab", "Left", "Tab")
        self.type("8")
        self.keys("alt+a")
        self.focused(REMINDER)
        # Tab to Snooze and on to its length; Down picks 15 minutes; Alt+S snoozes.
        self.keys("Tab", "Tab", "Down", "alt+s")
        self.wait_for_file(alert_file, bool, "the snoozed alert saved")
        rig.wait_for(lambda: not self.visible(REMINDER), timeout=10,
                     what="the reminder to close")
        name, date, when, path, rest = alert_file.read_bytes().split(b"\r\n")
        self.assertEqual((name, date, path, rest), (b"Renew the passport", b"12-20-2026", b"", b""))
        self.assertRegex(when, rb"^2:15:\d\d PM$")


if __name__ == "__main__":
    unittest.main()
