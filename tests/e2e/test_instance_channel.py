"""The channel a later start uses to bring the running Chimora on screen, against another local
user: its socket lies only in a folder the user owns with mode 0700, a squatted fallback name
is refused, nobody else can reach it, it cannot be held or flooded, and a later start that gets
no answer says so.

Chimora runs as a scratch user where root's rights would hide what an ordinary user meets.
"""

import hashlib
import os
import shutil
import signal
import socket
import stat
import subprocess
import sys
import tempfile
import threading
import time
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from chimora_driver import MAIN, MESSAGE, SCRATCH_UIDS, ChimoraTest  # noqa: E402

# Serves on every name given, answers anything as a running Chimora would, and notes each
# connection in its log: what a squatting user runs.
SQUATTER = r"""
import os, socket, sys, threading
log = open(sys.argv[1], "a", buffering=1)
def serve(server):
    while True:
        peer, _ = server.accept()
        log.write("connection\n")
        peer.sendall(b"shown\n")
        peer.close()
for path in sys.argv[2:]:
    server = socket.socket(socket.AF_UNIX)
    server.bind(path)
    os.chmod(path, 0o777)
    server.listen(16)
    threading.Thread(target=serve, args=(server,), daemon=True).start()
log.write("ready\n")
threading.Event().wait()
"""


def server_name(data_home):
    """The socket's name for the alert file under data_home, as Chimora forms it."""
    path = f"{os.path.realpath(Path(data_home) / 'chimora')}/chimora.ini"
    return "chimora-" + hashlib.sha256(path.encode()).hexdigest()[:24]


def listening_sockets(pid):
    """Paths of the Unix sockets the process pid listens on."""
    inodes = set()
    for fd in Path(f"/proc/{pid}/fd").iterdir():
        try:
            target = os.readlink(fd)
        except FileNotFoundError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[8:-1])
    paths = []
    for line in Path("/proc/net/unix").read_text().splitlines()[1:]:
        fields = line.split()
        # Flags 00010000: listening.
        if len(fields) >= 8 and fields[6] in inodes and fields[3] == "00010000":
            paths.append(fields[7])
    return paths


def open_descriptors(pid):
    return len(os.listdir(f"/proc/{pid}/fd"))


class InstanceChannelTest(ChimoraTest):
    SHARED_RIG = True

    def shared_folder(self):
        """A fresh folder like /tmp: everyone may write, the sticky bit set."""
        folder = Path(tempfile.mkdtemp(prefix="chimora-shared-"))
        folder.chmod(0o1777)
        self.addCleanup(shutil.rmtree, folder, ignore_errors=True)
        return folder

    def socket_in_runtime_folder(self):
        """The instance socket in the rig's runtime folder, where Chimora keeps it."""
        run = Path(self.rig.env()["XDG_RUNTIME_DIR"])
        (path,) = self.wait_for(lambda: [str(p) for p in run.glob("chimora-*") if p.is_socket()],
                                what="the socket in the runtime folder")
        return path

    def later_start(self, app):
        """A second start of app's command, its output in a file of the rig."""
        log = self.rig.dir / "logs" / f"later-{time.monotonic_ns()}.log"
        with log.open("wb") as out:
            later = self.rig.spawn(app.command, env_extra=app.env_extra, stdout=out,
                                   stderr=subprocess.STDOUT)
        self.addCleanup(lambda: later.poll() is None and later.kill())
        return later, log

    def told_and_ended(self, app, later, log):
        """The later start shows a message, ends with 1 once it is dismissed, and says why on
        its output."""
        box = self.wait_for(lambda: app.windows(MESSAGE), timeout=30,
                            what="the message that the running one does not answer")[0]
        app.dismiss(box)
        self.assertEqual(later.wait(10), 1)
        self.assertIn("does not answer", log.read_text())

    def test_the_socket_is_only_ever_in_a_private_folder(self):
        """Without a runtime folder, Chimora makes a folder of its own in the temp folder; when
        another user has taken that name, it goes without a socket, says so, and a later start
        is told instead of being answered by the other user."""
        for squatted in (False, True):
            with self.subTest(squatted=squatted):
                shared = self.shared_folder()
                user = self.scratch_user(SCRATCH_UIDS[0])
                env = {"XDG_RUNTIME_DIR": "", "TMPDIR": str(shared)}
                app = self.chimora(user=user, env_extra=env)
                own = shared / f"chimora-{user.uid}"
                squat_log = shared / f"squat-{user.uid}.log"
                if squatted:
                    squatter = self.scratch_user(SCRATCH_UIDS[1])
                    # Every name Chimora might choose: its own folder, the one the toolkit
                    # falls back on, and the bare name in the shared folder itself.
                    names = [own, shared / f"runtime-{user.uid}", shared / "runtime-nobody"]
                    script = shared / "squatter.py"
                    script.write_text(SQUATTER)
                    script.chmod(0o644)
                    subprocess.run([*squatter.prefix, "sh", "-c",
                                    'for d; do mkdir -m 777 "$d"; done', "-", *map(str, names)],
                                   check=True)
                    name = server_name(user.env["XDG_DATA_HOME"])
                    sockets = [str(shared / name)] + [str(d / name) for d in names]
                    process = self.rig.spawn([*squatter.prefix, sys.executable, str(script),
                                              str(squat_log), *sockets])
                    self.addCleanup(lambda p=process: p.poll() is None and p.kill())
                    self.wait_for(lambda: squat_log.exists() and "ready" in squat_log.read_text(),
                                  what="the squatter to listen")
                app.start()
                pid = app.process.pid
                if squatted:
                    self.wait_for(lambda: "no instance socket" in app.log.read_text(),
                                  what="the warning that there is no socket")
                    self.assertEqual(listening_sockets(pid), [])
                    later, log = self.later_start(app)
                    self.told_and_ended(app, later, log)
                    self.assertNotIn("connection", squat_log.read_text())
                else:
                    (path,) = self.wait_for(lambda: listening_sockets(pid), what="the socket")
                    folder = Path(path).parent
                    self.assertEqual(folder, own)
                    info = folder.lstat()
                    self.assertEqual((info.st_uid, stat.S_IMODE(info.st_mode)), (user.uid, 0o700))
                    later, _ = self.later_start(app)
                    self.assertEqual(later.wait(30), 0)
                    self.wait_for(lambda: app.windows(MAIN), what="the main window")
                app.end()

    def test_another_user_cannot_reach_the_socket(self):
        app = self.chimora()
        app.start()
        path = self.socket_in_runtime_folder()
        other = self.scratch_user(SCRATCH_UIDS[1])
        probe = subprocess.run(
            [*other.prefix, sys.executable, "-c",
             "import socket, sys\n"
             "s = socket.socket(socket.AF_UNIX)\n"
             "try:\n    s.connect(sys.argv[1]); s.sendall(b'show\\n')\n"
             "except PermissionError:\n    sys.exit(3)\n", path],
            capture_output=True, text=True, timeout=20)
        self.assertEqual(probe.returncode, 3, probe.stderr)
        self.assert_stays(lambda: not app.windows(MAIN), 1.0, what="the main window stays hidden")

    def test_idle_and_surplus_connections_are_dropped(self):
        """Connections held open without a word cost the running one a few descriptors for a
        second at most, and it still answers afterwards."""
        app = self.chimora()
        app.start()
        pid = app.process.pid
        path = self.socket_in_runtime_folder()
        before = open_descriptors(pid)
        held = []
        for _ in range(200):
            client = socket.socket(socket.AF_UNIX)
            client.setblocking(False)
            try:
                client.connect(path)
            except BlockingIOError:
                client.close()
                continue
            held.append(client)
        most = before
        deadline = time.monotonic() + 5
        open_ends = held
        while open_ends and time.monotonic() < deadline:
            most = max(most, open_descriptors(pid))
            still = []
            for client in open_ends:
                try:
                    if client.recv(1) == b"":
                        client.close()
                        continue
                except BlockingIOError:
                    still.append(client)
                    continue
                except ConnectionResetError:
                    client.close()
                    continue
            open_ends = still
            time.sleep(0.05)
        for client in open_ends:
            client.close()
        self.assertEqual(len(open_ends), 0, "connections still held after 5 s")
        self.assertLess(most - before, 20)
        later, _ = self.later_start(app)
        self.assertEqual(later.wait(30), 0)
        self.wait_for(lambda: app.windows(MAIN), what="the main window")

    def test_a_holder_that_does_not_answer_is_reported_and_a_flood_is_not_read(self):
        """The running one stopped, and something else pouring bytes on its socket: a later
        start reads no more than an answer's worth, and tells the user."""
        app = self.chimora()
        app.start()
        pid = app.process.pid
        path = self.socket_in_runtime_folder()
        os.kill(pid, signal.SIGSTOP)
        self.addCleanup(os.kill, pid, signal.SIGCONT)
        os.unlink(path)
        flood = socket.socket(socket.AF_UNIX)
        flood.bind(path)
        flood.listen(16)
        self.addCleanup(flood.close)
        poured = []

        def pour():
            junk = b"x" * (1 << 20)
            while True:
                try:
                    peer, _ = flood.accept()
                except OSError:
                    return
                sent = 0
                try:
                    while sent < (256 << 20):
                        sent += peer.send(junk)
                except OSError:
                    pass
                poured.append(sent)
                peer.close()

        threading.Thread(target=pour, daemon=True).start()
        later, log = self.later_start(app)
        os.kill(pid, signal.SIGCONT)
        os.kill(pid, signal.SIGSTOP)
        self.told_and_ended(app, later, log)
        self.assertTrue(poured, "the later start never asked")
        self.assertLess(max(poured), 8 << 20, poured)


if __name__ == "__main__":
    unittest.main()
