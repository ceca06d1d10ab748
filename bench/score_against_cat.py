#!/usr/bin/env python3
"""qeva --score against cat on the same answer files: wall time and peak memory.

    bench/score_against_cat.py QEVA [--files N] [--runs N]

Makes N answer files (1000 by default) in a folder of its own, then runs `cat FILES` and
`qeva --score FILES` in turn, each --runs times (21 by default), with their output thrown
away, and prints the medians and their ratios. The peak resident memory is each process's
own, as GNU time (package time) reads it: a process started straight from Python would count
Python's own memory, which its child has until the exec. English, as a person with an English
desktop scores: LANG=C.UTF-8.
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def one_run(command, env):
    begin = time.monotonic_ns()
    status = subprocess.run(command, env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL).returncode
    elapsed = (time.monotonic_ns() - begin) / 1e6
    if status != 0:
        raise SystemExit(f"{command[0]} failed")
    return elapsed


def peak(command, env, folder):
    """The peak memory in KiB, as GNU time reports it."""
    out = os.path.join(folder, "peak")
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out] + command, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    with open(out) as f:
        return int(f.read().split()[-1])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("qeva")
    parser.add_argument("--files", type=int, default=1000)
    parser.add_argument("--runs", type=int, default=21)
    args = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="qeva-score-")
    try:
        files = []
        for n in range(args.files):
            answers = [str(1 + (n * 7 + i * 3) % 2) for i in range(70)]
            path = os.path.join(folder, f"sheet{n:04}.qev")
            with open(path, "wb") as f:
                f.write(("\r\n".join([str(1 + n % 70)] + answers) + "\r\n").encode())
            files.append(path)
        env = dict(os.environ, LANG="C.UTF-8", LC_ALL="", LANGUAGE="")
        commands = {"cat": ["cat"] + files, "qeva --score": [args.qeva, "--score"] + files}
        times = {name: [] for name in commands}
        peaks = {name: [] for name in commands}
        for _ in range(3):  # warm the caches
            for command in commands.values():
                one_run(command, env)
        for _ in range(args.runs):
            for name, command in commands.items():
                times[name].append(one_run(command, env))
                peaks[name].append(peak(command, env, folder))
        for name in commands:
            print(f"{name}: {statistics.median(times[name]):.2f} ms,"
                  f" peak {statistics.median(peaks[name]) / 1024:.2f} MB"
                  f" (medians of {args.runs}, {args.files} files)")
        ratio = statistics.median(times["qeva --score"]) / statistics.median(times["cat"])
        print(f"time ratio {ratio:.3f}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
