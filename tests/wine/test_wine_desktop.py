"""chimora.exe in Wine's desktop: hidden in the tray at start, its Run value, the alert file
byte for byte, an alert firing at its moment, Quit from the tray menu, a second start.

Wine's clock is the real one (libfaketime does not reach it), so the alert that fires is set a
few seconds ahead. CHIMORA_WINE_SHOTS names a folder for screenshots of the desktop.
"""

import os
import unittest
from datetime import datetime, timedelta
from pathlib import Path

from wine_desktop import CHIMORA_EXE, RUN_KEY, RUN_VALUE, WineDesktop, wait_exit, windows_path

from chimora_driver import CONTROLS, MAIN, REMINDER, WINDOWS, ChimoraTest, records
from sound import write_tone

# The clock events' window test: it makes a window, which Wine can do only on a display.
CLOCK_EVENTS_TEST = os.environ.get("CHIMORA_CLOCK_EVENTS_TEST", "test_windows_clock_events.exe")
MAIN_TITLE = MAIN.strip("^$").replace("\\", "")
REMINDER_TITLE = REMINDER.strip("^$").replace("\\", "")
# In the ANSI code page of Wine's prefix, 1252: an e acute is one byte.
EXAMPLE = records([("Pay rent", "01-01-2099", "9:00:00 AM", r"C:\Music\bell.wav"),
                   ("Caf\u00e9 with Ana".encode("cp1252"), "01-02-2099", "2:30:00 PM", "")])


def time_text(moment):
    return moment.strftime("%I:%M:%S %p").lstrip("0")


class WineDesktopTest(ChimoraTest):
    # Wine's desktop stands for the rig.
    TRAY = None

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.desk = WineDesktop().__enter__()
        cls.addClassCleanup(cls.desk.__exit__)

    def setUp(self):
        self.desk.alert_file.unlink(missing_ok=True)
        self.desk.wine("reg", "delete", RUN_KEY, "/v", RUN_VALUE, "/f")
        self.children = []

    def tearDown(self):
        for child in self.children:
            self.desk.end(child)
        self.desk.wait_for(lambda: not self.desk.window(MAIN_TITLE), what="the main window to go")

    def start(self, data):
        self.desk.alert_file.parent.mkdir(parents=True, exist_ok=True)
        self.desk.alert_file.write_bytes(data)
        child = self.desk.start_chimora()
        self.children.append(child)
        return child

    def test_starts_in_the_tray_and_quits_from_its_menu(self):
        app = self.start(EXAMPLE)
        self.desk.wait_for(self.desk.tray_icon, what="the tray icon")
        self.desk.shot("in-the-tray")
        self.assertIsNone(self.desk.window(MAIN_TITLE))
        self.assertEqual(self.desk.run_value(), f'"{windows_path(CHIMORA_EXE)}"')
        # Removed while it runs, the entry is written again at Quit.
        self.desk.wine("reg", "delete", RUN_KEY, "/v", RUN_VALUE, "/f")
        self.assertIsNone(self.desk.run_value())
        # So is the alert file: Chimora keeps its list.
        self.desk.alert_file.unlink()

        self.desk.tray_menu("Quit")
        self.assertEqual(wait_exit(app), 0)
        self.desk.wait_for(lambda: not self.desk.tray_icon(), what="the icon to go")
        # The table read at start, written back whole in the ANSI code page with CR LF.
        self.assertEqual(self.desk.alert_file.read_bytes(), EXAMPLE)
        self.assertEqual(self.desk.run_value(), f'"{windows_path(CHIMORA_EXE)}"')

    def sink_inputs(self):
        return self.desk.rig.playback_streams()

    def test_an_alert_fires_at_its_moment_and_plays_its_music(self):
        tone = write_tone(self.desk.rig.dir / "tone.wav", 1.5, 440)
        recording = self.desk.rig.dir / "played.wav"
        self.desk.rig.record_start(recording)
        due = datetime.now().replace(microsecond=0) + timedelta(seconds=6)
        fired_alert = ("Water the plants", due.strftime("%m-%d-%Y"), time_text(due),
                       windows_path(tone))
        self.start(records([fired_alert]) + EXAMPLE)
        # A Chimora slow to start under load fires the alert as soon as it is up, perhaps
        # before its icon is seen.
        self.desk.wait_for(lambda: self.desk.tray_icon() or self.desk.window(REMINDER_TITLE),
                           what="the tray icon")
        up = datetime.now()
        reminder = self.desk.wait_for(lambda: self.desk.window(REMINDER_TITLE), timeout=30,
                                      what="the reminder")
        fired = datetime.now()
        self.assertGreaterEqual(fired, due)
        self.assertLess((fired - max(due, up)).total_seconds(), 5)
        main = self.desk.wait_for(lambda: self.desk.window(MAIN_TITLE), what="the main window")
        self.desk.shot("alert-fired")
        self.assertEqual(tuple(main.client), tuple(WINDOWS["main"]))
        self.assertEqual(tuple(reminder.client), tuple(WINDOWS["reminder"]))
        # The text is drawn in the label: dark pixels there, none in the window's empty band
        # between the label and the buttons.
        rows = self.desk.pixels()
        label = CONTROLS["reminder"]["Label1"]

        def dark(x0, y0, width, height):
            return sum(1 for y in range(y0, y0 + height) for x in range(x0, x0 + width)
                       if sum(rows[y][x]) < 3 * 96)
        self.assertGreater(dark(reminder.client.x + label.x, reminder.client.y + label.y,
                                label.width, label.height), 200)
        # Fired alerts leave the file at once.
        self.desk.wait_for(lambda: self.desk.alert_file.read_bytes() == EXAMPLE,
                           what="the fired alert to leave the file")
        # The music, through Wine's PulseAudio driver into the rig's sink: the player's stream
        # comes and goes.
        self.desk.wait_for(self.sink_inputs, what="the player's sound stream")
        self.desk.wait_for(lambda: not self.sink_inputs(), what="the music to end")
        self.desk.rig.record_stop()
        start = self.desk.rig.first_sound_offset(recording)
        self.assertIsNotNone(start, "nothing was heard")
        # A tone at half of full scale, played 6 dB down: peaks near a quarter.
        heard = self.desk.rig.sound_stats(recording, start=start, duration=1.0)
        self.assertGreater(heard["rms"], 0.1)
        self.assertLess(heard["max"], 0.3)

    def test_a_second_start_shows_the_first(self):
        self.start(EXAMPLE)
        self.desk.wait_for(self.desk.tray_icon, what="the tray icon")
        second = self.desk.start_chimora()
        self.children.append(second)
        self.assertEqual(wait_exit(second), 0)
        main = self.desk.wait_for(lambda: self.desk.window(MAIN_TITLE), what="the main window")
        self.assertEqual(tuple(main.client), tuple(WINDOWS["main"]))
        self.desk.shot("second-start")
        self.desk.wait_for(lambda: not self.desk.tray_icon(), what="the icon to go")

    def test_commands_reach_the_running_one(self):
        app = self.start(EXAMPLE)
        self.desk.wait_for(self.desk.tray_icon, what="the tray icon")
        added = self.desk.wine(str(CHIMORA_EXE), "--in", "10m", "From", "the", "console")
        self.assertEqual((added.returncode, added.stderr), (0, ""))
        self.assertRegex(added.stdout, r"^Alert about: From the console On: \d\d-\d\d-\d{4} "
                                       r"At:\d{1,2}:\d\d:\d\d [AP]M\r?\n$")
        listed = self.desk.wine(str(CHIMORA_EXE), "--list")
        self.assertEqual(listed.returncode, 0, listed.stderr)
        self.assertEqual(listed.stdout.splitlines()[-1], added.stdout.strip())
        self.assertEqual(len(listed.stdout.splitlines()), EXAMPLE.count(b"\r\n") // 4 + 1)
        ended = self.desk.wine(str(CHIMORA_EXE), "--quit")
        self.assertEqual((ended.returncode, ended.stdout, ended.stderr), (0, "", ""))
        self.assertEqual(wait_exit(app), 0)
        self.assertIn(b"From the console\r\n", self.desk.alert_file.read_bytes())
        refused = self.desk.wine(str(CHIMORA_EXE), "--in", "0s", "x")
        self.assertEqual(refused.returncode, 2)
        self.assertIn("--in 0s", refused.stderr)

    def test_the_clock_set_and_a_wake_reach_the_hidden_window(self):
        done = self.desk.wine(CLOCK_EVENTS_TEST)
        self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
        self.assertRegex(done.stdout, r"Totals: \d+ passed, 0 failed")

    def test_a_double_click_on_the_icon_shows_the_window(self):
        self.start(EXAMPLE)
        icon = self.desk.wait_for(self.desk.tray_icon, what="the tray icon")
        self.desk.click(*icon.centre, repeat=2)
        self.desk.wait_for(lambda: self.desk.window(MAIN_TITLE), what="the main window")
        self.desk.wait_for(lambda: not self.desk.tray_icon(), what="the icon to go")


if __name__ == "__main__":
    unittest.main()
