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
from gnome_rig import APPINDICATOR, GnomeRig  # noqa: E402
from wayland_rig import DesktopTest  # noqa: E402

TERMINAL = DesktopTest.TERMINAL
REMINDER = "Chimora reminder"
MAIN = "Chimora..."
ALERT = ("Dentist appointment", "12-20-2026", "10:00:00 AM", "")
REMINDER_PLACE = (190, 252, 328, 139)
MAIN_PLACE = (241, 192, 312, 300)


def box(window):
    return (window.x, window.y, window.width, window.height)


class GnomeTest(DesktopTest):
    RIG = GnomeRig

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.rig.wait_for(lambda: cls.rig.window(TERMINAL), timeout=30, what="the terminal")

    def focus_terminal(self):
        self.rig.activate(TERMINAL)
        self.wait_for(lambda: self.rig.window(TERMINAL).focus, what="the terminal's focus")

    def assert_seen(self, window, name, inner):
        """window is on screen above the terminal, and the screenshot shows it (light) in the
        box inner of it rather than the black terminal."""
        terminal = self.rig.window(TERMINAL)
        self.assertTrue(window.showing and not window.minimized, window)
        self.assertGreater(window.stacking, terminal.stacking, f"{window.title} is under it")
        x, y, width, height = inner
        shot = self.shoot(name)
        area = (window.x + x, window.y + y, width, height)
        self.assertGreater(self.rig.brightness(shot, area), 0.7,
                           f"{window.title} is not what is seen at {area}; see {shot}")

    def test_reminder_at_its_place_above_the_focused_window_keyboard_left_there(self):
        self.focus_terminal()
        app = self.start_chimora("tray", [ALERT])
        bus_name = self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app),
                                 timeout=30, what="chimora's icon to register")[0]
        self.wait_for(lambda: bus_name in self.rig.panel_icons(), what="the icon in the top bar")
        self.shoot("icon")

        self.focus_terminal()
        self.rig.faketime_jump(app.clock, "2026-12-20 09:59:59")
        reminder = self.wait_for(lambda: app.alive() and self.rig.window(REMINDER, app.process.pid),
                                 timeout=15, what="the reminder")
        self.assertTrue(reminder.x11, "chimora did not run through XWayland")
        self.assertEqual(box(reminder), REMINDER_PLACE)
        # Its middle, inside the border, away from the name's letters.
        self.assert_seen(reminder, "shown", (8, 80, REMINDER_PLACE[2] - 16, 25))
        main = self.rig.window(MAIN, app.process.pid)
        if main:
            self.assertGreater(reminder.stacking, main.stacking, "the main window covers it")
        self.assert_stays(lambda: self.rig.window(TERMINAL).focus and not self.rig.window(
            REMINDER, app.process.pid).focus, 1.0, "the keyboard with the terminal")
        self.assertEqual(app.terminate(), 0)

    def test_without_tray_main_window_in_sight_at_start(self):
        self.addCleanup(self.rig.set_extension, APPINDICATOR, True)
        self.rig.set_extension(APPINDICATOR, False)
        self.wait_for(lambda: not self.rig.sni_host_registered(), what="the tray to go")
        self.focus_terminal()
        app = self.start_chimora("no-tray")
        main = self.wait_for(lambda: app.alive() and self.rig.window(MAIN, app.process.pid),
                             timeout=30, what="the main window")
        self.assertEqual(box(main), MAIN_PLACE)
        # Above its list box, left of its buttons: the window's own face.
        self.assert_seen(main, "main", (8, 60, 16, 200))
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
