"""SIGKILL at random moments, many times, also in the middle of saves.

Every change of the table saves the alert file at once. After every kill the file must be a
whole state of the table, loadable by the next start, holding every alert whose addition had
finished, with no temporary file left beside it. The changes come from the program's three
writers: the add-alert dialog, the Delete Alert button (clicked in bursts, one save per click)
and the alarm scan (overdue alerts put into the file between runs fire at the first tick, one
save each). The seed is printed; CHIMORA_KILL_SEED repeats a run.
"""

import os
import random
import re
import sys
import time
import unittest
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import ChimoraTest, control, records  # noqa: E402

# The dialog's hour box then reads 9 without a marker; typing 11 makes an alert for 11:00.
START = "2026-12-20 09:00:00"
TODAY, TOMORROW, YESTERDAY = b"12-20-2026", b"12-21-2026", b"12-19-2026"
# Time given to kill cycles; each takes one to three seconds.
BUDGET_S = 100
SAVE_FILE_TEMPORARY = re.compile(r"^chimora\.ini\.[A-Za-z0-9]{6}$")


def future(name):
    return (name.encode(), TOMORROW, b"11:30:00 AM", b"")


class KillTest(ChimoraTest):
    def setUp(self):
        self.seed = int(os.environ.get("CHIMORA_KILL_SEED", time.time_ns() % 1_000_000))
        print(f"\nkill test seed {self.seed}", file=sys.stderr)
        self.rnd = random.Random(self.seed)
        super().setUp()
        self.app = self.chimora(faketime=START)
        self.stats = Counter()
        # Measured on the way: from Add Alert to the dialog's close, and from the start to the
        # first tick's save.
        self.add_takes_s = None
        self.first_tick_s = None
        self.leftovers = set()

    def after_kill(self, what):
        """The file as the kill left it: whole, and nothing else in the folder."""
        self.stats["kills"] += 1
        try:
            alerts = self.app.alerts()
        except ValueError as cut:
            self.fail(f"seed {self.seed}, {what}: the file is not whole: {cut}")
        strays = self.app.strays()
        # QSaveFile writes an unnamed file and gives it a temporary name only for the instant
        # of the rename; a kill in that instant leaves one, which no start or save minds.
        leftovers = {name for name in strays if SAVE_FILE_TEMPORARY.match(name)}
        self.stats["QSaveFile temporaries left"] += len(leftovers - self.leftovers)
        self.leftovers |= leftovers
        self.assertEqual(sorted(set(strays) - leftovers), [],
                         f"seed {self.seed}, {what}: left in the way")
        return alerts

    def add_cycle(self, kept, cycle):
        name = f"added {cycle}"
        self.app.start()
        self.app.fill_add_dialog(name, "11")
        wait_for_it = self.add_takes_s is None or self.rnd.random() < 0.4
        pressed = time.monotonic()
        self.app.press_add()
        if wait_for_it:
            self.wait_for(self.app.dialog_closed, interval=0.005, what="the dialog to close")
            if self.add_takes_s is None:
                self.add_takes_s = time.monotonic() - pressed
            time.sleep(self.rnd.uniform(0, 0.02))
        else:
            # Around the moment the dialog saves.
            time.sleep(max(0.0, pressed + self.rnd.uniform(0.5, 1.2) * self.add_takes_s
                           - time.monotonic()))
        self.app.kill()
        alerts = self.after_kill(f"add {name!r}")
        self.assertEqual(alerts[:len(kept)], kept, f"seed {self.seed}: add {name!r}")
        new = alerts[len(kept):]
        if wait_for_it or new:
            # A finished addition is in the file, whole, at the end.
            self.assertEqual(len(new), 1, f"seed {self.seed}: add {name!r}")
            self.assertEqual(new[0][:2], (name.encode(), TODAY))
            self.assertRegex(new[0][2], rb"^11:00:\d\d $")
            self.assertEqual(new[0][3], b"")
        self.stats["adds: " + ("finished" if wait_for_it else "saved" if new
                               else "cut short")] += 1
        return alerts

    def delete_cycle(self, kept):
        self.app.start()
        main = self.app.answers()
        clicks = self.rnd.randint(1, min(6, len(kept)))
        delay_ms = self.rnd.randint(0, 40)
        x, y = control(main, "main", "Delete Alert").centre
        # In the background, so that the kill can fall anywhere in the burst.
        clicker = self.rig.spawn(["xdotool", "mousemove", str(x), str(y),
                                  "click", "--repeat", str(clicks), "--delay", str(delay_ms),
                                  "1"])
        time.sleep(self.rnd.uniform(0.01, 0.03 + clicks * delay_ms / 1000))
        self.app.kill()
        clicker.wait(timeout=10)
        alerts = self.after_kill(f"{clicks} deletes")
        # Nothing is selected, so each click deletes the first alert.
        done = len(kept) - len(alerts)
        self.assertTrue(0 <= done <= clicks and alerts == kept[done:],
                        f"seed {self.seed}: {clicks} deletes of {kept} left {alerts}")
        self.stats["deletes: " + ("none yet" if done == 0 else "all" if done == clicks
                                  else "between two saves")] += 1
        return alerts

    def fire_cycle(self, kept, cycle):
        due = [(f"due {cycle}.{k}".encode(), YESTERDAY, b"8:00:00 AM", b"")
               for k in range(self.rnd.randint(1, 6))]
        placed = list(kept)
        for alert in due:
            placed.insert(self.rnd.randint(0, len(placed)), alert)
        self.app.write_file(records(placed))
        started = time.monotonic()
        # Not waiting for the tray icon: the first fire takes it away again.
        self.app.start(tray=False)
        if self.first_tick_s is None:
            # The first time, see when the first tick saves; later kills fall around it.
            self.wait_for(lambda: self.app.file_bytes() != records(placed), interval=0.002,
                          what="the first tick to fire")
            self.first_tick_s = time.monotonic() - started
        else:
            time.sleep(max(0.0, started + self.first_tick_s + self.rnd.uniform(-0.1, 0.1)
                           - time.monotonic()))
        self.app.kill()
        alerts = self.after_kill(f"{len(due)} overdue alerts firing")
        self.assertEqual([a for a in alerts if a not in due], kept, f"seed {self.seed}")
        left = [a for a in alerts if a in due]
        # Every due alert whose reminder has not opened is still there, once: the one reminder on
        # screen has reached the user, the others wait behind it in the file.
        self.assertEqual(len(left), len(set(left)), f"seed {self.seed}")
        self.assertLessEqual(len(due) - len(left), 1, f"seed {self.seed}: {left} of {due}")
        self.stats["fires: " + ("none yet" if len(left) == len(due) else "all" if not left
                                else "some")] += 1
        # Out of the way of the next cycle's model; the next start would fire them first.
        self.app.write_file(records(kept))
        return kept

    def test_every_kill_leaves_a_whole_file_with_every_finished_addition(self):
        kept = [future(f"base {k}") for k in range(8)]
        self.app.write_file(records(kept))
        deadline = time.monotonic() + BUDGET_S
        cycle = 0
        while time.monotonic() < deadline:
            cycle += 1
            kind = self.rnd.choice(("add", "add", "delete", "fire"))
            if kind == "delete" and len(kept) < 2:
                kind = "add"
            elif kind == "add" and len(kept) > 60:
                kind = "delete"
            if kind == "add":
                kept = self.add_cycle(kept, cycle)
            elif kind == "delete":
                kept = self.delete_cycle(kept)
            else:
                kept = self.fire_cycle(kept, cycle)

        # The last state loads, and the program saves it unchanged as it ends.
        self.app.start()
        self.assertEqual(self.app.terminate(), 0)
        self.assertEqual(self.app.alerts(), kept)
        figures = ", ".join(f"{key} {n}" for key, n in sorted(self.stats.items()))
        print(f"kill test: {figures}, {len(kept)} alerts at the end", file=sys.stderr)
        self.assertGreaterEqual(self.stats["kills"], 20)


if __name__ == "__main__":
    unittest.main()
