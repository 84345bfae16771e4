#!/usr/bin/env python3
"""The program's frame intervals and its frame-rate figure, on X11 and under two Wayland
compositors, side by side in one run.

    python3 bench/frames.py BUILD_FOLDER [SECONDS] [ROUNDS]

Each round runs the fountain for SECONDS (20 unless given) once its count has levelled off (the
first 10 s are left out) on a bare Xvfb (X11), under Weston and under GNOME's mutter (Wayland,
each nested on an Xvfb of its own, as the tests start them), one after another. Each frame is
timed where the program hands it over: on X11 at glXSwapBuffers (a small library preloaded into
the program logs each call), on Wayland at the commit of the window's surface (libwayland's own
log, WAYLAND_DEBUG). Prints per desktop and round the frames a second, the mean, median, p99 and
largest interval in ms, and the range of the figure the overlay shows over the window, worked
out from the intervals by the program's rule (a 0.1-weighted step towards 1/interval, from 0 at
the start).
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

SWAP_LOG = r"""
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
typedef void (*Swap)(void*, unsigned long);
void glXSwapBuffers(void* display, unsigned long drawable) {
    static Swap real;
    static FILE* log;
    if (!real) real = (Swap)dlsym(RTLD_NEXT, "glXSwapBuffers");
    if (!log) log = fopen(getenv("FOUNTAIN_SWAP_LOG"), "w");
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    fprintf(log, "%.3f\n", now.tv_sec * 1e3 + now.tv_nsec / 1e6);
    fflush(log);
    real(display, drawable);
}
"""

COMMIT = re.compile(r"^\[ *([0-9.]+)\]  -> wl_surface[@#]([0-9]+)\.commit\(\)")


def start_desktop(folder, desktop):
    subprocess.run([os.path.join(ROOT, "tests/xvfb.sh"), "start", folder] + ([desktop] if desktop else []),
                   check=True, stdout=subprocess.DEVNULL)
    def read(name):
        with open(os.path.join(folder, name)) as f:
            return f.read().strip()
    env = dict(os.environ, DISPLAY=":" + read("display"))
    env.pop("WAYLAND_DISPLAY", None)
    if desktop:
        env.update(WAYLAND_DISPLAY=read("wayland-display"), XDG_RUNTIME_DIR=read("runtime-dir"),
                   LIBGL_ALWAYS_SOFTWARE="1", WAYLAND_DEBUG="1", FOUNTAIN_WINDOW_SYSTEM="wayland")
    else:
        env.update(FOUNTAIN_WINDOW_SYSTEM="x11")
    return env


def swap_times(build, work, desktop, seconds):
    folder = os.path.join(work, desktop or "x11")
    env = start_desktop(folder, desktop)
    log = os.path.join(work, "swaps")
    errors = open(os.path.join(work, "errors"), "w")
    if not desktop:
        env.update(LD_PRELOAD=os.path.join(work, "swaplog.so"), FOUNTAIN_SWAP_LOG=log)
    program = subprocess.Popen([os.path.join(build, "fountain")], env=env, stdout=subprocess.DEVNULL,
                               stderr=errors)
    time.sleep(10 + seconds)
    program.kill()
    program.wait()
    errors.close()
    subprocess.run([os.path.join(ROOT, "tests/xvfb.sh"), "stop", folder], check=True)
    if not desktop:
        with open(log) as f:
            times = [float(line) for line in f if line.strip()]
    else:
        commits = {}
        with open(os.path.join(work, "errors"), errors="replace") as f:
            for line in f:
                match = COMMIT.match(line)
                if match:
                    commits.setdefault(match.group(2), []).append(float(match.group(1)))
        times = max(commits.values(), key=len)  # the window's surface commits every frame
    start = times[0]
    return [t - start for t in times]


def summary(times, seconds):
    # The figure from the first frame on, by the program's rule; then the measured window.
    figure, shown = 0.0, []
    for before, after in zip(times, times[1:]):
        interval = (after - before) / 1000
        if interval > 0.00001:
            figure = 0.9 * figure + 0.1 * (1 / interval)
        if after >= 10000:
            shown.append(figure)
    window = [t for t in times if 10000 <= t <= 10000 + seconds * 1000]
    intervals = sorted(b - a for a, b in zip(window, window[1:]))
    p99 = intervals[min(len(intervals) - 1, int(0.99 * len(intervals)))]
    return (f"{len(window) / seconds:5.1f} frames/s, intervals mean {statistics.mean(intervals):6.1f} "
            f"median {statistics.median(intervals):6.1f} p99 {p99:6.1f} max {intervals[-1]:6.1f} ms, "
            f"figure {min(shown):.1f} to {max(shown):.1f}")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    build = os.path.abspath(sys.argv[1])
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    rounds = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    work = tempfile.mkdtemp(prefix="fountain-frames-")
    with open(os.path.join(work, "swaplog.c"), "w") as f:
        f.write(SWAP_LOG)
    subprocess.run(["cc", "-shared", "-fPIC", "-O2", "-o", os.path.join(work, "swaplog.so"),
                    os.path.join(work, "swaplog.c"), "-ldl"], check=True)
    print(f"load average {os.getloadavg()[0]:.2f} at the start")
    for round_ in range(1, rounds + 1):
        for desktop in ["", "weston", "mutter-wayland"]:
            times = swap_times(build, work, desktop, seconds)
            print(f"round {round_} {desktop or 'x11':15} {summary(times, seconds)}", flush=True)
    print(f"load average {os.getloadavg()[0]:.2f} at the end")
    return 0


if __name__ == "__main__":
    sys.exit(main())
