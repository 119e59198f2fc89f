"""A full table: 101 alerts with 10 KB texts and 10 KB music paths.

Start-up, the main window with its list, Delete Alert and the alarm scan over the whole table
(when the clock moves on to their moment and all of them fire, one save each) keep the program
answering, and the file follows every change, keeping the reminders that wait to be shown. No timing is asserted: the bounds only say that
the program answers at all; bench/ measures how fast.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import REMINDER, ChimoraTest, records  # noqa: E402

TEXT = 10 * 1024
ALERTS = [(b"%03d " % k + b"t" * (TEXT - 4), b"12-21-2026", b"11:30:00 AM",
           b"/music/" + b"m" * (TEXT - 7)) for k in range(101)]
BOUND_S = 60


class FullTableTest(ChimoraTest):
    def test_full_table_of_long_texts_stays_answering(self):
        clock = self.rig.dir / "clock"
        app = self.chimora(faketime="2026-12-20 09:00:00", timestamp_file=clock)
        app.write_file(records(ALERTS))
        app.start(timeout=BOUND_S)
        # A few scans over all 101 change nothing.
        self.assert_stays(lambda: app.alive() and app.alerts() == ALERTS, 3,
                          what="chimora running with its file unchanged")
        main = app.answers(timeout=BOUND_S)

        app.delete_alert(main, clicks=3)
        self.wait_for(lambda: app.alerts() == ALERTS[3:], timeout=BOUND_S,
                      what="three deletions in the file")
        app.answers(timeout=BOUND_S)

        # Their moment: all 98 fire, each saved, reminders queued behind the first. The first,
        # on screen, leaves the file; the 97 waiting behind it stay there (in the order they
        # fired) until their own reminders open.
        app.jump_clock("2026-12-21 11:30:00")
        self.wait_for(lambda: sorted(app.alerts()) == ALERTS[4:], timeout=BOUND_S,
                      what="every alert to fire, the shown one to leave the file")
        self.wait_for(lambda: app.windows(REMINDER), timeout=BOUND_S, what="a reminder")
        app.answers(timeout=BOUND_S)
        self.assertEqual(app.terminate(timeout=BOUND_S), 0)
        self.assertEqual(sorted(app.alerts()), ALERTS[4:])


if __name__ == "__main__":
    unittest.main()
