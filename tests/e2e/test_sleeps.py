"""Chimora sleeps between its alerts and still fires each at its second: idle in the tray, an
alert written into the file while it sleeps, a first alert beyond the minute's catch-all, and
the two changes of daylight-saving time (libfaketime, TZ set).

Run from tests/e2e: CHIMORA_BIN=.../chimora /usr/bin/python3 -m unittest -v test_sleeps.py
"""

import math
import os
import sys
import time
import unittest
from datetime import datetime, timedelta
from pathlib import Path
from zoneinfo import ZoneInfo

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import REMINDER, ChimoraTest, record  # noqa: E402

# How late after its second a reminder may be seen; a sanitized build is several times slower.
TICK_BOUND = 1.9 if os.environ.get("CHIMORA_SANITIZED") else 0.9


def alert_time(moment):
    hour = moment.hour % 12 or 12
    return f"{hour}:{moment.minute:02d}:{moment.second:02d} {'AM' if moment.hour < 12 else 'PM'}"


def alert_at(name, moment):
    return record(name, moment.strftime("%m-%d-%Y"), alert_time(moment))


def far_ahead(count):
    start = datetime.now().replace(microsecond=0) + timedelta(days=200)
    return b"".join(alert_at(f"Far ahead {k}", start + timedelta(hours=7 * k))
                    for k in range(count))


def scheduled_in(pid):
    """Times the process's threads together have been scheduled in."""
    total = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            total += int((task / "schedstat").read_text().split()[2])
        except OSError:
            pass  # ended meanwhile
    return total


class SleepTest(ChimoraTest):
    def reminder_names(self):
        return [w.name for w in self.rig.windows(name=REMINDER)]

    def wait_for_reminder(self, timeout):
        return self.wait_for(lambda: self.rig.windows(name=REMINDER), timeout=timeout,
                             interval=0.01, what="a reminder window")[0]

    def assert_opens_at(self, real_second, app):
        """A reminder opens within the second that begins at real_second, not before; it is
        then closed."""
        window = self.wait_for_reminder(timeout=max(real_second - time.time(), 0) + 5)
        late = time.time() - real_second
        self.assertGreaterEqual(late, 0, "shown before its second")
        self.assertLess(late, TICK_BOUND, "shown a second late")
        app.close_reminder(window)
        self.wait_for(lambda: not self.rig.windows(name=REMINDER), what="the reminder gone")

    def test_idle_in_the_tray_then_an_alert_past_the_minute_opens_at_its_second(self):
        app = self.chimora()
        due = math.ceil(time.time()) + 75
        app.write_file(alert_at("Past the minute", datetime.fromtimestamp(due)) + far_ahead(100))
        app.start()
        # Woken at most twice in 40 s, every thread together, with nothing due for a minute.
        time.sleep(max(0.0, due - 70 - time.time()))
        before = scheduled_in(app.process.pid)
        time.sleep(40)
        woken = scheduled_in(app.process.pid) - before
        self.assertLessEqual(woken, 2, f"scheduled in {woken} times in 40 s of idle")
        self.assertEqual(self.reminder_names(), [])
        self.assert_opens_at(due, app)

    def test_an_alert_written_while_asleep_opens_at_its_second(self):
        app = self.chimora()
        far = far_ahead(1)
        app.write_file(far)
        app.start()
        due = math.ceil(time.time()) + 3
        # As another program writes it: a new file renamed over the old one.
        new = app.path.with_name("chimora.ini.new")
        new.write_bytes(alert_at("Written in", datetime.fromtimestamp(due)) + far)
        new.replace(app.path)
        self.assert_opens_at(due, app)
        self.assertEqual(app.file_bytes(), far)

    def start_at(self, zone, local):
        """Starts the program with TZ=zone and its clock at local time `local` of that zone;
        returns the real time of that moment."""
        started = time.time()
        fake = local.replace(tzinfo=ZoneInfo(zone)).timestamp()
        app = self.chimora(env_extra={**self.rig.faketime_env("2027-01-01 00:00:00"), "TZ": zone,
                                      "FAKETIME": "%+.6f" % (fake - started),
                                      "NO_FAKE_STAT": "1"})
        return app, started

    def test_spring_forward_a_skipped_time_opens_as_the_clock_is_set_past_it(self):
        # New York, 14 March 2027: at 2:00:00 EST the clock is set to 3:00:00 EDT.
        app, started = self.start_at("America/New_York", datetime(2027, 3, 14, 1, 59, 56))
        app.write_file(record("Skipped", "03-14-2027", "2:30:00 AM") +
                       record("After the change", "03-14-2027", "3:00:03 AM"))
        app.start(tray=False)
        self.assert_opens_at(started + 4, app)  # 3:00:00 EDT, not an hour later
        self.assert_opens_at(started + 7, app)  # 3:00:03 EDT, not taken for the skipped one
        self.assertEqual(app.alerts(), [])

    def test_fall_back_a_later_time_waits_for_the_clock_to_reach_it_again(self):
        # New York, 7 November 2027: after 1:59:59 EDT the clock reads 1:00:00 EST.
        app, started = self.start_at("America/New_York", datetime(2027, 11, 7, 1, 59, 57, fold=0))
        later = record("Two in the morning", "11-07-2027", "2:00:01 AM")
        app.write_file(record("Last second of summer time", "11-07-2027", "1:59:59 AM") + later)
        app.start(tray=False)
        self.assert_opens_at(started + 2, app)
        # Four seconds on, at 1:00:01 EST, 2:00:01 is an hour away still.
        self.assert_stays(lambda: not self.rig.windows(name=REMINDER),
                          started + 6 - time.time(), what="no reminder")
        self.assertEqual(app.file_bytes(), later)


if __name__ == "__main__":
    unittest.main()
