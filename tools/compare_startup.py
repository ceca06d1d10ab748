#!/usr/bin/env python3
"""qeva's start-up against two yardsticks, side by side: a bare Qt window of the disclaimer's
size (one label, one button), and the disclaimer's content as a plain Qt window in layouts (the
same title and paragraph word-wrapped, the picture, the three buttons), as a newcomer writes it.

    tools/compare_startup.py [BUILD-DIR] [--runs N] [--lang LANG] [--no-callgrind] [--keep DIR]

The programs run on one virtual X screen (Xvfb) with openbox and a session bus, in turn, N
times each (21 at least): the wall time from the start to the end of the first paint and the
peak resident memory up to then, as each program reads them at that moment, as medians and as
ratios against each yardstick. Then each runs once under callgrind for the instructions to the
first paint. --lang sets LANGUAGE/LANG for all, so the translated program can be measured too
(the yardsticks stay English) (the locale must be installed: `locale -a`). BUILD-DIR (default
build/release-bench) is configured as a Release build with the benchmarks and built first. Needs
Xvfb, openbox, dbus-daemon and valgrind.
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start_desktop(runtime):
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    display = ":" + number.decode().strip()
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=runtime,
               HOME=runtime, XDG_CONFIG_HOME=os.path.join(runtime, "config"),
               XDG_DATA_HOME=os.path.join(runtime, "data"),
               XDG_CACHE_HOME=os.path.join(runtime, "cache"),
               XDG_STATE_HOME=os.path.join(runtime, "state"))
    env.pop("WAYLAND_DISPLAY", None)
    bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                          "--print-pid=1"], env=env, capture_output=True, text=True, check=True)
    address, pid = bus.stdout.split()[:2]
    env["DBUS_SESSION_BUS_ADDRESS"] = address
    wm = subprocess.Popen(["openbox"], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL)
    time.sleep(1.0)
    return env, [xvfb, wm], int(pid)


def one_start(program, env):
    begin = time.monotonic_ns()
    process = subprocess.Popen([program], env=env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    said = process.stdout.read()
    os.wait4(process.pid, 0)
    # The time and the peak up to the first paint, as the program itself read them there.
    m = re.search(r"first paint at (\d+) ns, peak memory (\d+) KiB", said)
    if not m:
        raise SystemExit(f"{program} did not reach its first paint")
    return (int(m.group(1)) - begin) / 1e9, int(m.group(2))


def instructions(program, env, folder):
    # The counts are dumped when the first paint is reached; the first dump holds the
    # instructions up to it, without those of closing the window and ending the process.
    out = os.path.join(folder, os.path.basename(program) + ".callgrind")
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out,
                    "--dump-before=firstPaintReached", program],
                   env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    with open(out + ".1") as f:
        for line in f:
            m = re.match(r"(?:summary|totals): (\d+)", line)
            if m:
                return int(m.group(1))
    raise SystemExit("no callgrind total for " + program)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/release-bench")
    parser.add_argument("--runs", type=int, default=41, help="starts of each (21 at least)")
    parser.add_argument("--lang")
    parser.add_argument("--no-callgrind", action="store_true")
    parser.add_argument("--keep", metavar="DIR", help="keep the callgrind files in DIR")
    args = parser.parse_args()
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    subprocess.run(["cmake", "-S", source, "-B", args.build, "-G", "Ninja",
                    "-DCMAKE_BUILD_TYPE=Release", "-DQEVA_BUILD_TESTS=OFF", "-DQEVA_BUILD_BENCH=ON"],
                   check=True, stdout=subprocess.DEVNULL)
    subprocess.run(["cmake", "--build", args.build, "--target", "qeva_startup_probe",
                    "qeva_bare_label", "qeva_plain_disclaimer"], check=True, stdout=subprocess.DEVNULL)
    probe = os.path.join(args.build, "bin", "qeva_startup_probe")
    yardsticks = [os.path.join(args.build, "bin", name)
                  for name in ("qeva_bare_label", "qeva_plain_disclaimer")]
    programs = [probe] + yardsticks
    runtime = tempfile.mkdtemp(prefix="qeva-startup-")
    os.chmod(runtime, 0o700)
    env, processes, bus = start_desktop(runtime)
    if args.lang:
        env.update(LANGUAGE=args.lang.split(".")[0].split("_")[0] + ":" + "en",
                   LANG=args.lang, LC_ALL=args.lang)
    try:
        for program in programs:  # warm the caches
            for _ in range(3):
                one_start(program, env)
        times = {program: [] for program in programs}
        peaks = {program: [] for program in programs}
        for _ in range(max(args.runs, 21)):
            for program in programs:
                elapsed, peak = one_start(program, env)
                times[program].append(elapsed * 1000)
                peaks[program].append(peak)
        for program in programs:
            print(f"{os.path.basename(program)}: first paint {statistics.median(times[program]):.1f} ms"
                  f" (median of {len(times[program])}), peak {statistics.median(peaks[program]) / 1024:.2f} MB")
        for yardstick in yardsticks:
            wall = statistics.median(times[probe]) / statistics.median(times[yardstick])
            memory = statistics.median(peaks[probe]) / statistics.median(peaks[yardstick])
            print(f"against {os.path.basename(yardstick)}: wall time ratio {wall:.3f},"
                  f" peak memory ratio {memory:.3f}")
        if not args.no_callgrind:
            folder = args.keep or runtime
            os.makedirs(folder, exist_ok=True)
            qeva = instructions(probe, env, folder)
            for yardstick in yardsticks:
                other = instructions(yardstick, env, folder)
                print(f"instructions {qeva / 1e6:.1f} M against {os.path.basename(yardstick)}'s"
                      f" {other / 1e6:.1f} M: ratio {qeva / other:.3f}")
    finally:
        for p in processes:
            p.terminate()
            p.wait()
        os.kill(bus, 15)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
