#!/usr/bin/env python3
"""The built qeva on X11 names its windows' class as its desktop entry's StartupWMClass says,
so that a desktop ties the running windows to the entry (its name and icon in a task bar).

    x11_identity.py QEVA DESKTOP-ENTRY OUTDIR"""

import os
import re
import signal
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
from desktop import Desktop, Failure
from session import Session


def startup_wm_class(entry):
    with open(entry, encoding="utf-8") as f:
        m = re.search(r"^StartupWMClass=(.+)$", f.read(), re.M)
    if not m:
        raise Failure(f"{entry} has no StartupWMClass")
    return m.group(1).strip()


def main():
    qeva, entry, outdir = (os.path.abspath(a) for a in sys.argv[1:4])
    os.makedirs(outdir, exist_ok=True)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))
    wanted = startup_wm_class(entry)
    with Desktop() as desktop:
        session = Session(desktop, qeva, outdir, None)
        try:
            disclaimer = session.window("QEVA Calculator Disclaimer")
            prop = desktop.run("xprop", "-id", str(disclaimer.id), "WM_CLASS")
            names = re.findall(r'"([^"]*)"', prop)
            # ICCCM: the instance name, then the class; shells match StartupWMClass to the class.
            if len(names) != 2 or names[1] != wanted:
                raise Failure(f"the disclaimer's {prop.strip()} does not match StartupWMClass={wanted}")
            session.run_cancel()
        except Failure as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print(f"x11 identity: passed (WM_CLASS {names[0]!r}, {names[1]!r})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
