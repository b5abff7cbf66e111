#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: the lesson player against a floor program of its size.

Runs both alternately under their own Xvfb, each RUNS times: launch to first paint and
resident memory 2 s after launch (medians and ratios); then once each under callgrind,
the instructions from start to first paint, which do not move with the machine's load,
split by window for the player.

    bench/startup.py BUILD_DIR [RUNS]
    bench/startup.py --idle SECONDS BUILD_DIR

With --idle it measures the cost of a lesson left open instead: the player with its
lesson window and Timer1 running, against the floor with two 100 ms timers that empty
the clipboard as the lesson's timers do, both started side by side and left alone for
SECONDS (30 is the figure to quote, 600 shows whether memory grows): the CPU time each
used and its resident memory at the start and at the end of that time.

BUILD_DIR is a build with -DVESNO_BUILD_BENCHMARKS=ON (a Release build for figures that
mean something). Needs xvfb and valgrind.
"""
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise SystemExit("no free X display")


def start_xvfb():
    n = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{n}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if os.path.exists(f"/tmp/.X11-unix/X{n}"):
            return xvfb, f":{n}"
        time.sleep(0.05)
    xvfb.kill()
    raise SystemExit("Xvfb did not start")


def resident_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def one_run(program, folder, env):
    start = time.time_ns()
    proc = subprocess.Popen([program], cwd=folder, env=env, stdout=subprocess.PIPE,
                            stderr=subprocess.DEVNULL, text=True)
    line = proc.stdout.readline()
    match = re.match(r"first_paint_ns=(\d+)", line)
    if not match:
        proc.kill()
        raise SystemExit(f"{program} reported no first paint")
    paint_ms = (int(match.group(1)) - start) / 1e6
    time.sleep(max(0.0, 2.0 - (time.time_ns() - start) / 1e9))
    rss = resident_kib(proc.pid)
    proc.send_signal(signal.SIGKILL)
    proc.wait()
    return paint_ms, rss / 1024.0


WINDOWS = ["Vesno::Form_Load", "Vesno_Dis::Vesno_Dis", "Vesno_Gra::Vesno_Gra",
           "Vesno_n::Vesno_n", "Vesno_Zad::Vesno_Zad", "Vesno_Glos::Vesno_Glos",
           "Vesno_n::Form_Load", "Vesno::Vesno"]


def instructions(program, folder, env, split):
    out = os.path.join(folder, "callgrind.out")
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}",
                    program, "--exit-at-first-paint"], cwd=folder, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    total = 0
    with open(out) as dump:
        for line in dump:
            if line.startswith("totals:") or line.startswith("summary:"):
                total = int(line.split()[1])
    parts = {}
    if split:
        annotated = subprocess.run(["callgrind_annotate", "--inclusive=yes", "--threshold=100", out],
                                   capture_output=True, text=True).stdout
        for line in annotated.splitlines():
            m = re.match(r"\s*([\d,]+)\s.*?\s(\S+)\(", line)
            if not m:
                continue
            name = m.group(2)
            for window in WINDOWS:
                if name.endswith(window) and window not in parts:
                    parts[window] = int(m.group(1).replace(",", ""))
    os.remove(out)
    return total, parts


def cpu_seconds(pid):
    # Nanoseconds on the CPU, summed over the process's threads; /proc/PID/stat counts in
    # clock ticks of 10 ms, too coarse for an idle program.
    total = 0
    for thread in os.listdir(f"/proc/{pid}/task"):
        with open(f"/proc/{pid}/task/{thread}/schedstat") as stat:
            total += int(stat.read().split()[0])
    return total / 1e9


def idle(build, seconds):
    vesno = os.path.join(build, "bench", "vesno_startup")
    floor = os.path.join(build, "bench", "startup_floor")
    settings = os.path.join(build, "vesno-settings")
    xvfb, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="vesno-idle-")
    procs = {}
    try:
        subprocess.run([settings, "write", "--preset", "open"], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        for name, program, args in (("floor", floor, ["--idle-timers"]), ("vesno", vesno, [])):
            procs[name] = subprocess.Popen([program] + args, cwd=folder, env=env,
                                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                           text=True)
        for proc in procs.values():
            proc.stdout.readline()
        time.sleep(2)
        start = {n: (cpu_seconds(p.pid), resident_kib(p.pid)) for n, p in procs.items()}
        time.sleep(seconds)
        end = {n: (cpu_seconds(p.pid), resident_kib(p.pid)) for n, p in procs.items()}
    finally:
        for proc in procs.values():
            proc.kill()
            proc.wait()
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)
    print(f"idle for {seconds} s{'':6}{'floor':>12}{'vesno':>12}")
    cpu = {n: end[n][0] - start[n][0] for n in procs}
    print(f"{'CPU time, s':22}{cpu['floor']:12.3f}{cpu['vesno']:12.3f}"
          f"   ratio {cpu['vesno'] / max(cpu['floor'], 0.01):.2f}")
    for n in procs:
        print(f"{n} resident: {start[n][1] / 1024:.1f} MiB at the start, "
              f"{end[n][1] / 1024:.1f} MiB after {seconds} s")


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "--idle":
        return idle(os.path.abspath(sys.argv[3]), int(sys.argv[2]))
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    vesno = os.path.join(build, "bench", "vesno_startup")
    floor = os.path.join(build, "bench", "startup_floor")
    settings = os.path.join(build, "vesno-settings")
    xvfb, display = start_xvfb()
    folder = tempfile.mkdtemp(prefix="vesno-startup-")
    try:
        subprocess.run([settings, "write", "--preset", "open"], cwd=folder, check=True,
                       stdout=subprocess.DEVNULL)
        env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        results = {"floor": [], "vesno": []}
        for _ in range(runs):
            results["floor"].append(one_run(floor, folder, env))
            results["vesno"].append(one_run(vesno, folder, env))
        med = {name: (statistics.median(r[0] for r in runs_),
                      statistics.median(r[1] for r in runs_)) for name, runs_ in results.items()}
        floor_ins, _ = instructions(floor, folder, env, False)
        vesno_ins, parts = instructions(vesno, folder, env, True)
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(folder, ignore_errors=True)

    print(f"{'':22}{'floor':>12}{'vesno':>12}{'ratio':>10}")
    print(f"{'first paint, ms':22}{med['floor'][0]:12.1f}{med['vesno'][0]:12.1f}"
          f"{med['vesno'][0] / med['floor'][0]:10.2f}")
    print(f"{'resident at 2 s, MiB':22}{med['floor'][1]:12.1f}{med['vesno'][1]:12.1f}"
          f"{med['vesno'][1] - med['floor'][1]:+10.1f}")
    print(f"{'instructions, M':22}{floor_ins / 1e6:12.1f}{vesno_ins / 1e6:12.1f}"
          f"{vesno_ins / floor_ins:10.2f}")
    print(f"(medians of {runs} alternating runs; instructions from start to first paint)")
    for window in WINDOWS:
        if window in parts:
            print(f"  {window:28}{parts[window] / 1e6:10.1f} M")


if __name__ == "__main__":
    main()
