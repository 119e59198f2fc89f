"""Chimora on GNOME Shell's Wayland session, which runs it through XWayland: its icon in the
top bar (the AppIndicator extension), a reminder at its place above the window being typed in
without taking the keyboard, and without the extension (stock GNOME has no tray) the main
window in sight at start.

One shell for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import CONTROLS, WINDOWS, Rect, place  # noqa: E402
from gnome_rig import APPINDICATOR, GnomeRig  # noqa: E402
from wayland_rig import (ALERT, MAIN, REMINDER, REMINDER_FACE, REMINDER_TEXT,  # noqa: E402
                         TERMINAL, DesktopTest)

# The main window's left margin, and its title.
MAIN_FACE = Rect(4, 60, 16, 200)
MAIN_TEXT = CONTROLS["main"]["Label1"]


class GnomeTest(DesktopTest):
    RIG = GnomeRig

    def test_reminder_at_its_place_above_the_focused_window_keyboard_left_there(self):
        self.focus_terminal()
        app = self.start_chimora("tray", [ALERT])
        bus_name = self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app),
                                 timeout=30, what="chimora's icon to register")[0]
        self.wait_for(lambda: bus_name in self.rig.panel_icons(), what="the icon in the top bar")
        self.shoot("icon")

        self.focus_terminal()
        app.jump_clock("2026-12-20 09:59:59")
        reminder = self.wait_for(
            lambda: app.alive() and self.rig.desktop_window(REMINDER, app.process.pid),
            timeout=15, what="the reminder")
        self.assertTrue(reminder.x11, "chimora did not run through XWayland")
        self.assertEqual(place(reminder), WINDOWS["reminder"])
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "shown")
        self.assert_stays(lambda: self.rig.desktop_window(TERMINAL).focus and not
                          self.rig.desktop_window(REMINDER, app.process.pid).focus, 1.0,
                          "the keyboard with the terminal")
        self.assertEqual(app.terminate(), 0)

    def test_without_tray_main_window_in_sight_at_start(self):
        self.addCleanup(self.rig.set_extension, APPINDICATOR, True)
        self.rig.set_extension(APPINDICATOR, False)
        self.wait_for(lambda: not self.rig.sni_host_registered(), what="the tray to go")
        self.focus_terminal()
        app = self.start_chimora("no-tray")
        main = self.wait_for(
            lambda: app.alive() and self.rig.desktop_window(MAIN, app.process.pid),
            timeout=30, what="the main window")
        self.assertEqual(place(main), WINDOWS["main"])
        self.assert_in_sight(app, MAIN, MAIN_FACE, MAIN_TEXT, "main")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
