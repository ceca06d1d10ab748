#!/usr/bin/env python3
"""The built qeva on X11 names its windows' class as its desktop entry's StartupWMClass says,
so that a desktop ties the running windows to the entry (its name and icon in a task bar).

    x11_identity.py QEVA DESKTOP-ENTRY OUTDIR"""

import re
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Failure
from runner import log
from session import Session
from sheet import DISCLAIMER


def startup_wm_class(entry):
    with open(entry, encoding="utf-8") as f:
        m = re.search(r"^StartupWMClass=(.+)$", f.read(), re.M)
    if not m:
        raise Failure(f"{entry} has no StartupWMClass")
    return m.group(1).strip()


def steps(desktop, args):
    wanted = startup_wm_class(args.entry)
    session = Session(desktop, args.qeva, args.outdir, None)
    disclaimer = session.window(DISCLAIMER)
    prop = desktop.run("xprop", "-id", str(disclaimer.id), "WM_CLASS")
    names = re.findall(r'"([^"]*)"', prop)
    # ICCCM: the instance name, then the class; shells match StartupWMClass to the class.
    if len(names) != 2 or names[1] != wanted:
        raise Failure(f"the disclaimer's {prop.strip()} does not match StartupWMClass={wanted}")
    log(f"WM_CLASS {names[0]!r}, {names[1]!r}")
    session.run_cancel()


if __name__ == "__main__":
    sys.exit(runner.main(steps, "x11 identity", arguments=("qeva", "entry", "outdir")))
