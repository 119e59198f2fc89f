"""Alerts fire in the real chimora on the rig: reminder window, music, queue, About window.

The program's clock is set with libfaketime; the alert file is written before it starts.
Run from tests/e2e: CHIMORA_BIN=.../chimora /usr/bin/python3 -m unittest -v test_firing.py
With RIG_KEEP=1 the rig's folder is kept, screenshots in its shots/ folder.
"""

import os
import sys
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import (ABOUT, MAIN, REMINDER, WINDOWS, ChimoraTest, control,  # noqa: E402
                            grey, place, records, text_drawn)
from rig import Rig  # noqa: E402
from sound import TONE_RMS, frequency, sound_spans, write_tone  # noqa: E402

# How late after its second a reminder may be seen. A sanitized build runs several times slower
# (its first window takes over a second to build), so there only a whole tick late is a fault.
TICK_BOUND = 1.9 if os.environ.get("CHIMORA_SANITIZED") else 0.9
START = "2026-12-20 09:59:57"
YESTERDAY, TODAY, TOMORROW = "12-19-2026", "12-20-2026", "12-21-2026"


class FiringTest(ChimoraTest):
    def setUp(self):
        super().setUp()
        self.shots = self.rig.dir / "shots"
        self.shots.mkdir()
        self.app = self.chimora()

    def write_alerts(self, *alerts):
        self.app.write_file(records(alerts))

    def alert_names(self):
        return [alert[0].decode() for alert in self.app.alerts()]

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
        self.app.env_extra.update(env)
        self.app.start(tray=False)
        return started

    def assert_at_second(self, started, seconds):
        """The reminder just seen came within its second, seconds after START."""
        late = time.time() - (started + seconds)
        self.assertGreaterEqual(late, 0, "shown before its second")
        self.assertLess(late, TICK_BOUND, "shown a tick late")

    def reminders(self):
        return self.rig.windows(name=REMINDER)

    def wait_for_reminder(self, other_than=None, timeout=10):
        return self.wait_for(lambda: [w for w in self.reminders() if w.id != other_than],
                             timeout=timeout, interval=0.01, what="a reminder window")[0]

    def property(self, window, name):
        return self.rig.run(["xprop", "-id", str(window.id), name], capture_output=True,
                            text=True).stdout

    def shoot(self, name, window):
        """Screenshot of the screen and, cut out of it, the window's Label1 as raw grey bytes."""
        return grey(self.rig, control(window, "reminder", "Label1"), self.shots / f"{name}.png")

    def shoot_text(self, name, window):
        """The label's bytes once its text is drawn: a window just mapped may still be blank."""
        rect = control(window, "reminder", "Label1")
        return self.wait_for(lambda: text_drawn(self.rig, rect, self.shots / f"{name}.png"),
                             timeout=3, interval=0.05, what="the reminder's text")

    def assert_half_level(self, recording, span, seconds):
        rms = Rig.sound_stats(recording, start=span[0] + 0.2, duration=seconds)["rms"]
        self.assertAlmostEqual(rms / TONE_RMS, 0.5, delta=0.05)

    def assert_no_playback_left(self, music):
        """No stream left on the sound server and the music file no longer open."""
        self.wait_for(lambda: not self.rig.playback_streams(), timeout=5,
                      what="the playback stream to go")
        fds = Path(f"/proc/{self.app.process.pid}/fd")
        self.wait_for(lambda: str(music) not in [os.path.realpath(fd) for fd in fds.iterdir()],
                      timeout=5, what="the music file to be closed")

    def test_alert_fires_at_its_second_above_the_window_being_typed_in(self):
        rig = self.rig
        music = self.tone("bell.wav", 3, 440)
        self.write_alerts(("Call the bank", TODAY, "10:00:00 AM", str(music)),
                          # Its time of day has passed, but it is due tomorrow.
                          ("Water the plants", TOMORROW, "9:00:00 AM", ""))
        # A window the user is typing in, lying where the reminder will open.
        keys = rig.dir / "keys.log"
        with keys.open("w") as log:
            rig.spawn(["xev", "-name", "typing", "-geometry", "400x300+150+200",
                       "-event", "keyboard"], stdout=log)
        typing = self.wait_for(lambda: rig.windows(name="^typing$"), what="xev")[0]
        rig.xdotool("windowactivate", "--sync", str(typing.id))
        rig.xdotool("type", "a")
        self.wait_for(lambda: "(keysym 0x61, a)" in keys.read_text(), what="the first key")
        recording = rig.dir / "recording.wav"
        rig.record_start(recording)

        started = self.start_chimora()
        reminder = self.wait_for_reminder()
        shown = time.time()
        self.assert_at_second(started, 3)

        self.assertEqual(place(reminder), WINDOWS["reminder"])
        self.shoot_text("reminder", reminder)
        main = self.wait_for(lambda: rig.windows(name=MAIN), what="the main window")[0]
        self.assertEqual(place(main), WINDOWS["main"])
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", self.property(reminder, "_NET_WM_STATE"))
        self.assertIn("_NET_WM_ICON(CARDINAL)", self.rig.run(
            ["xprop", "-len", "8", "-id", str(reminder.id), "_NET_WM_ICON"],
            capture_output=True, text=True).stdout)

        # The keyboard stayed with the window being typed in.
        self.assertEqual(self.rig.focused_window(), typing.id)
        rig.xdotool("type", "b")
        self.wait_for(lambda: "(keysym 0x62, b)" in keys.read_text(), what="the second key")
        # Above it, even once it is raised.
        rig.xdotool("windowraise", str(typing.id))

        def above():
            order = rig.stacking()
            return order.index(reminder.id) > max(order.index(typing.id), order.index(main.id))
        self.assert_stays(above, 0.3, what="the reminder above the other windows")
        self.shoot("reminder-above", reminder)

        # The fired alert has left the file at once, without a Quit; tomorrow's stays.
        self.wait_for(lambda: self.alert_names() == ["Water the plants"], timeout=3,
                      what="the fired alert to leave the file")

        # The music plays on while the reminder is up, until Close cuts it, well before the
        # file's end.
        self.wait_for(rig.playback_streams, timeout=3, what="the music to start")
        self.assert_stays(lambda: rig.playback_streams() and self.reminders(), 1,
                          what="the music playing under the reminder")
        closed = time.time()
        self.app.close_reminder(reminder)
        self.assert_no_playback_left(music)
        self.assert_stays(lambda: not rig.playback_streams(), 2.5, what="silence after Close")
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
        self.assertTrue(self.app.alive())

    def test_past_alert_at_the_first_tick_then_two_due_together_one_after_the_other(self):
        rig = self.rig
        first, second = self.tone("first.wav", 1.5, 440), self.tone("second.wav", 1.5, 660)
        self.write_alerts(("Renew the passport", YESTERDAY, "11:00:00 PM", ""),
                          ("Feed the cat", TODAY, "10:00:03 AM", str(first)),
                          ("Call grandma", TODAY, "10:00:03 AM", str(second)))
        recording = rig.dir / "recording.wav"
        rig.record_start(recording)
        rig.watch_streams()

        started = self.start_chimora()
        past = self.wait_for_reminder()
        # The first tick falls at 09:59:58, the first second after the start.
        self.assert_at_second(started, 1)
        self.assertEqual(place(past), WINDOWS["reminder"])
        self.wait_for(lambda: "Renew the passport" not in self.alert_names(), timeout=3,
                      what="the past alert to leave the file")
        self.app.close_reminder(past)

        # Both due at 10:00:03, six seconds after the start: the first one shows...
        cat = self.wait_for_reminder(timeout=8)
        self.assert_at_second(started, 6)
        cat_text = self.shoot_text("first-of-two", cat)
        # The one on screen has reached the user and leaves the file; the one waiting behind it
        # stays there until its own reminder opens, so that nothing ends it unseen.
        self.wait_for(lambda: self.alert_names() == ["Call grandma"], timeout=3,
                      what="the shown alert to leave the file, the waiting one to stay")
        # ...and the second waits for its Close, however long after its music has ended.
        self.wait_for(lambda: rig.streams_closed() == 1, timeout=5,
                      what="the first music to end")
        self.assert_stays(lambda: [w.id for w in self.reminders()] == [cat.id]
                          and self.alert_names() == ["Call grandma"], 0.5,
                          what="the first reminder alone on screen, the second in the file")
        self.app.close_reminder(cat)
        grandma = self.wait_for_reminder(other_than=cat.id, timeout=3)
        self.assertEqual(place(grandma), WINDOWS["reminder"])
        self.wait_for(lambda: self.alert_names() == [], timeout=3,
                      what="the second alert to leave the file once its reminder is open")
        grandma_text = self.shoot_text("second-of-two", grandma)
        self.assertNotEqual(grandma_text, cat_text)
        self.wait_for(lambda: rig.streams_closed() == 2, timeout=5,
                      what="the second music to end")
        self.app.close_reminder(grandma)
        self.assert_stays(lambda: rig.streams_opened() == 2 and not self.reminders(), 1,
                          what="nothing more on screen or heard")
        rig.record_stop()

        # Both heard whole, each once, one after the other.
        spans = sound_spans(recording)
        self.assertEqual(len(spans), 2, spans)
        for span, hertz in zip(spans, (440, 660)):
            self.assertAlmostEqual(span[1] - span[0], 1.5, delta=0.15)
            self.assertAlmostEqual(frequency(recording, span[0] + 0.2, 1.0), hertz, delta=10)
            self.assert_half_level(recording, span, 1.0)
        self.assertTrue(self.app.alive())

    def test_about_window_opens_once_centred_with_close_focused(self):
        rig = self.rig
        self.write_alerts()
        self.start_chimora()
        self.app.wait_for_icon()

        self.app.choose_tray_entry("About")
        about = self.wait_for(lambda: rig.windows(name=ABOUT), what="the About window")[0]
        size = WINDOWS["about"]
        self.assertEqual(place(about), ((1024 - size.width) // 2, (768 - size.height) // 2,
                                        size.width, size.height))
        self.assertIn("_NET_WM_STATE_SKIP_TASKBAR", self.property(about, "_NET_WM_STATE"))
        self.wait_for(lambda: rig.focused_window() == about.id,
                      what="the About window to take focus")
        rig.screenshot(self.shots / "about.png")

        # Again from the tray menu, and from the main window's button: still the one window.
        self.app.choose_tray_entry("About")
        icon = self.app.wait_for_icon()
        rig.xdotool("mousemove", *map(str, icon.centre), "click", "--repeat", "2", "--delay",
                    "80", "1")
        main = self.wait_for(lambda: rig.windows(name=MAIN), what="the main window")[0]
        self.wait_for(lambda: rig.focused_window() == main.id,
                      what="the main window to take focus")
        self.app.click(main, "main", "About")

        # Its Close button has the focus: Space closes it.
        self.wait_for(lambda: rig.focused_window() == about.id,
                      what="the About window to come back")
        self.assert_stays(lambda: [w.id for w in rig.windows(name=ABOUT)] == [about.id], 1,
                          what="the one About window")
        rig.xdotool("key", "space")
        self.wait_for(lambda: not rig.windows(name=ABOUT), timeout=5,
                      what="the About window to close")
        self.assertTrue(self.app.alive())


if __name__ == "__main__":
    unittest.main()
