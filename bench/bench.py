"""Chimora's benchmarks, side by side with the baseline (and the peer, when installed).

    /usr/bin/python3 bench/bench.py --build BUILD_DIR [--runs 11] [--firings 20] [--idle 40]

Runs everything on private desktops (tests/e2e/rig.py): the start-up, memory, idle and firing
figures on tint2, the peer comparison on xfce4-panel; then the in-process table operations.
Prints one table (Markdown) with the ratios to the baseline and the targets, and writes every
raw figure to BUILD_DIR/bench-results.json. It reports; it never fails on a missed target.
"""

import argparse
import json
import math
import os
import platform
import re
import shutil
import statistics
import subprocess
import sys
import threading
import time
from array import array
from datetime import datetime, timedelta
from pathlib import Path

HERE = Path(__file__).resolve().parent
TOP = HERE.parent
sys.path.insert(0, str(TOP / "tests" / "e2e"))
from rig import Rig, end_process  # noqa: E402

PEER = "/usr/bin/alarm-clock-applet"
RATE = 48000
# The Close button of the reminder window, from its layout in twips (15 to the pixel).
CLOSE_BUTTON = (120 + 89 // 2, 111 + 21 // 2)
FULL_TABLE = 101


def log(*args):
    print(*args, file=sys.stderr, flush=True)


# ---------------------------------------------------------------------------------------------
# Alert files


def alert_time_text(moment):
    hour = moment.hour % 12 or 12
    half = "AM" if moment.hour < 12 else "PM"
    return f"{hour}:{moment.minute:02d}:{moment.second:02d} {half}"


def write_alert_file(data_home, alerts):
    """alerts: (name, datetime, music path) each; written as Chimora writes them."""
    folder = Path(data_home) / "chimora"
    folder.mkdir(parents=True, exist_ok=True)
    lines = []
    for name, moment, music in alerts:
        lines += [name, moment.strftime("%m-%d-%Y"), alert_time_text(moment), music]
    (folder / "chimora.ini").write_bytes("".join(f"{v}\r\n" for v in lines).encode())


def far_alerts(count, music=""):
    """count alerts spread over the days from 200 days on: none comes due during a run."""
    start = datetime.now().replace(microsecond=0) + timedelta(days=200)
    return [(f"Far-ahead alert number {k}: renew the passport", start + timedelta(hours=7 * k),
             music) for k in range(count)]


# ---------------------------------------------------------------------------------------------
# Process figures


# Mappings left out of PSS and the private size: the rig's own font cache (see
# private_fontconfig), which a desktop shares among all its programs.
UNSHARED_HERE = "/fontconfig-cache/"


def smaps_rollup(pid):
    """Resident, proportional and private (unique) set size in kB, from /proc/PID/smaps_rollup
    for RSS and /proc/PID/smaps for the other two.

    PSS shares each page among the processes mapping it, so it drops while other programs on
    the machine map the same libraries; the private size does not depend on them. Both leave
    out the rig's private font cache, which every program here maps whole and alone."""
    rss = 0
    for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines()[1:]:
        name, _, rest = line.partition(":")
        if name.strip() == "Rss":
            rss = int(rest.split()[0])
    pss = uss = 0
    counted = True
    for line in Path(f"/proc/{pid}/smaps").read_text().splitlines():
        head = line.split(None, 5)
        if len(head) >= 5 and "-" in head[0] and not head[0].endswith(":"):
            counted = not (len(head) == 6 and UNSHARED_HERE in head[5])
        elif counted and head and head[0] in ("Pss:", "Private_Clean:", "Private_Dirty:"):
            if head[0] == "Pss:":
                pss += int(head[1])
            else:
                uss += int(head[1])
    return {"rss_kb": rss, "pss_kb": pss, "uss_kb": uss}


def children_of(pid):
    pids = []
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            pids += [int(p) for p in (task / "children").read_text().split()]
        except OSError:
            pass
    return pids


def cpu_counters(pid):
    """CPU time (ns) and times scheduled in, summed over the process's threads."""
    run_ns = slices = threads = 0
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            fields = (task / "schedstat").read_text().split()
        except OSError:
            continue  # ended meanwhile
        run_ns += int(fields[0])
        slices += int(fields[2])
        threads += 1
    return run_ns, slices, threads


def poll(predicate, until, interval=0.05):
    """predicate()'s first truthy value before the real time until, else None."""
    while True:
        value = predicate()
        if value or time.time() >= until:
            return value
        time.sleep(interval)


# ---------------------------------------------------------------------------------------------
# Watchers: X maps and reparents, StatusNotifierItem registrations, the null sink's sound


class Event:
    def __init__(self, line):
        parts = line.split(" ", 8)
        self.kind = parts[0]
        self.mono_ns, self.real_ns = int(parts[1]), int(parts[2])
        self.window, self.parent = int(parts[3], 16), int(parts[4], 16)
        self.pid, self.xembed = int(parts[5]), parts[6] == "1"
        self.cls = parts[7]
        self.title = parts[8] if len(parts) > 8 else ""


class LineWatcher:
    """Collects a child's output lines, each with the moment it was read."""

    def __init__(self, child):
        self.child = child
        self.lines = []
        self.cond = threading.Condition()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for raw in self.child.stdout:
            with self.cond:
                self.lines.append((time.monotonic_ns(), time.time_ns(), raw.decode().rstrip("\n")))
                self.cond.notify_all()

    def mark(self):
        with self.cond:
            return len(self.lines)

    def wait(self, match, since=0, timeout=20):
        """The first parsed item from line index since on for which match() is truthy."""
        deadline = time.monotonic() + timeout
        index = since
        with self.cond:
            while True:
                while index < len(self.lines):
                    found = match(self.lines[index], index)
                    index += 1
                    if found:
                        return found
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.cond.wait(left)


class XWatch(LineWatcher):
    def __init__(self, rig, binary):
        super().__init__(rig.spawn([str(binary)], stdout=subprocess.PIPE))
        ready = self.wait(lambda item, _: item[2].startswith("ready") and item[2], timeout=10)
        if not ready:
            raise RuntimeError("x_watch did not start")
        self.root = int(ready.split()[1], 16)

    def wait_event(self, match, since=0, timeout=20):
        def parse(item, _):
            if item[2].startswith("ready"):
                return None
            event = Event(item[2])
            return event if match(event) else None

        return self.wait(parse, since, timeout)

    def wait_docked(self, pid, since, timeout=20):
        """The map of pid's tray icon inside the tray (reparented away from the root)."""
        return self.wait_event(lambda e: e.kind == "map" and e.pid == pid and e.xembed and
                               e.parent != self.root, since, timeout)

    def wait_mapped(self, pid, title, since, timeout=20):
        return self.wait_event(lambda e: e.kind == "map" and e.pid == pid and e.title == title,
                               since, timeout)


class SniWatch(LineWatcher):
    """StatusNotifierItem registrations on the rig's bus, stamped as dbus-monitor saw them."""

    def __init__(self, rig):
        self.rig = rig
        super().__init__(rig.spawn(["dbus-monitor", "--session",
                                    "type='signal',interface='org.kde.StatusNotifierWatcher',"
                                    "member='StatusNotifierItemRegistered'"],
                                   stdout=subprocess.PIPE))
        time.sleep(0.5)

    def wait_registered(self, pid, since, timeout=20):
        def match(item, index):
            line = item[2]
            if "member=StatusNotifierItemRegistered" not in line:
                return None
            stamp = float(line.split("time=")[1].split()[0])
            # The item's name is on the next line.
            arg = self.wait(lambda nxt, _: nxt[2].strip().startswith("string") and nxt[2],
                            since=index + 1, timeout=5)
            service = arg.split('"')[1].split("/")[0]
            return stamp if self._pid_of(service) == pid else None

        return self.wait(match, since, timeout)

    def _pid_of(self, service):
        out = self.rig.run(["dbus-send", "--session", "--print-reply",
                            "--dest=org.freedesktop.DBus", "/",
                            "org.freedesktop.DBus.GetConnectionUnixProcessID",
                            f"string:{service}"], capture_output=True, text=True).stdout
        words = out.split()
        return int(words[-1]) if words and words[-1].isdigit() else None


class SoundClock:
    """Records the null sink's monitor and places every sample on the real clock.

    Each read's arrival time bounds the time of the samples it carried from above; the tightest
    bound over the whole recording fixes the clock of sample 0.
    """

    def __init__(self, rig):
        self.child = rig.spawn(["pacat", "-r", "-d", "rec.monitor", "--raw", "--format=s16le",
                                f"--rate={RATE}", "--channels=1", "--latency-msec=10"],
                               stdout=subprocess.PIPE)
        self.data = bytearray()
        self.start_ns = None
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        Rig.wait_for(lambda: len(self.data) > RATE, timeout=15, what="the null sink's recording")

    def _read(self):
        fd = self.child.stdout.fileno()
        while True:
            chunk = os.read(fd, 4096)
            now = time.time_ns()
            if not chunk:
                return
            with self.lock:
                self.data += chunk
                bound = now - (len(self.data) // 2) * 1_000_000_000 // RATE
                if self.start_ns is None or bound < self.start_ns:
                    self.start_ns = bound

    def stop(self):
        end_process(self.child, grace=5)

    def first_sound_ns(self, after_ns, within_s=1.9, threshold=0.01):
        """Real time of the first sample above threshold (of full scale) after after_ns."""
        with self.lock:
            samples = array("h", bytes(self.data[: len(self.data) // 2 * 2]))
            start = self.start_ns
        first = max(0, (after_ns - start) * RATE // 1_000_000_000)
        last = min(len(samples), first + int(within_s * RATE))
        limit = threshold * 32768
        for index in range(first, last):
            if abs(samples[index]) > limit:
                return start + index * 1_000_000_000 // RATE
        return None


# ---------------------------------------------------------------------------------------------
# The programs


class Programs:
    def __init__(self, build):
        self.chimora = build / "app" / "chimora"
        self.baseline = build / "bench" / "baseline" / "tray_baseline"
        self.firing_baseline = build / "bench" / "baseline" / "firing_baseline"
        self.x_watch = build / "bench" / "x_watch"
        self.table_bench = build / "bench" / "chimora_table_bench"


def private_fontconfig(rig):
    """The system's font configuration with a font cache of the rig's own, built once.

    The system cache in /var/cache/fontconfig is shared with every process on the machine; on a
    machine where programs also run under libfaketime as root (the end-to-end tests), each side
    finds the other's cache stale and rewrites it, and the first use of a font costs hundreds of
    milliseconds. A desktop's cache is valid, and so is this one."""
    conf = rig.dir / "fonts.conf"
    if not conf.exists():
        text = Path("/etc/fonts/fonts.conf").read_text()
        text = re.sub(r"[ \t]*<cachedir[^>]*>[^<]*</cachedir>\n?", "", text)
        text = text.replace('<include ignore_missing="yes">conf.d</include>',
                            '<include ignore_missing="yes">/etc/fonts/conf.d</include>')
        text = text.replace("</fontconfig>",
                            f"\t<cachedir>{rig.dir / 'fontconfig-cache'}</cachedir>\n</fontconfig>")
        conf.write_text(text)
        rig.run(["fc-cache"], env_extra={"FONTCONFIG_FILE": str(conf)}, check=True, timeout=300)
    return {"FONTCONFIG_FILE": str(conf)}


def case_env(rig, name):
    """A home of its own for one program run: alert file, autostart entry, settings. The cache
    folder is the rig's, shared by every run, as a desktop's is from one login to the next:
    a fresh one would have GStreamer rebuild its plugin registry at the first sound."""
    home = rig.dir / "cases" / name
    if home.exists():
        shutil.rmtree(home)
    for sub in ("config", "data"):
        (home / sub).mkdir(parents=True)
    return {"XDG_CONFIG_HOME": str(home / "config"), "XDG_DATA_HOME": str(home / "data"),
            "XDG_CACHE_HOME": rig.env()["XDG_CACHE_HOME"], **private_fontconfig(rig)}


def warm_up(rig, progs, music):
    """One sound through Qt's player before anything is measured: the plugin registry and the
    page cache are then as on a desktop that has played a sound before."""
    second = math.ceil(time.time()) + 2
    child, _, _ = launch(rig, [progs.firing_baseline, music, second], case_env(rig, "warm_up"))
    time.sleep(max(0.0, second + 2.5 - time.time()))
    end_process(child, grace=5)


def launch(rig, argv, env):
    """Starts argv; returns the child and the monotonic and real clocks just before exec."""
    mono, real = time.monotonic_ns(), time.time_ns()
    return rig.spawn([str(a) for a in argv], env_extra=env), mono, real


def summary(values):
    if not values:
        return None
    return {"median": statistics.median(values), "min": min(values), "max": max(values),
            "n": len(values), "all": values}


# ---------------------------------------------------------------------------------------------
# tint2: start to tray, memory, idle cost, firing delay


def start_to_tray_tint2(rig, xw, progs, runs):
    kinds = {
        "baseline": lambda: ([progs.baseline], None),
        "chimora_empty": lambda: ([progs.chimora], []),
        "chimora_full": lambda: ([progs.chimora], far_alerts(FULL_TABLE)),
    }
    times = {k: [] for k in kinds}
    order = list(kinds)
    # One home per program for all its runs, as on a desktop logged on to day after day.
    envs = {kind: case_env(rig, kind) for kind in kinds}
    for run in range(runs + 1):  # the first round warms the caches and is not counted
        for kind in order[run % 3:] + order[:run % 3]:
            argv, alerts = kinds[kind]()
            env = envs[kind]
            if alerts is not None:
                write_alert_file(env["XDG_DATA_HOME"], alerts)
            mark = xw.mark()
            child, mono, _ = launch(rig, argv, env)
            docked = xw.wait_docked(child.pid, mark)
            time.sleep(0.3)
            end_process(child, grace=5)
            time.sleep(0.2)
            if docked is None:
                log(f"  {kind}: no tray icon within 20 s")
                continue
            if run > 0:
                times[kind].append((docked.mono_ns - mono) / 1e6)
        log(f"  start-up round {run}/{runs}")
    return {k: summary(v) for k, v in times.items()}


def memory_and_idle(rig, xw, progs, rounds, idle_s, music):
    """Round 0 of each program measures memory at 5 s and CPU over idle_s after it; the other
    rounds measure memory at 5 s, then (Chimora) fire one reminder, close it and measure again."""
    out = {"chimora": {"idle": [], "during": [], "after": [], "cpu": None},
           "baseline": {"idle": [], "cpu": None}, "quiet_baseline": {"idle": [], "cpu": None}}
    for rnd in range(rounds):
        # The baseline without a timer only for the idle figure.
        for kind in ("chimora", "baseline", "quiet_baseline")[:3 if rnd == 0 else 2]:
            env = case_env(rig, kind)
            alerts = far_alerts(FULL_TABLE if rnd == 0 or kind == "baseline" else FULL_TABLE - 1)
            due = None
            if kind == "chimora":
                if rnd > 0:
                    due = datetime.fromtimestamp(math.ceil(time.time()) + 9)
                    alerts.append(("Memory check: the reminder plays its music", due, music))
                write_alert_file(env["XDG_DATA_HOME"], alerts)
                argv = [progs.chimora]
            elif kind == "baseline":
                argv = [progs.baseline]
            else:
                argv = [progs.baseline, "--no-timer"]
            mark = xw.mark()
            child, mono, _ = launch(rig, argv, env)
            if xw.wait_docked(child.pid, mark) is None:
                log(f"  {kind}: no tray icon")
            time.sleep(max(0.0, mono / 1e9 + 5 - time.monotonic()))
            out[kind]["idle"].append(smaps_rollup(child.pid))
            if rnd == 0:
                run0, slices0, _ = cpu_counters(child.pid)
                t0 = time.monotonic_ns()
                time.sleep(idle_s)
                run1, slices1, threads = cpu_counters(child.pid)
                wall = time.monotonic_ns() - t0
                out[kind]["cpu"] = {"cpu_percent": 100.0 * (run1 - run0) / wall,
                                    "wakeups_per_s": (slices1 - slices0) / (wall / 1e9),
                                    "seconds": wall / 1e9, "threads": threads}
            elif due is not None:
                mapped = xw.wait_mapped(child.pid, "Chimora reminder", mark, timeout=30)
                if mapped is None:
                    log("  the memory check's reminder did not show")
                else:
                    time.sleep(0.5)
                    during = smaps_rollup(child.pid)
                    # A player process of its own, if Chimora plays through one.
                    helpers = []
                    for pid in children_of(child.pid):
                        try:
                            helpers.append(smaps_rollup(pid))
                        except OSError:
                            pass  # ended meanwhile
                    during["helpers"] = {key: sum(h[key] for h in helpers) for key in during}
                    out[kind]["during"].append(during)
                    time.sleep(1.0)  # the music is 1 s long
                    rig.xdotool("mousemove", "--window", str(mapped.window),
                                *map(str, CLOSE_BUTTON), "click", "1")
                    time.sleep(2.0)
                    out[kind]["after"].append(smaps_rollup(child.pid))
            end_process(child, grace=5)
            time.sleep(0.3)
        log(f"  memory round {rnd + 1}/{rounds}")
    return out


def firing_delay(rig, xw, progs, firings, music):
    """Chimora and the firing baseline run together, their alerts interleaved two seconds apart;
    every reminder window is closed a little over a second after its second."""
    sound = SoundClock(rig)
    first = math.ceil(time.time()) + 10
    chimora_due = [first + 4 * k for k in range(firings)]
    baseline_due = [first + 2 + 4 * k for k in range(firings)]
    env = case_env(rig, "chimora_firing")
    alerts = far_alerts(FULL_TABLE - firings)
    alerts += [(f"Firing {k + 1}: stretch your legs", datetime.fromtimestamp(s), music)
               for k, s in enumerate(chimora_due)]
    write_alert_file(env["XDG_DATA_HOME"], alerts)
    mark = xw.mark()
    chimora, _, _ = launch(rig, [progs.chimora], env)
    base, _, _ = launch(rig, [progs.firing_baseline, music, *baseline_due],
                        case_env(rig, "baseline_firing"))
    xw.wait_docked(chimora.pid, mark)
    xw.wait_docked(base.pid, mark)
    results = {"chimora": [], "baseline": []}
    schedule = sorted([(s, "chimora") for s in chimora_due] + [(s, "baseline") for s in baseline_due])
    for second, kind in schedule:
        pid, title = ((chimora.pid, "Chimora reminder") if kind == "chimora"
                      else (base.pid, "baseline reminder"))
        timeout = second - time.time() + 5
        mapped = xw.wait_mapped(pid, title, mark, timeout=max(timeout, 1))
        entry = {"second": second, "map_ms": None, "sound_ms": None}
        if mapped is not None:
            mark = xw.mark()
            entry["map_ms"] = (mapped.real_ns - second * 1_000_000_000) / 1e6
            if kind == "chimora":
                # Closed once its music has played (it is 1 s long), before the next firing.
                onset = poll(lambda: sound.first_sound_ns(second * 1_000_000_000),
                             until=second + 1.9)
                end = onset / 1e9 + 1.1 if onset else second + 1.3
                time.sleep(max(0.0, min(end, second + 1.9) - time.time()))
                rig.xdotool("mousemove", "--window", str(mapped.window),
                            *map(str, CLOSE_BUTTON), "click", "1")
        results[kind].append(entry)
        log(f"  firing {kind} {second}: window {entry['map_ms']} ms")
    time.sleep(2)
    for kind, entries in results.items():
        for entry in entries:
            onset = sound.first_sound_ns(entry["second"] * 1_000_000_000)
            if onset is not None:
                entry["sound_ms"] = (onset - entry["second"] * 1_000_000_000) / 1e6
    sound.stop()
    end_process(chimora, grace=5)
    end_process(base, grace=5)
    return results


# ---------------------------------------------------------------------------------------------
# xfce4-panel: start to StatusNotifierItem and memory, with the peer


def peer_xfce(rig, progs, runs):
    sni = SniWatch(rig)
    kinds = {"chimora_full": [progs.chimora], "baseline": [progs.baseline]}
    if os.access(PEER, os.X_OK):
        kinds["peer"] = [PEER, "--hidden"]
    times = {k: [] for k in kinds}
    memory = {k: [] for k in kinds}
    order = list(kinds)
    envs = {kind: case_env(rig, kind) for kind in kinds}
    for run in range(runs + 1):
        for kind in order[run % len(order):] + order[:run % len(order)]:
            env = envs[kind]
            if kind == "chimora_full":
                write_alert_file(env["XDG_DATA_HOME"], far_alerts(FULL_TABLE))
            mark = sni.mark()
            child, mono, real = launch(rig, kinds[kind], env)
            stamp = sni.wait_registered(child.pid, mark)
            # Two of the rounds stay 5 s for the memory figure.
            if run in (1, 2):
                time.sleep(max(0.0, mono / 1e9 + 5 - time.monotonic()))
                memory[kind].append(smaps_rollup(child.pid))
            else:
                time.sleep(0.3)
            end_process(child, grace=5)
            time.sleep(0.3)
            if stamp is None:
                log(f"  {kind}: no StatusNotifierItem within 20 s")
            elif run > 0:
                times[kind].append(stamp * 1000 - real / 1e6)
        log(f"  xfce round {run}/{runs}")
    return {"start": {k: summary(v) for k, v in times.items()}, "memory": memory}


# ---------------------------------------------------------------------------------------------
# In-process


def table_ops(progs):
    out = subprocess.run([str(progs.table_bench), "--benchmark_format=json",
                          "--benchmark_repetitions=10", "--benchmark_min_time=0.2"],
                         env={**os.environ, "QT_QPA_PLATFORM": "offscreen"},
                         capture_output=True, text=True, check=True).stdout
    runs = {}
    for bench in json.loads(out)["benchmarks"]:
        if bench.get("run_type") != "iteration":
            continue
        ms = bench["real_time"] * {"ms": 1, "us": 1e-3, "ns": 1e-6}[bench["time_unit"]]
        runs.setdefault(bench["run_name"], []).append(ms)
    return {name: summary(values) for name, values in runs.items()}


# ---------------------------------------------------------------------------------------------
# The table


def machine():
    cpu = next((line.split(":", 1)[1].strip() for line in
                Path("/proc/cpuinfo").read_text().splitlines() if line.startswith("model name")),
               platform.processor())
    mem_kb = int(Path("/proc/meminfo").read_text().split()[1])
    os_name = next((line.split("=", 1)[1].strip('"') for line in
                    Path("/etc/os-release").read_text().splitlines()
                    if line.startswith("PRETTY_NAME=")), platform.system())
    qt = subprocess.run(["dpkg-query", "-W", "-f=${Version}", "libqt6core6"],
                        capture_output=True, text=True).stdout or "?"
    return (f"{cpu}, {os.cpu_count()} CPUs, {mem_kb / 1048576:.1f} GB RAM, {os_name}, "
            f"kernel {platform.release()}, Qt {qt}")


def fmt_ms(s, digits=0):
    if not s:
        return "n/a"
    return f"{s['median']:.{digits}f} ({s['min']:.{digits}f}–{s['max']:.{digits}f})"


def ratio(a, b):
    return f"{a / b:.2f}×" if a is not None and b else "—"


def mb(kb):
    return kb / 1024


def verdict(ok):
    return "yes" if ok else "**no**"


def render(results, args):
    rows = []

    def row(measure, chimora, baseline, rat, target, ok):
        rows.append(f"| {measure} | {chimora} | {baseline} | {rat} | {target} | "
                    f"{'—' if ok is None else verdict(ok)} |")

    st = results.get("start_tint2")
    if st:
        b = st["baseline"]
        for kind, label in (("chimora_empty", "empty file"), ("chimora_full", "101 alerts")):
            c = st[kind]
            ok = c and b and c["median"] <= 1.25 * b["median"]
            row(f"Start to tray icon docked in tint2, {label}: ms, median (min–max) of {c and c['n']}",
                fmt_ms(c), fmt_ms(b), ratio(c and c["median"], b and b["median"]),
                "median ≤ 1.25× baseline", ok)

    mem = results.get("memory")
    if mem:
        c_idle, b_idle = mem["chimora"]["idle"], mem["baseline"]["idle"]
        kinds = (("rss_kb", "RSS", 1.10), ("pss_kb", "PSS", 1.20), ("uss_kb", "Private (USS)", None))
        for key, label, bound in kinds:
            c = statistics.median(m[key] for m in c_idle)
            b = statistics.median(m[key] for m in b_idle)
            row(f"{label} 5 s after start, idle, 101 alerts: MB (median of {len(c_idle)})",
                f"{mb(c):.1f}", f"{mb(b):.1f}", ratio(c, b),
                f"≤ {bound:.2f}× baseline" if bound else "—", c <= bound * b if bound else None)
        pairs = list(zip(c_idle[1:], mem["chimora"]["after"]))
        for key, label, bound in kinds:
            targeted = bound is not None
            if not pairs:
                break
            during = mem["chimora"]["during"]
            playing = f"{mb(max(m[key] for m in during)):.1f}" if during else "n/a"
            helper = max((m["helpers"][key] for m in during), default=0)
            if helper:
                playing += f", and {mb(helper):.1f} in its player process"
            deltas = [after[key] - idle[key] for idle, after in pairs]
            worst = max(deltas)
            row(f"{label} 2 s after a reminder played its music and closed: MB, "
                f"Δ to the same run's idle (worst of {len(pairs)}; while playing {playing})",
                f"{mb(statistics.median(a[key] for _, a in pairs)):.1f} (Δ {mb(worst):+.1f})",
                f"{mb(statistics.median(m[key] for m in b_idle)):.1f} (idle)", "—",
                "Δ ≤ 10 MB" if targeted else "—", mb(worst) <= 10 if targeted else None)
        c_cpu, b_cpu = mem["chimora"]["cpu"], mem["baseline"]["cpu"]
        if c_cpu and b_cpu:
            row(f"CPU over {c_cpu['seconds']:.0f} s idle, 101 alerts far ahead: % of one core",
                f"{c_cpu['cpu_percent']:.4f}", f"{b_cpu['cpu_percent']:.4f}",
                ratio(c_cpu["cpu_percent"], b_cpu["cpu_percent"]), "< 0.05 %",
                c_cpu["cpu_percent"] < 0.05)
            q_cpu = mem.get("quiet_baseline", {}).get("cpu")
            if q_cpu:
                # Over 40 s, the length the target is set for, from the run's own length.
                c40, b40, q40 = (40 * x["wakeups_per_s"] for x in (c_cpu, b_cpu, q_cpu))
                row(f"Times scheduled in over 40 s idle, all threads, 101 alerts far ahead "
                    f"(baseline without a timer; with its 1 s timer {b40:.1f})",
                    f"{c40:.1f}", f"{q40:.1f}", "—",
                    "≤ 2, and ≤ baseline + 1 a minute",
                    c40 <= 2 and c40 <= q40 + 40 / 60)

    fire = results.get("firing")
    if fire:
        def figs(kind, key):
            return [e[key] for e in fire[kind] if e[key] is not None]

        for key, label, median_t, max_t in (("map_ms", "reminder window MapNotify", 20, 50),
                                            ("sound_ms", "first sound in the null sink", 150,
                                             None)):
            c, b = summary(figs("chimora", key)), summary(figs("baseline", key))
            ok = bool(c) and c["n"] == len(fire["chimora"]) and c["median"] <= median_t and (
                max_t is None or c["max"] <= max_t)
            target = f"median ≤ {median_t}" + (f", max ≤ {max_t}" if max_t else "")
            row(f"Start of the due second to {label}: ms, median (min–max) of "
                f"{c and c['n']}/{len(fire['chimora'])}",
                fmt_ms(c, 1), fmt_ms(b, 1), ratio(c and c["median"], b and b["median"]), target,
                ok)
        late = {k: sum(1 for e in fire[k] if e["map_ms"] is None or e["map_ms"] >= 1000)
                for k in fire}
        row("Alerts shown a second late or never", f"{late['chimora']}/{len(fire['chimora'])}",
            f"{late['baseline']}/{len(fire['baseline'])}", "—", "0", late["chimora"] == 0)

    ops = results.get("table_ops")
    if ops:
        floors = {"load_full_table": "floor_read_file", "save_full_table": "floor_replace_file"}
        labels = {"load_full_table": "Load of a full table, 10 KB texts (2 MB file)",
                  "save_full_table": "Save of a full table, 10 KB texts",
                  "delete_alert_refill": "Delete Alert refill (List1 cleared, 100 lines written)",
                  "delete_alert_button": "Delete Alert button (removal, refill and save)",
                  "scan_tick": "One scan tick over 101 alerts"}
        save = ops.get("save_full_table")
        # Each row's target: a text, and whether a median meets it.
        targets = {
            "load_full_table": ("< 5 ms", lambda m: m < 5),
            "save_full_table": ("≤ 1.2× floor",
                                lambda m: m <= 1.2 * ops["floor_replace_file"]["median"]),
            "delete_alert_refill": ("< 5 ms", lambda m: m < 5),
            "delete_alert_button": ("≤ 1.5× the save",
                                    lambda m: save is not None and m <= 1.5 * save["median"]),
            "scan_tick": ("≤ 0.05 ms", lambda m: m <= 0.05),
        }
        for name, label in labels.items():
            c = ops.get(name)
            if not c:
                continue
            f = ops.get(floors.get(name))
            target, met = targets[name]
            row(f"{label}: ms, median (min–max) of {c['n']} repetitions", fmt_ms(c, 3),
                f"{fmt_ms(f, 3)} (floor)" if f else "—",
                ratio(c["median"], f and f["median"]), target, met(c["median"]))
            synced = ops.get("floor_replace_synced_file")
            if name == "save_full_table" and synced:
                row("Save of a full table against the same replacement with its flush to disk "
                    "(fsync before the rename, as the save makes)", fmt_ms(c, 3),
                    f"{fmt_ms(synced, 3)} (floor with fsync)",
                    ratio(c["median"], synced["median"]), "—", None)

    lines = [f"Machine: {results['machine']}", "",
             "| Measure | Chimora | Baseline | Ratio | Target | Met |",
             "|---|---|---|---|---|---|", *rows]

    peer = results.get("peer")
    if peer:
        lines += ["", "Peer, with xfce4-panel as the tray host (StatusNotifierItem):", "",
                  "| Program | Start to item registered: ms, median (min–max) | Ratio to baseline "
                  "| RSS 5 s: MB | PSS 5 s: MB | Private 5 s: MB |", "|---|---|---|---|---|---|"]
        b = peer["start"].get("baseline")
        names = {"chimora_full": "Chimora, 101 alerts", "baseline": "baseline",
                 "peer": "alarm-clock-applet"}
        for kind, s in peer["start"].items():
            memory = peer["memory"].get(kind) or []
            sizes = " | ".join(f"{mb(statistics.median(m[key] for m in memory)):.1f}"
                               if memory else "n/a" for key in ("rss_kb", "pss_kb", "uss_kb"))
            lines.append(f"| {names[kind]} | {fmt_ms(s)} | "
                         f"{ratio(s and s['median'], b and b['median'])} | {sizes} |")
        if "peer" not in peer["start"]:
            lines += ["", "alarm-clock-applet is not installed: no peer figures."]
    elif args.peer and "peer" in args.only.split(","):
        lines += ["", "Peer: alarm-clock-applet is not installed; no peer figures."]
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", type=Path, required=True)
    parser.add_argument("--runs", type=int, default=11, help="start-up runs per program")
    parser.add_argument("--firings", type=int, default=20)
    parser.add_argument("--idle", type=float, default=40, help="seconds of idle CPU")
    parser.add_argument("--memory-rounds", type=int, default=5,
                        help="rounds of the memory figures (the first also measures CPU)")
    parser.add_argument("--only", default="start,memory,firing,peer,table",
                        help="comma-separated parts to run")
    parser.add_argument("--no-peer", dest="peer", action="store_false")
    args = parser.parse_args()
    progs = Programs(args.build.resolve())
    parts = set(args.only.split(","))
    results = {"machine": machine(), "when": datetime.now().isoformat(timespec="seconds")}

    work = Path(os.environ.get("TMPDIR", "/tmp"))
    music = work / f"chimora-bench-tone-{os.getpid()}.wav"
    # One second of 440 Hz at -3 dBFS in stereo, starting at full level: its onset is its first
    # sample. (Qt's FFmpeg backend plays a mono file 3 dB softer, by its mono-to-stereo mix.)
    subprocess.run(["sox", "-n", "-r", str(RATE), "-c", "2", "-b", "16", str(music),
                    "synth", "1.0", "sine", "440", "gain", "-3"], check=True)
    try:
        if parts & {"start", "memory", "firing"}:
            with Rig(tray="tint2") as rig:
                xw = XWatch(rig, progs.x_watch)
                warm_up(rig, progs, str(music))
                if "start" in parts:
                    log("start to tray (tint2)")
                    results["start_tint2"] = start_to_tray_tint2(rig, xw, progs, args.runs)
                if "memory" in parts:
                    log("memory and idle cost")
                    results["memory"] = memory_and_idle(rig, xw, progs, args.memory_rounds,
                                                        args.idle, str(music))
                if "firing" in parts:
                    log("firing delay")
                    results["firing"] = firing_delay(rig, xw, progs, args.firings, str(music))
        if "peer" in parts and args.peer:
            log("peer (xfce4-panel)")
            with Rig(tray="xfce") as rig:
                results["peer"] = peer_xfce(rig, progs, args.runs)
        if "table" in parts:
            log("table operations")
            results["table_ops"] = table_ops(progs)
    finally:
        music.unlink(missing_ok=True)

    (args.build / "bench-results.json").write_text(json.dumps(results, indent=1))
    print(render(results, args))


if __name__ == "__main__":
    main()
