"""What every real-window session shares around its own steps: the command line (the built
program and an output folder first), an output folder cleared of an earlier run's files, a
desktop that goes down on every way out (also when ctest ends a session that runs too long),
the log with the seconds since the start, and on a failure a picture of the whole screen
(failure.png) and one line on stderr.

    sys.exit(runner.main(steps, "name", ...))

The exit status is 0 when the session passed, 1 when it failed and 77 (which ctest counts as
skipped) when it cannot run here."""

import argparse
import os
import signal
import sys
import time

from desktop import PRIVATE_FOLDERS, Desktop, Failure

SKIP = 77
START = time.monotonic()


def log(text):
    print(f"[{time.monotonic() - START:6.2f}] {text}", flush=True)


class Skip(Exception):
    """The session cannot run on this machine; the message says why."""


def check_private(desktop):
    """Every folder a program on the desktop may keep a person's things in lies within the
    desktop's own throw-away home."""
    home = os.path.realpath(desktop.home)
    for name in PRIVATE_FOLDERS:
        value = desktop.env.get(name)
        if not value or not (os.path.realpath(value) + os.sep).startswith(home + os.sep):
            raise Failure(f"{name} is {value!r}, outside the session's own home {home}")


def main(steps, name, arguments=("qeva", "outdir"), scenarios=None, options=None,
         clean=(".png", ".qev", ".txt"), desktop=lambda args: Desktop()):
    """Runs `steps(desktop, args)` on the desktop that `desktop(args)` makes. `arguments` are
    the positional ones, every one a path (made absolute); `scenarios` adds --scenario, whose
    first choice is the default; `options(parser)` may add more. Files in the output folder
    ending in one of `clean` are removed before the session starts."""
    parser = argparse.ArgumentParser(description=sys.modules["__main__"].__doc__,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    for a in arguments:
        parser.add_argument(a)
    if scenarios:
        parser.add_argument("--scenario", choices=scenarios, default=scenarios[0])
    if options:
        options(parser)
    args = parser.parse_args()
    for a in arguments:
        setattr(args, a, os.path.abspath(getattr(args, a)))
    os.makedirs(args.outdir, exist_ok=True)
    for old in os.listdir(args.outdir):
        if old.endswith(clean) or old == "failure.png":
            os.remove(os.path.join(args.outdir, old))
    what = f"{name} {args.scenario}" if scenarios else name

    # ctest ends a session that runs too long with SIGTERM: the desktop still goes down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    try:
        with desktop(args) as d:
            try:
                check_private(d)
                steps(d, args)
            except Failure:
                # The screen as it was when things went wrong.
                try:
                    d.run("import", "-window", "root", os.path.join(args.outdir, "failure.png"))
                except Failure:
                    pass
                raise
    except Skip as skip:
        print(f"skipped: {skip}", file=sys.stderr)
        return SKIP
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"{what}: passed; what it met is in {args.outdir}")
    return 0
