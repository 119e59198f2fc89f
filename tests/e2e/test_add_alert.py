"""The add-alert dialog of the real chimora, opened from the tray menu and typed into with xdotool.

Run from the repository root with CHIMORA_BIN set:
    /usr/bin/python3 -m unittest tests/e2e/test_add_alert.py -v
With RIG_KEEP=1 the rig's folder keeps add_alert.png and main.png, screenshots of the dialog
and of the main window with the new alert.
"""

import re
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import (DIALOG, MAIN, REMINDER, WINDOWS, ChimoraTest, control,  # noqa: E402
                            text_drawn)

# Motif function bits: the window manager may offer only what the program allows.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x08, 0x10, 0x20


class AddAlertDialogTest(ChimoraTest):
    def open_dialog(self):
        self.app.choose_tray_entry("Add Alert")
        dialog = self.wait_for(lambda: self.rig.windows(name=DIALOG),
                               what="the Add Alert window")[0]
        # getactivewindow fails while no window is active.
        active = lambda: self.rig.run(["xdotool", "getactivewindow"], capture_output=True,
                                      text=True).stdout.strip()
        self.wait_for(lambda: active() == str(dialog.id),
                      what="the Add Alert window to take the keyboard")
        return dialog

    def type_alert(self, name, hour, minute, second, marker):
        """Types into the name box, which has the focus, and the four lists, reached by Tab."""
        rig = self.rig
        rig.xdotool("type", "--delay", "40", name)
        # Tab order: name, music, Repeat, Add Alert, Cancel, calendar, hours, minutes, seconds,
        # AM/PM.
        rig.xdotool("key", "--delay", "60", *["Tab"] * 6)
        for text in (hour, minute, second, marker):
            # Tab selects the whole edit field, so typing replaces the default.
            rig.xdotool("type", "--delay", "40", text)
            if text is not marker:
                rig.xdotool("key", "Tab")

    def file_bytes(self):
        return self.app.file_bytes()

    def xprop(self, window):
        return self.rig.run(["xprop", "-id", str(window.id), "_NET_WM_ALLOWED_ACTIONS",
                             "_NET_WM_STATE", "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS"],
                            capture_output=True, text=True, check=True).stdout

    def test_typed_alert_is_saved_and_listed(self):
        rig = self.rig
        self.app = self.chimora(faketime="2026-12-20 14:35:20")
        self.app.start()
        dialog = self.open_dialog()
        rig.run(["import", "-window", "root", "-crop",
                 f"{dialog.width + 2}x{dialog.height + 21}+{dialog.x - 1}+{dialog.y - 20}",
                 str(rig.dir / "add_alert.png")], check=True)

        size = WINDOWS["add alert"]
        self.assertEqual((dialog.width, dialog.height), (size.width, size.height))
        # Centred on the screen above the 32-pixel panel.
        screen_w, screen_h = 1024, 768 - 32
        self.assertLessEqual(abs(dialog.x + dialog.width // 2 - screen_w // 2), 12)
        self.assertLessEqual(abs(dialog.y + dialog.height // 2 - screen_h // 2), 24)
        props = self.xprop(dialog)
        self.assertIn(f"program specified minimum size: {size.width} by {size.height}", props)
        self.assertIn(f"program specified maximum size: {size.width} by {size.height}", props)
        functions = int(re.search(r"_MOTIF_WM_HINTS\S* = (\S+), (\S+),", props).group(2), 16)
        self.assertTrue(functions & MWM_FUNC_CLOSE)
        self.assertFalse(functions & (MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE))
        actions = re.search(r"_NET_WM_ALLOWED_ACTIONS\S* = (.*)", props).group(1)
        self.assertIn("_NET_WM_ACTION_CLOSE", actions)
        self.assertNotIn("_NET_WM_ACTION_MAXIMIZE", actions)
        self.assertNotIn("_NET_WM_ACTION_RESIZE", actions)
        # No taskbar button.
        self.assertRegex(props, r"_NET_WM_STATE\S* = .*_NET_WM_STATE_SKIP_TASKBAR")

        # No default and no cancel button.
        rig.xdotool("key", "--delay", "100", "Return", "Escape", "KP_Enter")
        self.assert_stays(lambda: rig.windows(name=DIALOG) and self.file_bytes() == b"", 0.5,
                          what="the dialog open, nothing saved")

        self.type_alert("Pay rent", "11", "30", "00", "PM")
        rig.xdotool("key", "alt+a")
        self.wait_for(lambda: not rig.windows(name=DIALOG), timeout=5,
                      what="the Add Alert window to close")
        # Saved at once, long before any Quit.
        expected = b"Pay rent\r\n12-20-2026\r\n11:30:00 PM\r\n\r\n"
        self.wait_for(lambda: self.file_bytes() == expected, timeout=5,
                      what=f"{expected!r} in the alert file, holding {self.file_bytes()!r}")

        # Show brings List1 on screen for a look at the new line, once it is drawn.
        self.app.choose_tray_entry("Show")
        main = self.wait_for(lambda: rig.windows(name=MAIN), timeout=5,
                             what="the main window")[0]
        x, y, w, _ = control(main, "main", "List1")
        # The first line, inside the list's frame.
        line = (x + 3, y + 3, w - 6, 16)
        listed = lambda: text_drawn(rig, line, rig.dir / "main.png", dark=100)
        self.wait_for(listed, timeout=5, what="the new line drawn in List1")
        self.assertEqual(self.file_bytes(), expected)

    def test_alert_two_seconds_ahead_fires(self):
        rig = self.rig
        clock = rig.dir / "clock"
        self.app = self.chimora(faketime="2026-12-20 09:00:00", timestamp_file=clock)
        self.app.start()
        self.open_dialog()
        self.type_alert("Tea time", "10", "00", "00", "AM")
        # However long the typing took, the alert's moment is two seconds ahead: the clock
        # reads the moved time at its next look.
        rig.faketime_jump(clock, "2026-12-20 09:59:58")
        rig.xdotool("key", "alt+a")
        added = time.monotonic()

        expected = b"Tea time\r\n12-20-2026\r\n10:00:00 AM\r\n\r\n"
        self.wait_for(lambda: self.file_bytes() == expected, timeout=1.5,
                      what=f"{expected!r} in the alert file, holding {self.file_bytes()!r}")
        self.assertFalse(rig.windows(name=REMINDER))
        self.wait_for(lambda: rig.windows(name=REMINDER), timeout=6, what="the reminder")
        self.assertGreater(time.monotonic() - added, 1.0)
        self.assertFalse(rig.windows(name=DIALOG))
        # Fired alerts leave the table and the file.
        self.wait_for(lambda: self.file_bytes() == b"", timeout=3,
                      what="the fired alert to leave the file")


if __name__ == "__main__":
    unittest.main()
