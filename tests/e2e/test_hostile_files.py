"""Alert files no one would write by hand: chimora starts, keeps answering, shows what it can,
never crashes, and ends cleanly with the table it read.

"Answers" means that a second start of chimora gets the running one to bring its main window
on screen (a liveness bound, not a measurement), after the first alarm scans have run. The
file saved at the end shows what the program made of its input. Music paths that are no
playable local file (a folder, a named pipe, an http:// URL, a file that is not audio) play
nothing: the pipe is never opened and the URL never fetched.
"""

import errno
import http.server
import os
import random
import sys
import threading
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import REMINDER, ChimoraTest, Chimora, parse, records  # noqa: E402

START = "2026-12-20 09:00:00"
FUTURE, PAST = b"12-21-2026", b"12-19-2026"
BIG = 50 << 20
# Generous: the point is that the program answers at all while it holds these files.
ANSWER_S = 20


def future(name, music=b""):
    return (name, FUTURE, b"11:30:00 AM", music)


class RequestLog(http.server.BaseHTTPRequestHandler):
    requests = []

    def do_GET(self):  # noqa: N802 (the name http.server calls)
        self.requests.append(self.path)
        self.send_error(404)

    def log_message(self, *args):
        pass


class HostileFileTest(ChimoraTest):
    SHARED_RIG = True

    def run_with(self, data, settle_s=1.5):
        """Starts chimora on data, lets the first scans run, checks that it answers, ends it
        with SIGTERM and returns the file it saved."""
        app = Chimora(self.rig, faketime=START)
        app.write_file(data)
        try:
            app.start(tray=False)
            self.assert_stays(app.alive, settle_s, what="chimora running its first scans")
            app.answers(timeout=ANSWER_S)
            self.assertEqual(app.terminate(timeout=ANSWER_S), 0)
        finally:
            # A program that no longer answers must not stand in the way of the next case.
            app.end()
        return app.file_bytes()

    def test_files_of_every_kind_of_damage(self):
        rnd = random.Random(6)
        utf8_broken = [future(b"caf\xc3"), future(b"\xff\xfe name", b"/music/\xe2\x98"),
                       future(b"\xed\xa0\x80 surrogate")]
        cases = {
            # Random bytes hold a CR every 256 bytes or so: records of unreadable dates, due
            # at once, fire one after the other.
            "binary garbage": (rnd.randbytes(64 << 10), None),
            "one line of 50 MB": (b"x" * BIG, b""),
            "a 50 MB alert text": (records([future(b"x" * BIG)]), records([future(b"x" * BIG)])),
            # Fires at once: its reminder shows it.
            "a 50 MB alert text, due": (records([(b"x" * BIG, PAST, b"8:00:00 AM", b"")]), b""),
            "10,000 records": (records(future(b"alert %d" % k) for k in range(10_000)),
                               records(future(b"alert %d" % k) for k in range(101))),
            "NUL bytes": (records([future(b"a\0b"), future(b"\0", b"\0/music")]) + b"\0\0\0",
                          records([future(b"a\0b"), future(b"\0", b"\0/music")])),
            # Not UTF-8: read as Windows-1252, the code page such files come from, every byte
            # one character, and saved as UTF-8 (the original is kept beside it).
            "invalid UTF-8": (records(utf8_broken), records([
                future("caf\u00c3".encode()),
                future("\u00ff\u00fe name".encode(), "/music/\u00e2\u02dc".encode()),
                future("\u00ed\u00a0\u20ac surrogate".encode())])),
        }
        for name, (data, saved) in cases.items():
            with self.subTest(name):
                after = self.run_with(data)
                # Whatever happened, what the program wrote is whole.
                parse(after)
                if saved is not None:
                    self.assertEqual(after, saved)

    def test_music_that_is_not_a_playable_local_file(self):
        server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), RequestLog)
        threading.Thread(target=server.serve_forever, daemon=True).start()
        self.addCleanup(server.server_close)
        self.addCleanup(server.shutdown)
        music = self.rig.dir / "music"
        music.mkdir()
        fifo = music / "pipe.mp3"
        os.mkfifo(fifo)
        not_audio = music / "notes.mp3"
        not_audio.write_bytes(random.Random(7).randbytes(100_000))
        paths = [str(music), str(fifo), f"http://127.0.0.1:{server.server_port}/song.mp3",
                 str(not_audio)]
        app = self.chimora(faketime=START)
        app.write_file([(f"music {k}".encode(), PAST, b"8:00:00 AM", path.encode())
                        for k, path in enumerate(paths)])
        app.start(tray=False)
        # Each is due: its reminder comes up, one after the other as each is closed.
        for k in range(len(paths)):
            window = self.wait_for(lambda: app.windows(REMINDER), timeout=ANSWER_S,
                                   what=f"reminder {k + 1} of {len(paths)}")[0]
            # No reader has the pipe open.
            with self.assertRaises(OSError) as no_reader:
                os.close(os.open(fifo, os.O_WRONLY | os.O_NONBLOCK))
            self.assertEqual(no_reader.exception.errno, errno.ENXIO)
            app.answers(timeout=ANSWER_S)
            app.close_reminder(window)
        self.assert_stays(lambda: not app.windows(REMINDER), 1, what="no further reminder")
        self.assertEqual(app.terminate(), 0)
        self.assertEqual(app.file_bytes(), b"")
        self.assertEqual(RequestLog.requests, [])


if __name__ == "__main__":
    unittest.main()
