"""The clock jumps under a running chimora (libfaketime's timestamp file, rewritten mid-run),
while it sleeps until its next moment, and is told of each jump as after a sleep.

Back by an hour: nothing that has fired fires again, nothing pending is lost, and the alert
whose moment came while the clock was set back fires once the clock reaches it again. Forward
by hours, as after a suspend, and over midnight: every alert that became due fires, each
exactly once and each shown. The reminders' texts are read through AT-SPI.
"""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import REMINDER, Accessibility, ChimoraTest, records  # noqa: E402

TODAY, TOMORROW = b"12-20-2026", b"12-21-2026"
ALERTS = [
    (b"Early", TODAY, b"9:00:00 AM", b""),
    (b"Ten", TODAY, b"10:00:00 AM", b""),
    (b"Three", TODAY, b"3:00:00 PM", b""),
    (b"Held back", TODAY, b"9:00:10 AM", b""),
    (b"Half past twelve", TODAY, b"12:30:00 PM", b""),
    (b"Tomorrow", TOMORROW, b"9:00:00 AM", b""),
    (b"One", TODAY, b"1:00:00 PM", b""),
]


def pending(*names):
    return [a for a in ALERTS if a[0].decode() in names]


class ClockJumpTest(ChimoraTest):
    def setUp(self):
        super().setUp()
        self.accessibility = Accessibility(self.rig, screen_reader=False)
        self.atspi = self.accessibility.pyatspi
        self.clock = self.rig.dir / "clock"
        self.app = self.chimora(faketime="2026-12-20 08:59:57", timestamp_file=self.clock)
        self.app.write_file(records(ALERTS))
        self.app.start(tray=False)
        self.program = self.wait_for(
            lambda: self.accessibility.application(self.app.process.pid), timeout=20,
            what="chimora on the accessibility bus")


    def reminder_text(self):
        """The text of the reminder on screen, read through AT-SPI, or None."""
        self.accessibility.pump()
        showing = self.atspi.STATE_SHOWING
        for k in range(self.program.childCount):
            window = self.program.getChildAtIndex(k)
            if (window is None or window.name != "Chimora reminder" or
                    not window.getState().contains(showing)):
                continue
            for i in range(window.childCount):
                part = window.getChildAtIndex(i)
                if part is not None and part.getRole() == self.atspi.ROLE_LABEL:
                    return part.name
        return None

    def shown(self, first_s=3, quiet_s=2.5):
        """The texts of the reminders that come up, each closed in turn with its Close button,
        until none comes: the first is waited for first_s seconds, the next ones quiet_s."""
        texts = []
        while True:
            try:
                window = self.wait_for(lambda: self.app.windows(REMINDER),
                                       timeout=quiet_s if texts else first_s)[0]
            except TimeoutError:
                return texts
            texts.append(self.wait_for(self.reminder_text, what="the reminder's text"))
            self.app.close_reminder(window)

    def test_jumps_back_and_forward_fire_each_due_alert_once(self):
        app = self.app
        # The clock runs into 9:00:00.
        self.assertEqual(self.shown(first_s=8), ["Early"])
        self.assertEqual(app.alerts(), [a for a in ALERTS if a[0] != b"Early"])

        # Back by an hour before "Held back" comes due at 9:00:10, for longer than it had to
        # go: nothing fires meanwhile, "Early" not again, and nothing is lost.
        self.app.jump_clock("2026-12-20 08:00:00")
        self.assertEqual(self.shown(first_s=9), [])
        self.assertEqual(app.alerts(), [a for a in ALERTS if a[0] != b"Early"])
        # Its moment comes again.
        self.app.jump_clock("2026-12-20 09:00:08")
        self.assertEqual(self.shown(first_s=5), ["Held back"])

        # Forward by four and a half hours, as after a suspend.
        self.app.jump_clock("2026-12-20 13:30:00")
        self.assertEqual(sorted(self.shown()), ["Half past twelve", "One", "Ten"])
        self.assertEqual(app.alerts(), pending("Three", "Tomorrow"))

        # Over midnight: an alert of yesterday and one of this morning.
        self.app.jump_clock("2026-12-21 09:00:01")
        self.assertEqual(sorted(self.shown()), ["Three", "Tomorrow"])
        self.assertEqual(app.alerts(), [])
        self.assertEqual(app.terminate(), 0)


if __name__ == "__main__":
    unittest.main()
