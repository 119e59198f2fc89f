"""Chimora on sway, a Wayland compositor, headless: through XWayland and natively.

swaybar is the tray, mako shows notifications, foot is the terminal the user types in. One sway
serves the whole file.
Run from tests/e2e: CHIMORA_BIN=.../chimora /usr/bin/python3 -m unittest -v test_sway.py
"""

import os
import subprocess
import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import records  # noqa: E402
from rig import Rig  # noqa: E402
from sway_rig import SwayRig  # noqa: E402

CHIMORA = os.environ.get("CHIMORA_BIN", "")
REMINDER = r"^Chimora reminder$"
MAIN = r"^Chimora\.\.\.$"
ALERTS = [("Call the bank", "12-20-2026", "10:00:00 AM", ""),
          ("Water the plants", "12-20-2026", "10:00:00 AM", "")]
# Label1 and the Close button inside the reminder.
LABEL = (8, 23, 313, 73)
CLOSE_AT = (120 + 44, 111 + 10)


class SwayTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not CHIMORA:
            raise unittest.SkipTest("CHIMORA_BIN is not set")
        cls.rig = SwayRig()
        cls.rig.start()

    @classmethod
    def tearDownClass(cls):
        cls.rig.stop()

    def setUp(self):
        self.shots = self.rig.dir / "shots"
        self.shots.mkdir(exist_ok=True)
        # A notice left by an earlier case's program goes.
        self.rig.run(["makoctl", "dismiss", "--all"], check=True)

    def start_terminal(self, name):
        """A foot terminal whose input goes, line by line, to a file; it has the keyboard."""
        typed = self.rig.dir / f"{name}.typed"
        typed.touch()
        terminal = self.rig.spawn(["foot", "--app-id", name, "--", "sh", "-c",
                                   f"exec cat > {typed}"])
        self.addCleanup(terminal.terminate)
        self.rig.wait_for(lambda: [w for w in self.rig.tree_windows() if w["app_id"] == name],
                          timeout=20, what="the terminal")
        self.focus_terminal(name)
        return typed

    def focus_terminal(self, name):
        self.rig.msg(f'[app_id="{name}"]', "focus")
        self.rig.wait_for(lambda: (self.rig.focused() or {}).get("app_id") == name, timeout=5,
                          what="the terminal to have the keyboard")

    def type_into_terminal(self, typed, text):
        self.rig.type(text + "\n")
        self.rig.wait_for(lambda: text in typed.read_text(), timeout=5,
                          what=f"{text!r} in the terminal")

    def start_chimora(self, name, env_extra):
        """Chimora with two alerts due at 10:00:00 and its clock at 09:59:00 until moved."""
        data_home = self.rig.dir / name
        (data_home / "chimora").mkdir(parents=True)
        (data_home / "chimora" / "chimora.ini").write_bytes(records(ALERTS))
        clock = self.rig.dir / f"{name}.clock"
        env = {**self.rig.faketime_env("2026-12-20 09:59:00", timestamp_file=clock),
               "XDG_DATA_HOME": str(data_home), **env_extra}
        log = (self.rig.dir / "logs" / f"chimora-{name}.log").open("wb")
        with log:
            app = self.rig.spawn([CHIMORA], env_extra=env, stdout=log, stderr=subprocess.STDOUT)
        self.addCleanup(lambda: app.poll() is None and app.kill())
        # Its icon registers with swaybar's tray.
        self.rig.wait_for(lambda: app.poll() is None and self.sni_items(), timeout=20,
                          what="the tray icon")
        return app, clock

    def sni_items(self):
        reply = self.rig.run(["dbus-send", "--session", "--print-reply",
                              "--dest=org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher",
                              "org.freedesktop.DBus.Properties.Get",
                              "string:org.kde.StatusNotifierWatcher",
                              "string:RegisteredStatusNotifierItems"],
                             capture_output=True, text=True).stdout
        return "StatusNotifierItem" in reply

    def reminder(self, other_than=None):
        return self.rig.wait_for(
            lambda: [w for w in self.rig.tree_windows(REMINDER)
                     if w["visible"] and w["id"] != other_than],
            timeout=15, what="a reminder")[0]

    def text_drawn(self, name, window):
        """The reminder's text is on the screen in its label's place."""
        shot = self.shots / f"{name}.png"
        self.rig.screenshot(shot)
        x, y, w, h = LABEL
        wx, wy = window["rect"][:2]
        label = subprocess.run(
            ["convert", str(shot), "-crop", f"{w}x{h}+{wx + x}+{wy + y}", "-colorspace", "Gray",
             "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
        # Dark letters on the window's light face: a dark terminal behind it has no light face.
        return sum(1 for v in label if v < 100) > 200 and sum(1 for v in label if v > 200) > w * h // 2

    def assert_seen(self, name, window):
        self.rig.wait_for(lambda: self.text_drawn(name, window), timeout=5,
                          what=f"{name}: the reminder's text on screen")

    def close_by_click(self, window):
        x, y = window["rect"][:2]
        self.rig.click(x + CLOSE_AT[0], y + CLOSE_AT[1])
        try:
            self.rig.wait_for(lambda: window["id"] not in [w["id"] for w in
                                                           self.rig.tree_windows(REMINDER)],
                              timeout=10, what="the reminder to close")
        except TimeoutError as error:
            self.rig.screenshot(self.shots / "not-closed.png")
            raise AssertionError(f"{error}; clicked at {x + CLOSE_AT[0]}, {y + CLOSE_AT[1]}; "
                                 f"windows: {[(w['name'], w['rect'], w['focused']) for w in self.rig.tree_windows()]}") from error

    def test_through_xwayland(self):
        rig = self.rig
        typed = self.start_terminal("xterminal")
        # A Wayland session that offers X: Chimora picks XWayland itself.
        app, clock = self.start_chimora("x", rig.x_env())
        self.focus_terminal("xterminal")
        Rig.faketime_jump(clock, "2026-12-20 09:59:58")
        first = self.reminder()
        self.assertEqual(first["shell"], "xwayland")
        self.assert_seen("xwayland", first)
        # Typing meant for the terminal goes on into it.
        self.focus_terminal("xterminal")
        self.type_into_terminal(typed, "still typing")
        self.assertTrue(rig.tree_windows(REMINDER))
        # No notice beside a window that can be kept in sight.
        self.assertEqual(rig.notifications(), [])
        self.close_by_click(first)
        second = self.reminder(other_than=first["id"])
        self.close_by_click(second)
        app.terminate()
        self.assertEqual(app.wait(30), 0)

    def test_natively(self):
        rig = self.rig
        typed = self.start_terminal("terminal")
        app, clock = self.start_chimora("native", {})
        self.focus_terminal("terminal")
        Rig.faketime_jump(clock, "2026-12-20 09:59:58")
        first = self.reminder()
        self.assertEqual(first["shell"], "xdg_shell")
        self.assert_seen("native", first)
        notice = rig.wait_for(rig.notifications, timeout=10, what="the notification")
        self.assertEqual([n["summary"] for n in notice], ["Call the bank"])
        self.assertEqual(notice[0]["actions"], {"close": "Close"})

        # sway gives the new window the keyboard; keys that land there do not close it.
        rig.type(" \n")
        rig.run(["wtype", "-k", "Escape"], check=True)
        self.focus_terminal("terminal")
        self.type_into_terminal(typed, "still typing")
        self.assertEqual([w["id"] for w in rig.tree_windows(REMINDER)], [first["id"]])
        self.assertEqual(len(rig.notifications()), 1)

        # The notice's Close closes the reminder; the next one comes with its own notice.
        rig.run(["makoctl", "invoke", "-n", str(notice[0]["id"]), "close"], check=True)
        second = self.reminder(other_than=first["id"])
        self.assert_seen("native-second", second)
        rig.wait_for(lambda: [n["summary"] for n in rig.notifications()] == ["Water the plants"],
                     timeout=10, what="the second notification alone")
        # Closed at the window, its notice goes too.
        self.close_by_click(second)
        rig.wait_for(lambda: rig.notifications() == [], timeout=10,
                     what="the notice to be withdrawn")
        app.terminate()
        self.assertEqual(app.wait(30), 0)


if __name__ == "__main__":
    unittest.main()
