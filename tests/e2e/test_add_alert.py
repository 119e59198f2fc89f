"""The add-alert dialog of the real chimora, opened from the tray menu and typed into with xdotool.

Run from the repository root with CHIMORA_BIN set:
    /usr/bin/python3 -m unittest tests/e2e/test_add_alert.py -v
With RIG_KEEP=1 the rig's folder keeps add_alert.png and main.png, screenshots of the dialog
and of the main window with the new alert.
"""

import os
import re
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rig import Rig  # noqa: E402

CHIMORA = os.environ.get("CHIMORA_BIN", "chimora")
DIALOG = r"^Add Alert\.\.\.$"
REMINDER = r"[Rr]eminder$"
# Motif function bits: the window manager may offer only what the program allows.
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x08, 0x10, 0x20


class AddAlertDialogTest(unittest.TestCase):
    def start(self, rig, env_extra):
        self.alert_file = Path(rig.env()["XDG_DATA_HOME"]) / "chimora" / "chimora.ini"
        rig.spawn([CHIMORA], env_extra=env_extra)
        self.icon = rig.wait_for(lambda: rig.tray_icon_windows("chimora"), timeout=15,
                                 what="the tray icon")[0]

    def tray_menu_entry(self, rig, row):
        """Opens the tray menu with the right button and clicks its entry number row (from 0)."""
        rig.xdotool("mousemove", *map(str, self.icon.centre), "click", "3")
        menu = rig.wait_for(
            lambda: [w for w in rig.windows(cls="^chimora$")
                     if w.id != self.icon.id and w.height > 2 * self.icon.height],
            timeout=5, what="the tray menu")[0]
        # Entries of a Qt menu are about 22 pixels high, under a thin margin.
        rig.xdotool("mousemove", str(menu.x + menu.width // 2), str(menu.y + 12 + 22 * row),
                    "click", "1")

    def open_dialog(self, rig):
        self.tray_menu_entry(rig, 0)
        dialog = rig.wait_for(lambda: rig.windows(name=DIALOG), timeout=5,
                              what="the Add Alert window")[0]
        # getactivewindow fails while no window is active.
        active = lambda: rig.run(["xdotool", "getactivewindow"], capture_output=True,
                                 text=True).stdout.strip()
        rig.wait_for(lambda: active() == str(dialog.id), timeout=5,
                     what="the Add Alert window to take the keyboard")
        return dialog

    def type_alert(self, rig, name, hour, minute, second, marker):
        """Types into the name box, which has the focus, and the four lists, reached by Tab."""
        rig.xdotool("type", "--delay", "40", name)
        # Tab order: name, music, Add Alert, Cancel, calendar, hours, minutes, seconds, AM/PM.
        rig.xdotool("key", "--delay", "60", *["Tab"] * 5)
        for text in (hour, minute, second, marker):
            # Tab selects the whole edit field, so typing replaces the default.
            rig.xdotool("type", "--delay", "40", text)
            if text is not marker:
                rig.xdotool("key", "Tab")

    def file_bytes(self):
        return self.alert_file.read_bytes() if self.alert_file.exists() else b""

    def xprop(self, rig, window):
        return rig.run(["xprop", "-id", str(window.id), "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_STATE",
                        "_MOTIF_WM_HINTS", "WM_NORMAL_HINTS"],
                       capture_output=True, text=True, check=True).stdout

    def test_typed_alert_is_saved_and_listed(self):
        with Rig("tint2") as rig:
            self.start(rig, rig.faketime_env("2026-12-20 14:35:20"))
            dialog = self.open_dialog(rig)
            rig.run(["import", "-window", "root", "-crop",
                     f"{dialog.width + 2}x{dialog.height + 21}+{dialog.x - 1}+{dialog.y - 20}",
                     str(rig.dir / "add_alert.png")], check=True)

            self.assertEqual((dialog.width, dialog.height), (294, 393))
            # Centred on the screen above the 32-pixel panel.
            screen_w, screen_h = 1024, 768 - 32
            self.assertLessEqual(abs(dialog.x + dialog.width // 2 - screen_w // 2), 12)
            self.assertLessEqual(abs(dialog.y + dialog.height // 2 - screen_h // 2), 24)
            props = self.xprop(rig, dialog)
            self.assertIn("program specified minimum size: 294 by 393", props)
            self.assertIn("program specified maximum size: 294 by 393", props)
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
            time.sleep(0.5)
            self.assertTrue(rig.windows(name=DIALOG))
            self.assertEqual(self.file_bytes(), b"")

            self.type_alert(rig, "Pay rent", "11", "30", "00", "PM")
            rig.xdotool("key", "alt+a")
            rig.wait_for(lambda: not rig.windows(name=DIALOG), timeout=5,
                         what="the Add Alert window to close")
            # Saved at once, long before any Quit.
            expected = b"Pay rent\r\n12-20-2026\r\n11:30:00 PM\r\n\r\n"
            rig.wait_for(lambda: self.file_bytes() == expected, timeout=5,
                         what=f"{expected!r} in the alert file, holding {self.file_bytes()!r}")

            # Show, the second entry, brings List1 on screen for a look at the new line.
            self.tray_menu_entry(rig, 1)
            main = rig.wait_for(lambda: rig.windows(name=r"^Chimora\.\.\.$"), timeout=5,
                                what="the main window")[0]
            time.sleep(0.5)
            rig.run(["import", "-window", str(main.id), str(rig.dir / "main.png")], check=True)
            self.assertEqual(self.file_bytes(), expected)

    def test_alert_two_seconds_ahead_fires(self):
        with Rig("tint2") as rig:
            clock = rig.dir / "clock"
            self.start(rig, rig.faketime_env("2026-12-20 09:00:00", timestamp_file=clock))
            self.open_dialog(rig)
            self.type_alert(rig, "Tea time", "10", "00", "00", "AM")
            # However long the typing took, the alert's moment is two seconds ahead.
            rig.faketime_jump(clock, "2026-12-20 09:59:58")
            time.sleep(0.3)
            rig.xdotool("key", "alt+a")
            added = time.monotonic()

            expected = b"Tea time\r\n12-20-2026\r\n10:00:00 AM\r\n\r\n"
            rig.wait_for(lambda: self.file_bytes() == expected, timeout=1.5,
                         what=f"{expected!r} in the alert file, holding {self.file_bytes()!r}")
            self.assertFalse(rig.windows(name=REMINDER))
            rig.wait_for(lambda: rig.windows(name=REMINDER), timeout=6, what="the reminder")
            self.assertGreater(time.monotonic() - added, 1.0)
            self.assertFalse(rig.windows(name=DIALOG))
            # Fired alerts leave the table and the file.
            rig.wait_for(lambda: self.file_bytes() == b"", timeout=3,
                         what="the fired alert to leave the file")


if __name__ == "__main__":
    unittest.main()
