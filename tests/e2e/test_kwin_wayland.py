"""Chimora on KWin's Wayland session, through XWayland (its choice when X is there too) and
natively: the tray icon, a reminder in sight over the program being typed in, the keyboard left
with that program, and natively the desktop notification.

One KWin for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import WINDOWS, control, place  # noqa: E402
from kwin_wayland_rig import BAR_HEIGHT, HEIGHT, WIDTH, KwinWaylandRig  # noqa: E402
from wayland_rig import (ALERT, MAIN, REMINDER, REMINDER_FACE, REMINDER_TEXT,  # noqa: E402
                         TERMINAL, DesktopTest)

# A point of the terminal that no Chimora window covers, placed or centred.
TERMINAL_SPOT = (960, 570)


class KwinWaylandTest(DesktopTest):
    RIG = KwinWaylandRig

    def focus_terminal(self):
        """Clicks the terminal, as the user does."""
        self.rig.input.click(*TERMINAL_SPOT)
        return self.wait_focus(TERMINAL)

    def type_into_terminal(self, line):
        """Types line and Return; True once the terminal's shell has read just that."""
        before = len(self.rig.typed_lines(self.typed))
        self.rig.input.type(line + "\n")
        try:
            self.wait_for(lambda: len(self.rig.typed_lines(self.typed)) > before, timeout=5,
                          what="the line to reach the terminal")
        except TimeoutError:
            return False
        return self.rig.typed_lines(self.typed)[before:] == [line]

    def fire(self, name, env_extra=None):
        """Starts chimora with one alert while the terminal has the keyboard, waits for its
        icon in waybar, moves its clock to the alert; returns the program and its reminder."""
        self.focus_terminal()
        bar = (WIDTH - 200, HEIGHT - BAR_HEIGHT, 200, BAR_HEIGHT)
        empty_bar = self.rig.brightness(self.shoot("before"), bar)
        app = self.start_chimora(name, [ALERT], env_extra)
        self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                      what="chimora's icon to register")
        # waybar draws the icon a moment after the item registers.
        self.wait_for(lambda: self.rig.brightness(self.shoot("icon"), bar) > empty_bar,
                      what="the icon drawn in waybar")
        self.focus_terminal()
        self.rig.faketime_jump(app.clock, "2026-12-20 09:59:59")
        reminder = self.wait_for(
            lambda: app.alive() and self.rig.desktop_window(REMINDER, app.process.pid),
            timeout=15, what="the reminder")
        return app, reminder

    def test_through_xwayland_reminder_stays_in_sight_and_keyboard_with_terminal(self):
        # A Wayland session with X: chimora's own choice, no QT_QPA_PLATFORM.
        app, reminder = self.fire("xwayland")
        self.assertTrue(reminder.x11, "chimora did not run through XWayland")
        self.assertEqual(place(reminder), WINDOWS["reminder"])
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "shown")
        self.assertTrue(self.rig.desktop_window(TERMINAL).focus, "the reminder took the keyboard")
        self.assertTrue(self.type_into_terminal("typed on"), "typing did not reach the terminal")

        self.focus_terminal()
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "after-click")
        self.assertTrue(self.type_into_terminal("after the click"))
        self.assertEqual(app.terminate(), 0)

    def test_natively_reminder_ignores_typing_and_a_notification_comes_and_goes(self):
        app, reminder = self.fire("native", {"DISPLAY": None})
        self.assertFalse(reminder.x11, "chimora found an X display")
        # The user goes on typing, a space among it: the reminder must not close unread.
        self.rig.input.type("typed on\n")
        self.assert_stays(lambda: self.rig.desktop_window(REMINDER, app.process.pid), 1.5,
                          "the reminder open while the user types")
        self.focus_terminal()
        self.assertTrue(self.type_into_terminal("after the click"))
        self.assertIsNotNone(self.rig.desktop_window(REMINDER, app.process.pid))

        shown = self.wait_for(
            lambda: [n for n in self.rig.notifications() if ALERT[0] in n[1] + n[2]],
            what="the notification")
        self.assertEqual(shown[0][4], "CRITICAL")
        self.assertEqual(self.rig.notifications_displayed(), 1)
        self.shoot("notified")

        # Natively KWin keeps it above nothing: once the terminal is clicked it lies under it.
        # The user brings it back (from the task switcher, say) and clicks its Close button.
        self.rig.activate(self.rig.desktop_window(REMINDER, app.process.pid))
        reminder = self.wait_focus(REMINDER, app.process.pid)
        self.rig.input.click(*control(reminder, "reminder", "Close").centre)
        self.wait_for(lambda: not self.rig.desktop_window(REMINDER, app.process.pid),
                      what="the reminder to close")
        self.wait_for(lambda: self.rig.notifications_displayed() == 0,
                      what="the notification to be withdrawn")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
