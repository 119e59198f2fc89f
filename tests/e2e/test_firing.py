"""Alerts fire in the real chimora on the rig: reminder window, music, queue, About window.

The program's clock is set with libfaketime; the alert file is written before it starts.
Run from tests/e2e: CHIMORA_BIN=.../chimora /usr/bin/python3 -m unittest -v test_firing.py
With RIG_KEEP=1 the rig's folder is kept, screenshots in its shots/ folder.
"""

import os
import subprocess
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from rig import Rig  # noqa: E402
from sound import TONE_RMS, frequency, sound_spans, write_tone  # noqa: E402

CHIMORA = os.environ.get("CHIMORA_BIN", "")
# How late after its second a reminder may be seen. A sanitized build runs several times slower
# (its first window takes over a second to build), so there only a whole tick late is a fault.
TICK_BOUND = 1.9 if os.environ.get("CHIMORA_SANITIZED") else 0.9
START = "2026-12-20 09:59:57"
YESTERDAY, TODAY, TOMORROW = "12-19-2026", "12-20-2026", "12-21-2026"

REMINDER = "^Chimora reminder$"
MAIN = r"^Chimora\.\.\.$"
ABOUT = "^About Chimora$"
REMINDER_PLACE = (190, 252, 328, 139)
MAIN_PLACE = (241, 192, 312, 300)
LABEL = (8, 23, 313, 73)  # Label1 inside the reminder
REMINDER_CLOSE = (120 + 44, 111 + 10)  # centre of its Close button
MAIN_ABOUT = (8 + 44, 264 + 12)  # centre of the main window's About button

def place(window):
    return (window.x, window.y, window.width, window.height)


class FiringTest(unittest.TestCase):
    def setUp(self):
        if not CHIMORA:
            self.skipTest("CHIMORA_BIN is not set")

    def start_rig(self, tray="tint2"):
        self.rig = Rig(tray)
        self.rig.start()
        self.addCleanup(self.rig.stop)
        self.shots = self.rig.dir / "shots"
        self.shots.mkdir()
        self.alert_file = self.rig.dir / "home/.local/share/chimora/chimora.ini"
        self.alert_file.parent.mkdir(parents=True)
        return self.rig

    def write_alerts(self, *alerts):
        self.alert_file.write_bytes(b"".join(
            "\r\n".join(alert).encode() + b"\r\n" for alert in alerts))

    def alert_names(self):
        lines = self.alert_file.read_bytes().split(b"\r\n")
        return [line.decode() for line in lines[0:-1:4]]

    def tone(self, name, seconds, hertz):
        return write_tone(self.rig.dir / name, seconds, hertz)

    def start_chimora(self):
        """Starts chimora with its clock at START; returns the real time (time.time()) of START."""
        env = self.rig.faketime_env(START)
        started = time.time()
        # A fixed offset from the real clock rather than a start at the program's own start,
        # which comes a variable moment later: so the real time of every faked second is known.
        env["FAKETIME"] = "%+.6f" % (time.mktime(time.strptime(START, "%Y-%m-%d %H:%M:%S"))
                                     - started)
        # Without it the faked file times make fontconfig and GStreamer rebuild their caches at
        # the first reminder, which then comes a second late.
        env["NO_FAKE_STAT"] = "1"
        self.chimora = self.rig.spawn([CHIMORA], env_extra=env)
        return started

    def assert_at_second(self, started, seconds):
        """The reminder just seen came within its second, seconds after START."""
        late = time.time() - (started + seconds)
        self.assertGreaterEqual(late, 0, "shown before its second")
        self.assertLess(late, TICK_BOUND, "shown a tick late")

    def reminders(self):
        return self.rig.windows(name=REMINDER)

    def wait_for_reminder(self, other_than=None, timeout=10):
        return self.rig.wait_for(
            lambda: [w for w in self.reminders() if w.id != other_than], timeout=timeout,
            interval=0.01, what="a reminder window")[0]

    def click(self, window, offset):
        self.rig.xdotool("mousemove", str(window.x + offset[0]), str(window.y + offset[1]),
                         "click", "1")

    def close_reminder(self, window):
        self.click(window, REMINDER_CLOSE)
        self.rig.wait_for(lambda: window.id not in [w.id for w in self.reminders()],
                          timeout=5, what="the reminder to close")

    def property(self, window, name):
        return self.rig.run(["xprop", "-id", str(window.id), name], capture_output=True,
                            text=True).stdout

    def shoot(self, name, window):
        """Screenshot of the screen and, cut out of it, the window's Label1 as raw grey bytes."""
        shot = self.shots / f"{name}.png"
        self.rig.screenshot(shot)
        x, y, w, h = LABEL
        return subprocess.run(
            ["convert", str(shot), "-crop", f"{w}x{h}+{window.x + x}+{window.y + y}",
             "-colorspace", "Gray", "-depth", "8", "gray:-"],
            capture_output=True, check=True).stdout

    def shoot_text(self, name, window):
        """The label's bytes once its text is drawn: a window just mapped may still be blank."""
        def drawn():
            label = self.shoot(name, window)
            return label if sum(1 for v in label if v < 100) > 200 else None
        return self.rig.wait_for(drawn, timeout=3, interval=0.05, what="the reminder's text")

    def assert_half_level(self, recording, span, seconds):
        rms = Rig.sound_stats(recording, start=span[0] + 0.2, duration=seconds)["rms"]
        self.assertAlmostEqual(rms / TONE_RMS, 0.5, delta=0.05)

    def assert_no_playback_left(self, music):
        """No stream left on the sound server and the music file no longer open."""
        self.rig.wait_for(
            lambda: not self.rig.run(["pactl", "list", "short", "sink-inputs"],
                                     capture_output=True, text=True).stdout.strip(),
            timeout=5, what="the playback stream to go")
        fds = Path(f"/proc/{self.chimora.pid}/fd")
        self.rig.wait_for(
            lambda: str(music) not in [os.path.realpath(fd) for fd in fds.iterdir()],
            timeout=5, what="the music file to be closed")

    def test_alert_fires_at_its_second_above_the_window_being_typed_in(self):
        rig = self.start_rig()
        music = self.tone("bell.wav", 3, 440)
        self.write_alerts(("Call the bank", TODAY, "10:00:00 AM", str(music)),
                          # Its time of day has passed, but it is due tomorrow.
                          ("Water the plants", TOMORROW, "9:00:00 AM", ""))
        # A window the user is typing in, lying where the reminder will open.
        keys = rig.dir / "keys.log"
        with keys.open("w") as log:
            rig.spawn(["xev", "-name", "typing", "-geometry", "400x300+150+200",
                       "-event", "keyboard"], stdout=log)
        typing = rig.wait_for(lambda: rig.windows(name="^typing$"), what="xev")[0]
        rig.xdotool("windowactivate", "--sync", str(typing.id))
        rig.xdotool("type", "a")
        rig.wait_for(lambda: "(keysym 0x61, a)" in keys.read_text(), what="the first key")
        recording = rig.dir / "recording.wav"
        rig.record_start(recording)

        started = self.start_chimora()
        reminder = self.wait_for_reminder()
        shown = time.time()
        self.assert_at_second(started, 3)

        self.assertEqual(place(reminder), REMINDER_PLACE)
        self.shoot_text("reminder", reminder)
        main = rig.wait_for(lambda: rig.windows(name=MAIN), what="the main window")[0]
        self.assertEqual(place(main), MAIN_PLACE)
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", self.property(reminder, "_NET_WM_STATE"))

        # The keyboard stayed with the window being typed in.
        self.assertEqual(self.rig.focused_window(), typing.id)
        rig.xdotool("type", "b")
        rig.wait_for(lambda: "(keysym 0x62, b)" in keys.read_text(), what="the second key")
        # Above it, even once it is raised.
        rig.xdotool("windowraise", str(typing.id))
        time.sleep(0.3)
        order = self.rig.stacking()
        self.assertGreater(order.index(reminder.id), order.index(typing.id))
        self.assertGreater(order.index(reminder.id), order.index(main.id))
        self.shoot("reminder-above", reminder)

        # The fired alert has left the file at once, without a Quit; tomorrow's stays.
        rig.wait_for(lambda: self.alert_names() == ["Water the plants"], timeout=3,
                     what="the fired alert to leave the file")

        time.sleep(1.5)
        closed = time.time()
        self.close_reminder(reminder)
        self.assert_no_playback_left(music)
        time.sleep(2.5)
        rig.record_stop()

        spans = sound_spans(recording)
        self.assertEqual(len(spans), 1, spans)
        played = spans[0][1] - spans[0][0]
        # Cut by Close, well before the end of the three-second file.
        self.assertGreater(played, 0.8)
        self.assertLess(played, closed - shown + 0.3)
        self.assertLess(played, 2.6)
        self.assert_half_level(recording, spans[0], 0.5)

        self.assertEqual(self.reminders(), [], "tomorrow's alert fired")
        self.assertEqual(self.alert_names(), ["Water the plants"])
        self.assertIsNone(self.chimora.poll())

    def test_past_alert_at_the_first_tick_then_two_due_together_one_after_the_other(self):
        rig = self.start_rig()
        first, second = self.tone("first.wav", 1.5, 440), self.tone("second.wav", 1.5, 660)
        self.write_alerts(("Renew the passport", YESTERDAY, "11:00:00 PM", ""),
                          ("Feed the cat", TODAY, "10:00:03 AM", str(first)),
                          ("Call grandma", TODAY, "10:00:03 AM", str(second)))
        recording = rig.dir / "recording.wav"
        rig.record_start(recording)

        started = self.start_chimora()
        past = self.wait_for_reminder()
        # The first tick falls at 09:59:58, the first second after the start.
        self.assert_at_second(started, 1)
        self.assertEqual(place(past), REMINDER_PLACE)
        rig.wait_for(lambda: "Renew the passport" not in self.alert_names(), timeout=3,
                     what="the past alert to leave the file")
        self.close_reminder(past)

        # Both due at 10:00:03, six seconds after the start: the first one shows...
        cat = self.wait_for_reminder(timeout=8)
        self.assert_at_second(started, 6)
        cat_text = self.shoot_text("first-of-two", cat)
        # The one on screen has reached the user and leaves the file; the one waiting behind it
        # stays there until its own reminder opens, so that nothing ends it unseen.
        rig.wait_for(lambda: self.alert_names() == ["Call grandma"], timeout=3,
                     what="the shown alert to leave the file, the waiting one to stay")
        time.sleep(2)
        self.assertEqual([w.id for w in self.reminders()], [cat.id])
        self.assertEqual(self.alert_names(), ["Call grandma"])
        # ...and the second waits for its Close.
        self.close_reminder(cat)
        grandma = self.wait_for_reminder(other_than=cat.id, timeout=3)
        self.assertEqual(place(grandma), REMINDER_PLACE)
        rig.wait_for(lambda: self.alert_names() == [], timeout=3,
                     what="the second alert to leave the file once its reminder is open")
        grandma_text = self.shoot_text("second-of-two", grandma)
        self.assertNotEqual(grandma_text, cat_text)
        time.sleep(2)
        self.close_reminder(grandma)
        time.sleep(1)
        rig.record_stop()

        # Both heard whole, each once, one after the other.
        spans = sound_spans(recording)
        self.assertEqual(len(spans), 2, spans)
        for span, hertz in zip(spans, (440, 660)):
            self.assertAlmostEqual(span[1] - span[0], 1.5, delta=0.15)
            self.assertAlmostEqual(frequency(recording, span[0] + 0.2, 1.0), hertz, delta=10)
            self.assert_half_level(recording, span, 1.0)
        self.assertEqual(self.reminders(), [])
        self.assertIsNone(self.chimora.poll())

    def test_about_window_opens_once_centred_with_close_focused(self):
        rig = self.start_rig()
        self.write_alerts()
        self.start_chimora()
        icon = rig.wait_for(lambda: rig.tray_icon_windows("chimora"), what="the tray icon")[0]

        def about_from_tray_menu():
            rig.xdotool("mousemove", *map(str, icon.centre), "click", "3")
            time.sleep(0.5)
            # Up from no entry picks the last one, About.
            rig.xdotool("key", "Up", "Return")

        about_from_tray_menu()
        about = rig.wait_for(lambda: rig.windows(name=ABOUT), what="the About window")[0]
        self.assertEqual(place(about), ((1024 - 395) // 2, (768 - 202) // 2, 395, 202))
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", self.property(about, "_NET_WM_STATE"))
        rig.wait_for(lambda: rig.focused_window() == about.id,
                     what="the About window to take focus")
        rig.screenshot(self.shots / "about.png")

        # Again from the tray menu, and from the main window's button: still the one window.
        about_from_tray_menu()
        rig.xdotool("mousemove", *map(str, icon.centre), "click", "--repeat", "2", "--delay",
                    "80", "1")
        main = rig.wait_for(lambda: rig.windows(name=MAIN), what="the main window")[0]
        rig.wait_for(lambda: rig.focused_window() == main.id, what="the main window to take focus")
        self.click(main, MAIN_ABOUT)
        time.sleep(1)
        self.assertEqual([w.id for w in rig.windows(name=ABOUT)], [about.id])

        # Its Close button has the focus: Space closes it.
        rig.wait_for(lambda: rig.focused_window() == about.id, what="the About window to come back")
        rig.xdotool("key", "space")
        rig.wait_for(lambda: not rig.windows(name=ABOUT), timeout=5,
                     what="the About window to close")
        self.assertIsNone(self.chimora.poll())


if __name__ == "__main__":
    unittest.main()
