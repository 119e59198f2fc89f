"""Repeating alerts and edits in the real chimora on the rig: a daily alert fires and is in the
file for the next day at once, one missed for days fires once, a double-click edits an alert in
its own place, and an edit of a repeating alert that fires meanwhile updates its series.

Run from tests/e2e: CHIMORA_BIN=.../chimora /usr/bin/python3 -m unittest -v test_repeat.py
With RIG_KEEP=1 the rig's folder is kept, screenshots in it.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import MAIN, MESSAGE, REMINDER, ChimoraTest, control, record  # noqa: E402

EDIT = r"^Edit Alert\.\.\.$"
HEADER = b"Chimora repeat rules 1\r\n"


def rule(word, anchor, *alert):
    return word.encode() + b"\r\n" + anchor.encode() + b"\r\n" + record(*alert)


class RepeatTest(ChimoraTest):
    def start(self, when, alerts, rules=(), clock=None):
        self.app = self.chimora(faketime=when, timestamp_file=clock)
        self.app.write_file(alerts)
        self.rules = self.app.folder / "chimora.repeat"
        if rules:
            self.rules.write_bytes(HEADER + b"".join(rules))
        self.app.start(tray=False)

    def rules_bytes(self):
        return self.rules.read_bytes() if self.rules.exists() else b""

    def reminders(self):
        return self.app.windows(REMINDER)

    def show_main(self):
        self.app.wait_for_icon()
        self.app.choose_tray_entry("Show")
        return self.wait_for(lambda: self.app.windows(MAIN), what="the main window")[0]

    def edit_first_line(self, main):
        """Double-clicks the first line of List1; returns the edit dialog."""
        x, y, _, _ = control(main, "main", "List1")
        self.rig.xdotool("mousemove", str(x + 40), str(y + 8),
                         "click", "--repeat", "2", "--delay", "80", "1")
        dialog = self.wait_for(lambda: self.app.windows(EDIT), what="the Edit Alert window")[0]
        self.wait_for(lambda: self.rig.xdotool("getactivewindow").strip() == str(dialog.id),
                      what="the Edit Alert window to take the keyboard")
        return dialog

    def retype_name(self, name):
        self.rig.xdotool("key", "ctrl+a")
        self.rig.xdotool("type", "--delay", "20", name)

    def test_daily_alert_fires_and_is_in_the_file_for_the_next_day(self):
        pills = ("Pills", "12-20-2026", "10:00:00 AM")
        other = ("Letter", "12-22-2026", "5:00:00 PM")
        self.start("2026-12-20 09:59:58", records_of(pills, other),
                   [rule("daily", "12-01-2026", *pills)])
        self.wait_for(self.reminders, what="the reminder")
        # At once, and in its own place: the next day's record, the rule with it.
        nxt = ("Pills", "12-21-2026", "10:00:00 AM")
        self.wait_for(lambda: self.app.file_bytes() == records_of(nxt, other),
                      what=f"the next day in the file, holding {self.app.file_bytes()!r}")
        self.assertEqual(self.rules_bytes(), HEADER + rule("daily", "12-01-2026", *nxt))
        self.assertEqual(len(self.reminders()), 1)

    def test_started_three_days_late_fires_once(self):
        pills = ("Pills", "12-17-2026", "9:00:00 AM")
        self.start("2026-12-20 10:00:00", records_of(pills),
                   [rule("daily", "12-17-2026", *pills)])
        self.wait_for(self.reminders, what="the reminder")
        nxt = ("Pills", "12-21-2026", "9:00:00 AM")
        self.wait_for(lambda: self.app.file_bytes() == records_of(nxt),
                      what=f"the next day in the file, holding {self.app.file_bytes()!r}")
        # One reminder for the days missed, none waiting behind it.
        self.assert_stays(lambda: len(self.reminders()) == 1, 1.5, what="one reminder")
        self.assertEqual(self.rules_bytes(), HEADER + rule("daily", "12-17-2026", *nxt))

    def test_double_click_edits_in_its_own_place(self):
        first = ("Call the dentist", "12-22-2026", "2:30:00 PM")
        second = ("Pay rent", "12-23-2026", "9:00:00 AM")
        self.start("2026-12-20 10:00:00", records_of(first, second))
        main = self.show_main()
        dialog = self.edit_first_line(main)
        self.rig.screenshot(self.rig.dir / "edit_alert.png")
        self.retype_name("Call the dentist back")
        self.rig.xdotool("key", "alt+s")
        self.wait_for(lambda: not self.app.windows(EDIT), what="the dialog to close")
        self.wait_for(lambda: self.app.file_bytes() == records_of(
            ("Call the dentist back", "12-22-2026", "2:30:00 PM"), second),
            what=f"the edit in the first place, holding {self.app.file_bytes()!r}")
        self.assertFalse(self.rules.exists())
        del dialog

    def test_edit_while_the_alert_fires(self):
        pills = ("Pills", "12-20-2026", "10:00:00 AM")
        clock = self.rig.dir / "clock"
        self.start("2026-12-20 09:00:00", records_of(pills),
                   [rule("daily", "12-20-2026", *pills)], clock=clock)
        main = self.show_main()
        self.edit_first_line(main)
        self.retype_name("Vitamins")
        # It comes due with the dialog open: the reminder comes on time.
        self.app.jump_clock("2026-12-20 10:00:00")
        self.wait_for(self.reminders, what="the reminder")
        self.rig.xdotool("key", "alt+s")
        # Told, never silently: the series, moved on to tomorrow, took the edit.
        box = self.wait_for(lambda: self.app.windows(MESSAGE), what="the message")[0]
        self.rig.xdotool("windowactivate", "--sync", str(box.id), "key", "Return")
        nxt = ("Vitamins", "12-21-2026", "10:00:00 AM")
        self.wait_for(lambda: self.app.file_bytes() == records_of(nxt),
                      what=f"the series edited, holding {self.app.file_bytes()!r}")
        self.assertEqual(self.rules_bytes(), HEADER + rule("daily", "12-20-2026", *nxt))


def records_of(*alerts):
    return b"".join(record(*alert) for alert in alerts)


if __name__ == "__main__":
    unittest.main()
