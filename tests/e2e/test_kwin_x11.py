"""Chimora under KWin on X11 (kwin_x11, no compositing) with xfce4-panel's tray.

KWin hides the utility windows of a program that is not the active one; Chimora's windows must
stay in sight all the same. One desktop for each class: with xfce4-panel's tray, and without
a tray.
Run from tests/e2e: CHIMORA_BIN=.../chimora /usr/bin/python3 -m unittest -v test_kwin_x11.py
"""

import os
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import (MAIN, REMINDER, WINDOWS, ChimoraTest, control, place,  # noqa: E402
                            records, text_drawn)
# A window of another program, lying where the reminder opens, with a corner of its own free
# of Chimora's windows to click on.
TYPING_PLACE = (120, 200, 560, 400)
TYPING_FREE_SPOT = (140, 580)


class KWinX11Case(ChimoraTest):
    """A KWin desktop shared by the class's cases, a window of another program to type in."""
    WM = "kwin"
    SHARED_RIG = True

    @classmethod
    def setUpClass(cls):
        if not os.environ.get("CHIMORA_BIN"):
            raise unittest.SkipTest("CHIMORA_BIN is not set")
        super().setUpClass()

    def setUp(self):
        super().setUp()
        self.shots = self.rig.dir / "shots"
        self.shots.mkdir(exist_ok=True)

    def viewable(self, window):
        info = self.rig.run(["xwininfo", "-id", str(window.id)], capture_output=True,
                            text=True).stdout
        return "Map State: IsViewable" in info

    def text_drawn(self, name, reminder):
        """The reminder's text is on screen: dark pixels in its label's place of a screenshot."""
        return text_drawn(self.rig, control(reminder, "reminder", "Label1"),
                          self.shots / f"{name}.png")

    def assert_in_sight(self, name, reminder, typing):
        self.assertTrue(self.viewable(reminder), f"{name}: the reminder is not mapped")
        order = self.rig.stacking()
        self.assertGreater(order.index(reminder.id), order.index(typing.id),
                           f"{name}: the reminder is under the other program's window")
        self.rig.wait_for(lambda: self.text_drawn(name, reminder), timeout=5,
                          what=f"{name}: the reminder's text on screen")

    def start_typing_window(self):
        keys = self.rig.dir / "keys.log"
        x, y, w, h = TYPING_PLACE
        with keys.open("w") as log:
            self.rig.spawn(["xev", "-name", "typing", "-geometry", f"{w}x{h}+{x}+{y}",
                            "-event", "keyboard"], stdout=log)
        typing = self.rig.wait_for(lambda: self.rig.windows(name="^typing$"), what="xev")[0]
        self.rig.xdotool("windowactivate", "--sync", str(typing.id))
        return typing, keys

    def type_into(self, keys, letter):
        self.rig.xdotool("type", letter)
        self.rig.wait_for(lambda: f"(keysym 0x{ord(letter):x}, {letter})" in keys.read_text(),
                          timeout=5, what=f"'{letter}' in the other program")



class KWinX11TrayTest(KWinX11Case):
    TRAY = "xfce"

    def test_reminder_in_sight_above_the_active_program_which_keeps_the_keyboard(self):
        rig = self.rig
        clock = rig.dir / "clock"
        app = self.chimora(faketime="2026-12-20 09:59:00", timestamp_file=clock)
        app.write_file(records([("Call the bank", "12-20-2026", "10:00:00 AM", "")]))
        typing, keys = self.start_typing_window()
        self.type_into(keys, "a")
        # The icon registers with the panel's tray.
        app.start(tray=True)
        self.assertTrue(rig.sni_items())
        rig.xdotool("windowactivate", "--sync", str(typing.id))
        app.jump_clock("2026-12-20 09:59:58")

        reminder = rig.wait_for(lambda: app.windows(REMINDER), timeout=10,
                                what="the reminder")[0]
        main = rig.wait_for(lambda: app.windows(MAIN), timeout=10, what="the main window")[0]
        self.assertEqual(place(reminder), WINDOWS["reminder"])
        self.assert_in_sight("fired", reminder, typing)
        # Above Chimora's own main window, which came back with it.
        order = rig.stacking()
        self.assertGreater(order.index(reminder.id), order.index(main.id))
        self.assertEqual(self.rig.focused_window(), typing.id)
        self.type_into(keys, "b")

        # The user clicks the other program again: it is active, the reminder stays in sight.
        rig.xdotool("mousemove", *map(str, TYPING_FREE_SPOT), "click", "1")
        rig.wait_for(lambda: rig.xdotool("getactivewindow").strip() == str(typing.id),
                     timeout=5, what="the other program to be active")
        self.assert_in_sight("clicked-again", reminder, typing)
        self.assertEqual(self.rig.focused_window(), typing.id)
        self.type_into(keys, "c")
        self.assertEqual(app.windows(REMINDER)[0].id, reminder.id)

        app.close_reminder(reminder)
        self.assertEqual(app.terminate(), 0)


class KWinX11NoTrayTest(KWinX11Case):
    """Without a tray the main window is the only way in: it comes on screen at start, not
    under the window the user works in."""
    TRAY = "none"

    def test_main_window_on_screen_above_the_active_program(self):
        rig = self.rig
        typing, keys = self.start_typing_window()
        app = self.chimora()
        app.start(tray=False)
        main = rig.wait_for(lambda: app.windows(MAIN), timeout=20, what="the main window")[0]
        self.assertEqual(place(main), WINDOWS["main"])
        rig.wait_for(lambda: rig.stacking().index(main.id) > rig.stacking().index(typing.id),
                     timeout=5, what="the main window above the other program's")
        self.assertTrue(self.viewable(main))
        rig.screenshot(self.shots / "no-tray.png")
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
