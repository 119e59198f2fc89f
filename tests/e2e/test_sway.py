"""Chimora on sway, headless: through XWayland (its own choice when X is there too) and natively.
The tray icon in swaybar; a line typed into the terminal while the reminder comes reaching the
terminal whole; the reminder seen above it; after a click on it, Escape and Return closing it;
the main window asked for by a second start taking the keyboard; and natively the notice beside
the reminder.

One sway for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from sway_rig import SwayRig  # noqa: E402
from wayland_rig import MAIN, REMINDER, TERMINAL, DesktopTest  # noqa: E402

# A spot on the reminder's text, which lies over the main window: sway centres both.
TEXT_SPOT = (40, 40)

ALERTS = [("Call the bank", "12-20-2026", "10:00:00 AM", ""),
          ("Water the plants", "12-20-2026", "10:00:00 AM", "")]


class SwayTest(DesktopTest):
    RIG = SwayRig

    def setUp(self):
        super().setUp()
        # A notice left behind by an earlier case's program goes.
        self.rig.run(["makoctl", "dismiss", "--all"], check=True)

    def reminders(self, app):
        return [w for w in self.rig.desktop_windows()
                if w.title == REMINDER and w.pid == app.process.pid]

    def fire(self, name, env_extra=None):
        """Starts chimora with two alerts due together, waits for its icon in swaybar, then
        moves its clock on while the user types into the terminal; returns it and the first
        reminder, which came while the line was typed."""
        self.focus_terminal()
        app = self.start_chimora(name, ALERTS, env_extra)
        self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                      what="chimora's icon to register")
        first = self.type_while_it_appears(
            lambda: app.jump_clock("2026-12-20 09:59:59"),
            lambda: app.alive() and self.shown_reminder(app))
        self.assertTrue(self.rig.desktop_window(TERMINAL).focus, "the terminal lost the keyboard")
        return app, first

    def shown_reminder(self, app, other_than=None):
        return next((w for w in self.reminders(app) if w.showing and w.id != other_than), None)

    def reminder(self, app, other_than=None):
        return self.wait_for(lambda: app.alive() and self.shown_reminder(app, other_than),
                             timeout=15, what="a reminder")

    def assert_seen(self, app, reminder, name):
        """The reminder is above the main window, and what is seen where the reminder is, is
        the reminder: its light face, not the black terminal. sway centres both windows, and
        the reminder is the wider: its face along its left and right edges lies outside the
        main window."""
        def above_main():
            windows = {w.title: w.stacking for w in self.rig.desktop_windows()
                       if w.pid == app.process.pid}
            return windows.get(REMINDER, -1) > windows.get(MAIN, -1)
        self.wait_for(above_main, what="the reminder above the main window")
        x, y, width, height = reminder.x, reminder.y, reminder.width, reminder.height
        edges = [(x + 2, y + 30, 4, height - 60), (x + width - 6, y + 30, 4, height - 60)]

        def seen():
            shot = self.shoot(name)
            return all(self.rig.brightness(shot, edge) > 0.7 for edge in edges)
        self.wait_for(seen, timeout=5, what=f"the reminder on screen at {reminder}")

    def wait_closed(self, app, reminder, how):
        try:
            self.wait_for(lambda: reminder.id not in [w.id for w in self.reminders(app)],
                          timeout=10, what=f"the reminder to close on {how}")
        except TimeoutError as error:
            shot = self.shoot("not-closed")
            raise AssertionError(f"{error}; see {shot}") from error

    def close_by_key(self, app, reminder, key):
        """A click on the reminder's text hands it the keyboard; then key closes it."""
        if reminder.x11:
            # The X server, not sway, says which window a click is for.
            self.wait_for(lambda: [t for t in self.rig.x_stacking() if t in (MAIN, REMINDER)]
                          [-1:] == [REMINDER], what="the reminder above the main window in X")
        self.rig.pointer.click(reminder.x + TEXT_SPOT[0], reminder.y + TEXT_SPOT[1])
        self.wait_focus(REMINDER, app.process.pid)
        self.rig.type(key)
        self.wait_closed(app, reminder, repr(key))

    def test_through_xwayland(self):
        app, first = self.fire("xwayland")
        self.assertTrue(first.x11, "chimora did not run through XWayland")
        self.assert_seen(app, first, "shown")
        # No notice beside a window that is kept in sight.
        self.assertEqual(self.rig.notifications(), [])
        self.close_by_key(app, first, "\x1b")
        second = self.reminder(app, other_than=first.id)
        self.assert_seen(app, second, "second")
        self.close_by_key(app, second, "\n")
        self.assertEqual(app.terminate(), 0)

    def test_main_window_asked_for_takes_the_keyboard(self):
        self.check_main_window_asked_for_takes_the_keyboard()

    def test_natively(self):
        app, first = self.fire("native", {"DISPLAY": None})
        self.assertFalse(first.x11, "chimora found an X display")
        self.assert_seen(app, first, "shown")
        shown = self.wait_for(self.rig.notifications, timeout=10, what="the notification")
        self.assertEqual([(n["summary"], n["actions"]) for n in shown],
                         [("Call the bank", {"close": "Close"})])

        # The notice's Close closes the reminder; the next one comes with its own notice.
        self.rig.run(["makoctl", "invoke", "-n", str(shown[0]["id"]), "close"], check=True)
        second = self.reminder(app, other_than=first.id)
        self.assert_seen(app, second, "second")
        self.wait_for(lambda: [n["summary"] for n in self.rig.notifications()] ==
                      ["Water the plants"], timeout=10, what="the second notice alone")
        # Closed at the window, its notice goes too.
        self.close_by_key(app, second, "\x1b")
        self.wait_for(lambda: self.rig.notifications() == [], timeout=10,
                      what="the notice to be withdrawn")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
