"""Chimora on sway, headless: through XWayland (its own choice when X is there too) and natively.
The tray icon in swaybar, the reminder seen, keys that land on it not closing it, typing into the
terminal going on into it, and natively the notice beside the reminder.

One sway for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import REMINDER_CLOSE_AT  # noqa: E402
from sway_rig import SwayRig  # noqa: E402
from wayland_rig import REMINDER, DesktopTest  # noqa: E402

ALERTS = [("Call the bank", "12-20-2026", "10:00:00 AM", ""),
          ("Water the plants", "12-20-2026", "10:00:00 AM", "")]


class SwayTest(DesktopTest):
    RIG = SwayRig

    def setUp(self):
        super().setUp()
        # A notice left behind by an earlier case's program goes.
        self.rig.run(["makoctl", "dismiss", "--all"], check=True)

    def type_into_terminal(self, line):
        before = len(self.rig.typed_lines(self.typed))
        self.rig.type(line + "\n")
        self.wait_for(lambda: len(self.rig.typed_lines(self.typed)) > before, timeout=5,
                      what=f"{line!r} in the terminal")
        self.assertEqual(self.rig.typed_lines(self.typed)[before:], [line])

    def reminders(self, app):
        return [w for w in self.rig.desktop_windows()
                if w.title == REMINDER and w.pid == app.process.pid]

    def fire(self, name, env_extra=None):
        """Starts chimora with two alerts due together while the terminal has the keyboard,
        waits for its icon in swaybar, moves its clock on; returns it and the first reminder."""
        self.focus_terminal()
        app = self.start_chimora(name, ALERTS, env_extra)
        self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                      what="chimora's icon to register")
        self.focus_terminal()
        self.rig.faketime_jump(app.clock, "2026-12-20 09:59:59")
        return app, self.reminder(app)

    def reminder(self, app, other_than=None):
        return self.wait_for(
            lambda: app.alive() and [w for w in self.reminders(app)
                                     if w.showing and w.id != other_than],
            timeout=15, what="a reminder")[0]

    def assert_seen(self, reminder, name):
        """What is seen where the reminder is, is the reminder: its light face, not the black
        terminal. sway centres both windows, and the reminder is the wider: its face along its
        left and right edges lies outside the main window."""
        x, y, width, height = reminder.x, reminder.y, reminder.width, reminder.height
        edges = [(x + 2, y + 30, 4, height - 60), (x + width - 6, y + 30, 4, height - 60)]

        def seen():
            shot = self.shoot(name)
            return all(self.rig.brightness(shot, edge) > 0.7 for edge in edges)
        self.wait_for(seen, timeout=5, what=f"the reminder on screen at {reminder}")

    def keys_on_the_reminder(self, app, reminder):
        """Space, Return and Escape typed while the reminder has the keyboard; it stays."""
        self.wait_focus(REMINDER, app.process.pid)
        self.rig.type(" \n\x1b")
        self.focus_terminal()
        self.type_into_terminal("typed on")
        self.assertEqual([w.id for w in self.reminders(app)], [reminder.id])

    def close_by_click(self, app, reminder):
        x, y = reminder.x + REMINDER_CLOSE_AT[0], reminder.y + REMINDER_CLOSE_AT[1]
        self.rig.pointer.click(x, y)
        try:
            self.wait_for(lambda: reminder.id not in [w.id for w in self.reminders(app)],
                          timeout=10, what="the reminder to close")
        except TimeoutError as error:
            shot = self.shoot("not-closed")
            raise AssertionError(f"{error}; clicked at {x}, {y}; see {shot}") from error

    def test_through_xwayland(self):
        app, first = self.fire("xwayland")
        self.assertTrue(first.x11, "chimora did not run through XWayland")
        self.assert_seen(first, "shown")
        # sway gives a new window the keyboard, through XWayland too.
        self.keys_on_the_reminder(app, first)
        # No notice beside a window that is kept in sight.
        self.assertEqual(self.rig.notifications(), [])
        self.close_by_click(app, first)
        self.close_by_click(app, self.reminder(app, other_than=first.id))
        self.assertEqual(app.terminate(), 0)

    def test_natively(self):
        app, first = self.fire("native", {"DISPLAY": None})
        self.assertFalse(first.x11, "chimora found an X display")
        self.assert_seen(first, "shown")
        shown = self.wait_for(self.rig.notifications, timeout=10, what="the notification")
        self.assertEqual([(n["summary"], n["actions"]) for n in shown],
                         [("Call the bank", {"close": "Close"})])
        self.keys_on_the_reminder(app, first)
        self.assertEqual(len(self.rig.notifications()), 1)

        # The notice's Close closes the reminder; the next one comes with its own notice.
        self.rig.run(["makoctl", "invoke", "-n", str(shown[0]["id"]), "close"], check=True)
        second = self.reminder(app, other_than=first.id)
        self.assert_seen(second, "second")
        self.wait_for(lambda: [n["summary"] for n in self.rig.notifications()] ==
                      ["Water the plants"], timeout=10, what="the second notice alone")
        # Closed at the window, its notice goes too.
        self.close_by_click(app, second)
        self.wait_for(lambda: self.rig.notifications() == [], timeout=10,
                      what="the notice to be withdrawn")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
