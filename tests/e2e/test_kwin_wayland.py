"""Chimora on KWin's Wayland session, through XWayland (its choice when X is there too) and
natively: the tray icon, a reminder in sight over the program being typed in, the keyboard left
with that program, and natively the desktop notification.

One KWin for the whole file. With RIG_KEEP=1 the rig's folder is kept, screenshots in shots/.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kwin_wayland_rig import BAR_HEIGHT, HEIGHT, WIDTH, KwinWaylandRig  # noqa: E402
from wayland_rig import DesktopTest  # noqa: E402

TERMINAL = DesktopTest.TERMINAL
REMINDER = "Chimora reminder"
MAIN = "Chimora..."
ALERT = ("Dentist appointment", "12-20-2026", "10:00:00 AM", "")
REMINDER_PLACE = (190, 252, 328, 139)
REMINDER_CLOSE = (120 + 44, 111 + 10)  # centre of its Close button
# A point of the terminal that no Chimora window covers, placed or centred.
TERMINAL_SPOT = (960, 570)


def box(window):
    return (window.x, window.y, window.width, window.height)


class KwinWaylandTest(DesktopTest):
    RIG = KwinWaylandRig

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.rig.wait_for(lambda: cls.rig.client(TERMINAL), timeout=30, what="the terminal")

    def wait_active(self, caption, pid=None):
        """The window once KWin has made it the active one."""
        def active():
            client = self.rig.client(caption, pid)
            return client if client and client.active else None
        return self.wait_for(active, what=f"{caption} to be active")

    def click_terminal(self):
        self.rig.input.click(*TERMINAL_SPOT)
        return self.wait_active(TERMINAL)

    def type_into_terminal(self, line):
        """Types line and Return; True once the terminal's shell has read it."""
        before = len(self.rig.typed_lines(self.typed))
        self.rig.input.type(line + "\n")
        try:
            self.rig.wait_for(lambda: len(self.rig.typed_lines(self.typed)) > before,
                              timeout=5, what="the line to reach the terminal")
        except TimeoutError:
            return False
        return self.rig.typed_lines(self.typed)[before:] == [line]

    def fire(self, name, env_extra=None):
        """Starts chimora with one alert while the terminal is active, waits for its icon in
        waybar, moves its clock to the alert; returns the program and its reminder."""
        self.click_terminal()
        bar = (WIDTH - 200, HEIGHT - BAR_HEIGHT, 200, BAR_HEIGHT)
        empty_bar = self.rig.brightness(self.shoot("before"), bar)
        app = self.start_chimora(name, [ALERT], env_extra)
        self.rig.wait_for(lambda: app.alive() and self.rig.chimora_icons(app), timeout=30,
                          what="chimora's icon to register")
        # waybar draws the icon a moment after the item registers.
        self.rig.wait_for(lambda: self.rig.brightness(self.shoot("icon"), bar) > empty_bar,
                          timeout=10, what="the icon drawn in waybar")
        self.click_terminal()
        self.rig.faketime_jump(app.clock, "2026-12-20 09:59:59")
        reminder = self.rig.wait_for(
            lambda: app.alive() and self.rig.client(REMINDER, app.process.pid), timeout=15,
            what="the reminder")
        return app, reminder

    def assert_in_sight(self, app, name):
        """The reminder is on screen, above the terminal and the main window, and what is
        seen where it is is the reminder (light), not the black terminal."""
        reminder = self.rig.client(REMINDER, app.process.pid)
        terminal = self.rig.client(TERMINAL)
        self.assertIsNotNone(reminder, "the reminder went")
        self.assertFalse(reminder.minimized)
        x, y, width, height = box(reminder)
        self.assertTrue(0 <= x and x + width <= WIDTH and 0 <= y and y + height <= HEIGHT,
                        f"the reminder is off the screen: {box(reminder)}")
        self.assertGreater(reminder.stacking, terminal.stacking, "the reminder is under it")
        main = self.rig.client(MAIN, app.process.pid)
        if main:
            self.assertGreater(reminder.stacking, main.stacking, "the main window covers it")
        # Its middle, inside its border, away from the name's letters below it.
        inner = (x + 8, y + 80, width - 16, 25)
        shot = self.shoot(name)
        self.assertGreater(self.rig.brightness(shot, inner), 0.7,
                           f"the reminder is not what is seen at {inner}; see {shot}")
        return reminder

    def test_through_xwayland_reminder_stays_in_sight_and_keyboard_with_terminal(self):
        # A Wayland session with X: chimora's own choice, no QT_QPA_PLATFORM.
        app, reminder = self.fire("xwayland")
        self.assertTrue(reminder.x11, "chimora did not run through XWayland")
        self.assertEqual(box(reminder), REMINDER_PLACE)
        self.assert_in_sight(app, "shown")
        self.assertTrue(self.rig.client(TERMINAL).active, "the reminder took the keyboard")
        self.assertTrue(self.type_into_terminal("typed on"), "typing did not reach the terminal")

        self.click_terminal()
        self.assert_in_sight(app, "after-click")
        self.assertTrue(self.type_into_terminal("after the click"))
        self.assertEqual(app.terminate(), 0)

    def test_natively_reminder_ignores_typing_and_a_notification_comes_and_goes(self):
        app, reminder = self.fire("native", {"DISPLAY": None})
        self.assertFalse(reminder.x11, "chimora found an X display")
        # The user goes on typing, a space among it: the reminder must not close unread.
        self.rig.input.type("typed on\n")
        self.assert_stays(lambda: self.rig.client(REMINDER, app.process.pid), 1.5,
                          "the reminder open while the user types")
        self.click_terminal()
        self.assertTrue(self.type_into_terminal("after the click"))
        self.assertIsNotNone(self.rig.client(REMINDER, app.process.pid))

        shown = self.rig.wait_for(
            lambda: [n for n in self.rig.notifications() if ALERT[0] in n[1] + n[2]],
            timeout=10, what="the notification")
        self.assertEqual(shown[0][4], "CRITICAL")
        self.assertEqual(self.rig.notifications_displayed(), 1)
        self.shoot("notified")

        # Natively KWin keeps it above nothing: once the terminal is clicked it lies under it.
        # The user brings it back (from the task switcher, say) and clicks its Close button.
        self.rig.activate(self.rig.client(REMINDER, app.process.pid))
        reminder = self.wait_active(REMINDER, app.process.pid)
        self.rig.input.click(reminder.x + REMINDER_CLOSE[0], reminder.y + REMINDER_CLOSE[1])
        self.rig.wait_for(lambda: not self.rig.client(REMINDER, app.process.pid), timeout=10,
                          what="the reminder to close")
        self.rig.wait_for(lambda: self.rig.notifications_displayed() == 0, timeout=10,
                          what="the notification to be withdrawn")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
