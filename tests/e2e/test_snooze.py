"""The reminder answers in the real chimora on the rig: Snooze brings an alert back after its
length, Escape and Enter close a reminder that has the keyboard, the waiting count and the late
line of alerts due together, and an add-alert dialog brought back from the minimised state.

The clock is libfaketime's, moved through its timestamp file; the reminders' small lines are
read through AT-SPI. With RIG_KEEP=1 the rig's folder keeps the screenshots (shots/).
"""

import re
import sys
import unittest
from datetime import datetime, timedelta
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import (CONTROLS, DIALOG, MAIN, REMINDER, Accessibility,  # noqa: E402
                            ChimoraTest, records)
from sound import frequency, sound_spans, write_tone  # noqa: E402

TODAY = b"12-20-2026"


class SnoozeTest(ChimoraTest):
    def setUp(self):
        super().setUp()
        self.shots = self.rig.dir / "shots"
        self.shots.mkdir(exist_ok=True)
        self.clock = self.rig.dir / "clock"

    def start(self, at, alerts, tray=False):
        self.app = self.chimora(faketime=at, timestamp_file=self.clock)
        self.app.write_file(records(alerts))
        self.app.start(tray=tray)
        return self.app

    def reminder(self, other_than=None, timeout=10):
        return self.wait_for(
            lambda: [w for w in self.app.windows(REMINDER) if w.id != other_than],
            timeout=timeout, interval=0.02, what="a reminder window")[0]

    def no_reminder(self):
        return not self.app.windows(REMINDER)

    def playing(self):
        return self.rig.run(["pactl", "list", "short", "sink-inputs"], capture_output=True,
                            text=True).stdout.strip()

    def tone(self, name, seconds, hertz):
        return write_tone(self.rig.dir / name, seconds, hertz)

    def test_snoozed_alert_fires_again_after_its_length(self):
        music = self.tone("bell.wav", 1, 660)
        recording = self.rig.dir / "recording.wav"
        self.rig.record_start(recording)
        app = self.start("2026-12-20 09:59:58",
                         [(b"Call the bank", TODAY, b"10:00:00 AM", str(music).encode())])
        first = self.reminder()
        # Snoozed only once its music is heard, so the recording holds both playings.
        self.wait_for(self.playing, timeout=5, what="the music of the first reminder")
        self.rig.screenshot(self.shots / "reminder.png")
        self.wait_for(lambda: app.alerts() == [], what="the fired alert to leave the file")

        # Ten minutes, the length chosen when the reminder opens.
        app.click(first, "reminder", "Snooze")
        self.wait_for(self.no_reminder, what="the snoozed reminder to close")
        snoozed = self.wait_for(app.alerts, what="the snoozed alert saved")
        self.assertEqual(len(snoozed), 1, snoozed)
        name, date, when, path = snoozed[0]
        self.assertEqual((name, date, path), (b"Call the bank", TODAY, str(music).encode()))
        # Written as the add-alert dialog writes it: the hour as on the 12-hour clock, no
        # marker before noon, so the text ends in a blank.
        found = re.fullmatch(rb"10:(\d\d):(\d\d) ", when)
        self.assertTrue(found, when)
        due = datetime(2026, 12, 20, 10, int(found[1]), int(found[2]))
        self.assertTrue(timedelta(minutes=10) <= due - datetime(2026, 12, 20, 10) <
                        timedelta(minutes=10, seconds=5), due)
        self.assertEqual(app.windows(REMINDER), [])

        # Two seconds before its moment: it waits for it, then fires like any alert.
        app.jump_clock(due - timedelta(seconds=2))
        self.assert_stays(self.no_reminder, 1.0, what="no reminder before the snoozed moment")
        again = self.reminder(timeout=5)
        self.wait_for(lambda: app.alerts() == [], what="the snoozed alert to leave the file")
        self.rig.screenshot(self.shots / "snoozed-again.png")
        # Its music plays whole: its stream comes to the sound server and goes when it ends.
        self.wait_for(self.playing, timeout=5, what="the music of the snoozed alert")
        self.wait_for(lambda: not self.playing(), timeout=5, what="the music to end")
        app.close_reminder(again)
        self.rig.record_stop()
        spans = sound_spans(recording)
        self.assertEqual(len(spans), 2, spans)
        self.assertAlmostEqual(spans[1][1] - spans[1][0], 1.0, delta=0.15)
        self.assertAlmostEqual(frequency(recording, spans[1][0] + 0.2, 0.6), 660, delta=10)
        self.assertEqual(app.alerts(), [])
        app.alive()


class WaitingAndKeysTest(ChimoraTest):
    def setUp(self):
        super().setUp()
        self.accessibility = Accessibility(self.rig, screen_reader=False)
        self.atspi = self.accessibility.pyatspi

    def lines_of(self, program):
        """Label names of the reminder on screen: its text first, then its small lines."""
        self.accessibility.pump()
        showing = self.atspi.STATE_SHOWING
        for k in range(program.childCount):
            window = program.getChildAtIndex(k)
            if (window is None or window.name != "Chimora reminder" or
                    not window.getState().contains(showing)):
                continue
            parts = (window.getChildAtIndex(i) for i in range(window.childCount))
            return [p.name for p in parts if p is not None and
                    p.getRole() == self.atspi.ROLE_LABEL and p.getState().contains(showing)]
        return None

    def test_three_due_together_count_down_and_close_with_escape_and_enter(self):
        # Three alerts came due a minute and a half before the program starts, as after a boot.
        app = self.chimora(faketime="2026-12-20 10:01:30")
        app.write_file(records([(name, TODAY, b"10:00:00 AM", b"")
                                for name in (b"Feed the cat", b"Call grandma", b"Post")]))
        # A window the user is typing in, so that the reminders open without the keyboard.
        keys = self.rig.dir / "keys.log"
        with keys.open("w") as log:
            self.rig.spawn(["xev", "-name", "typing", "-geometry", "300x200+600+50",
                            "-event", "keyboard"], stdout=log)
        typing = self.wait_for(lambda: self.rig.windows(name="^typing$"), what="xev")[0]
        self.rig.xdotool("windowactivate", "--sync", str(typing.id))
        app.start(tray=False)
        program = self.wait_for(lambda: self.accessibility.application(app.process.pid),
                                timeout=20, what="chimora on the accessibility bus")
        late = "Due 12-20-2026 at 10:00:00 AM"
        texts = []
        previous = None
        # The scan finds the third a tick after the first two, behind the open one.
        for key, waiting in (("Escape", "2 more waiting"), ("Return", "1 more waiting"),
                             ("KP_Enter", None)):
            window = self.wait_for(
                lambda: [w for w in app.windows(REMINDER) if w.id != previous],
                what="the next reminder")[0]
            expected = sorted([late] + ([waiting] if waiting else []))
            lines = self.wait_for(
                lambda: (found := self.lines_of(program)) and sorted(found[1:]) == expected
                and found, what=f"the reminder's lines {expected}")
            texts.append(lines[0])
            if waiting == "2 more waiting":
                self.rig.screenshot(self.rig.dir / "shots-waiting.png")
                # Opened without the keyboard: the key goes to the window being typed in.
                self.rig.xdotool("key", key)
                self.wait_for(lambda: "Escape" in keys.read_text(), what="Escape in xev")
                self.assert_stays(lambda: app.windows(REMINDER), 0.5,
                                  what="the reminder without the keyboard")
            # A click on its text hands it the keyboard.
            app.click(window, "reminder", "Label1")
            self.wait_for(lambda: self.rig.xdotool("getwindowfocus").strip() == str(window.id),
                          what="the reminder to take the keyboard")
            self.rig.xdotool("key", key)
            self.wait_for(lambda: window.id not in [w.id for w in app.windows(REMINDER)],
                          timeout=5, what=f"{key} to close the reminder")
            previous = window.id
        self.assertEqual(sorted(texts), ["Call grandma", "Feed the cat", "Post"])
        self.assertEqual(app.alerts(), [])
        self.assert_stays(lambda: not app.windows(REMINDER), 1.5, what="no fourth reminder")
        app.alive()


class DialogComesBackTest(ChimoraTest):
    def test_minimised_dialog_comes_back_in_front_with_its_entries(self):
        app = self.chimora(faketime="2026-12-20 14:00:00")
        app.write_file(b"")
        app.start()
        dialog = app.fill_add_dialog("Water the plants", "5")
        for way in ("tray menu", "main window"):
            self.rig.xdotool("windowminimize", "--sync", str(dialog.id))
            self.wait_for(lambda: not self.rig.windows(name=DIALOG), what="the dialog to go")
            if way == "tray menu":
                app.choose_tray_entry("Add Alert")
            else:
                main = self.wait_for(lambda: self.rig.windows(name=MAIN),
                                     what="the main window")[0]
                app.click(main, "main", "Add Alert")
            dialog = self.wait_for(lambda: self.rig.windows(name=DIALOG),
                                   what=f"the dialog back from the {way}")[0]
            self.wait_for(lambda: self.rig.xdotool("getwindowfocus").strip() == str(dialog.id),
                          what="the dialog to take the keyboard")
            self.rig.screenshot(self.rig.dir / f"dialog-back-{way.replace(' ', '-')}.png")
            if way == "tray menu":
                # Show the main window for the second way back.
                app.choose_tray_entry("Show")
                self.wait_for(lambda: self.rig.windows(name=MAIN), what="the main window")
        # The entries typed before it was minimised are still there: Add Alert stores them.
        self.rig.xdotool("windowactivate", "--sync", str(dialog.id))
        app.press_add()
        saved = self.wait_for(app.alerts, what="the alert saved")
        self.assertEqual([(a[0], a[1]) for a in saved], [(b"Water the plants", TODAY)])
        self.assertRegex(saved[0][2], rb"^5:0[01]:\d\d PM$")
        self.assertEqual(len(self.rig.windows(name=DIALOG)), 0)


class ScaleTwoTest(ChimoraTest):
    def test_reminder_at_scale_two_stays_on_screen_and_snoozes(self):
        # Twice as large, its place would reach past the screen's lower edge and hide Snooze.
        app = self.chimora(faketime="2026-12-20 10:00:00", env_extra={"QT_SCALE_FACTOR": "2"})
        app.write_file(records([(b"Tea", TODAY, b"9:59:30 AM", b"")]))
        app.start(tray=False)
        window = self.wait_for(lambda: app.windows(REMINDER), what="the reminder")[0]
        self.rig.screenshot(self.rig.dir / "reminder-scale-2.png")
        self.assertEqual((window.width, window.height), (656, 278))
        self.assertTrue(window.x >= 0 and window.x + window.width <= 1024 and window.y >= 0 and
                        window.y + window.height <= 768, window)
        x, y = CONTROLS["reminder"]["Snooze"].centre
        self.rig.xdotool("mousemove", str(window.x + 2 * x), str(window.y + 2 * y), "click", "1")
        self.wait_for(lambda: not app.windows(REMINDER), what="the reminder to close")
        saved = self.wait_for(app.alerts, what="the snoozed alert saved")
        self.assertEqual(saved[0][:2], (b"Tea", TODAY))
        self.assertRegex(saved[0][2], rb"^10:10:\d\d $")


if __name__ == "__main__":
    unittest.main()
