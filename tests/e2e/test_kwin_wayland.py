"""Chimora on KWin's Wayland session, through XWayland (its choice when X is there too) and
natively: the tray icon, a reminder in sight over the program being typed in, lines typed into
that program while the reminder comes reaching it whole, Escape closing the reminder after a
click on it, the main window asked for by a second start taking the keyboard, and natively the
desktop notification.

One KWin for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import WINDOWS, place  # noqa: E402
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
        icon in waybar, then moves its clock to the alert while the user types into the
        terminal; returns the program and its reminder, which came while the lines were
        typed."""
        self.focus_terminal()
        bar = (WIDTH - 200, HEIGHT - BAR_HEIGHT, 200, BAR_HEIGHT)
        empty_bar = self.rig.brightness(self.shoot("before"), bar)
        app = self.start_chimora(name, [ALERT], env_extra)
        self.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                      what="chimora's icon to register")
        # waybar draws the icon a moment after the item registers.
        self.wait_for(lambda: self.rig.brightness(self.shoot("icon"), bar) > empty_bar,
                      what="the icon drawn in waybar")
        reminder = self.type_while_it_appears(
            lambda: app.jump_clock("2026-12-20 09:59:59"),
            lambda: app.alive() and self.rig.desktop_window(REMINDER, app.process.pid))
        self.assertTrue(self.rig.desktop_window(TERMINAL).focus, "the reminder took the keyboard")
        return app, reminder

    def close_by_escape(self, app):
        """A click on the reminder's text hands it the keyboard; Escape closes it."""
        reminder = self.rig.desktop_window(REMINDER, app.process.pid)
        self.rig.input.click(reminder.x + REMINDER_FACE.x + 20, reminder.y + REMINDER_FACE.y + 4)
        self.wait_focus(REMINDER, app.process.pid)
        self.rig.type("\x1b")
        self.wait_for(lambda: not self.rig.desktop_window(REMINDER, app.process.pid),
                      what="the reminder to close on Escape")

    def test_through_xwayland_reminder_stays_in_sight_and_keyboard_with_terminal(self):
        # A Wayland session with X: chimora's own choice, no QT_QPA_PLATFORM.
        app, reminder = self.fire("xwayland")
        self.assertTrue(reminder.x11, "chimora did not run through XWayland")
        self.assertEqual(place(reminder), WINDOWS["reminder"])
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "shown")

        self.focus_terminal()
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "after-click")
        self.assertTrue(self.type_into_terminal("after the click"))
        self.close_by_escape(app)
        self.assertEqual(app.terminate(), 0)

    def test_main_window_asked_for_takes_the_keyboard(self):
        self.check_main_window_asked_for_takes_the_keyboard()

    def test_natively_keyboard_with_terminal_reminder_above_and_a_notification(self):
        app, reminder = self.fire("native", {"DISPLAY": None})
        self.assertFalse(reminder.x11, "chimora found an X display")
        # Placed by KWin, kept above: in sight over the terminal, also once it is clicked.
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "shown")
        self.focus_terminal()
        self.assert_in_sight(app, REMINDER, REMINDER_FACE, REMINDER_TEXT, "after-click")

        shown = self.wait_for(
            lambda: [n for n in self.rig.notifications() if ALERT[0] in n[1] + n[2]],
            what="the notification")
        self.assertEqual(shown[0][4], "CRITICAL")
        self.assertEqual(self.rig.notifications_displayed(), 1)
        self.shoot("notified")

        self.close_by_escape(app)
        self.wait_for(lambda: self.rig.notifications_displayed() == 0,
                      what="the notification to be withdrawn")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
