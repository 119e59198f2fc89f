"""Chimora on sway, headless: through XWayland (its own choice when X is there too) and natively.
The tray icon in swaybar, the reminder seen, typing into the terminal going on into it, and
natively the notice beside the reminder.

One sway for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from sway_rig import SwayRig  # noqa: E402
from wayland_rig import DesktopTest  # noqa: E402

REMINDER = r"^Chimora reminder$"
ALERTS = [("Call the bank", "12-20-2026", "10:00:00 AM", ""),
          ("Water the plants", "12-20-2026", "10:00:00 AM", "")]
CLOSE_AT = (120 + 44, 111 + 10)  # centre of the reminder's Close button
TERMINAL = "terminal"  # its app id


class SwayTest(DesktopTest):
    RIG = SwayRig

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.rig.wait_for(lambda: [w for w in cls.rig.tree_windows() if w["app_id"] == TERMINAL],
                         timeout=30, what="the terminal")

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

    def fire(self, name, env_extra=None):
        """Starts chimora with two alerts due together while the terminal has the keyboard,
        waits for its icon in swaybar, moves its clock on; returns it and the first reminder."""
        self.rig.focus(TERMINAL)
        app = self.start_chimora(name, ALERTS, env_extra)
        self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                      what="chimora's icon to register")
        self.rig.focus(TERMINAL)
        self.rig.faketime_jump(app.clock, "2026-12-20 09:59:59")
        return app, self.reminder(app)

    def reminder(self, app, other_than=None):
        return self.wait_for(
            lambda: app.alive() and [w for w in self.rig.tree_windows(REMINDER)
                                     if w["visible"] and w["id"] != other_than],
            timeout=15, what="a reminder")[0]

    def assert_seen(self, reminder, name):
        """What is seen where the reminder is, is the reminder: its light face, not the black
        terminal. sway centres both windows, and the reminder is the wider: its face along its
        left and right edges lies outside the main window."""
        x, y, width, height = reminder["rect"]
        edges = [(x + 2, y + 30, 4, height - 60), (x + width - 6, y + 30, 4, height - 60)]

        def seen():
            shot = self.shoot(name)
            return all(self.rig.brightness(shot, edge) > 0.7 for edge in edges)
        self.wait_for(seen, timeout=5, what=f"the reminder on screen at {reminder['rect']}")

    def keys_on_the_reminder(self, reminder):
        """Space, Return and Escape typed while the reminder has the keyboard."""
        self.wait_for(lambda: (self.rig.focused() or {}).get("id") == reminder["id"], timeout=5,
                      what="sway to give the reminder the keyboard")
        self.rig.type(" \n\x1b")

    def close_by_click(self, reminder):
        x, y = reminder["rect"][:2]
        self.rig.pointer.click(x + CLOSE_AT[0], y + CLOSE_AT[1])
        try:
            self.wait_for(lambda: reminder["id"] not in
                          [w["id"] for w in self.rig.tree_windows(REMINDER)], timeout=10,
                          what="the reminder to close")
        except TimeoutError as error:
            shot = self.shoot("not-closed")
            raise AssertionError(f"{error}; clicked at {x + CLOSE_AT[0]}, {y + CLOSE_AT[1]}; "
                                 f"see {shot}") from error

    def test_through_xwayland(self):
        app, first = self.fire("xwayland")
        self.assertEqual(first["shell"], "xwayland", "chimora did not run through XWayland")
        self.assert_seen(first, "shown")
        # sway gives a new window the keyboard, through XWayland too: keys that land there
        # before the user has come to the reminder do not close it.
        self.keys_on_the_reminder(first)
        self.rig.focus(TERMINAL)
        self.type_into_terminal("typed on")
        self.assertEqual([w["id"] for w in self.rig.tree_windows(REMINDER)], [first["id"]])
        # No notice beside a window that is kept in sight.
        self.assertEqual(self.rig.notifications(), [])
        self.close_by_click(first)
        self.close_by_click(self.reminder(app, other_than=first["id"]))
        self.assertEqual(app.terminate(), 0)

    def test_natively(self):
        app, first = self.fire("native", {"DISPLAY": None})
        self.assertEqual(first["shell"], "xdg_shell", "chimora found an X display")
        self.assert_seen(first, "shown")
        shown = self.wait_for(self.rig.notifications, timeout=10, what="the notification")
        self.assertEqual([(n["summary"], n["actions"]) for n in shown],
                         [("Call the bank", {"close": "Close"})])

        # sway gives the new window the keyboard: keys that land there do not close it.
        self.keys_on_the_reminder(first)
        self.rig.focus(TERMINAL)
        self.type_into_terminal("typed on")
        self.assertEqual([w["id"] for w in self.rig.tree_windows(REMINDER)], [first["id"]])
        self.assertEqual(len(self.rig.notifications()), 1)

        # The notice's Close closes the reminder; the next one comes with its own notice.
        self.rig.run(["makoctl", "invoke", "-n", str(shown[0]["id"]), "close"], check=True)
        second = self.reminder(app, other_than=first["id"])
        self.assert_seen(second, "second")
        self.wait_for(lambda: [n["summary"] for n in self.rig.notifications()] ==
                      ["Water the plants"], timeout=10, what="the second notice alone")
        # Closed at the window, its notice goes too.
        self.close_by_click(second)
        self.wait_for(lambda: self.rig.notifications() == [], timeout=10,
                      what="the notice to be withdrawn")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
