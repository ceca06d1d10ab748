#!/usr/bin/env python3
"""The folders a test may reach are never a person's: with HOME and every XDG folder pointing at
a person's folders that hold files (recovery files among them), both the sessions' desktop and
the wrapper that every other test runs in give the programs a home and XDG folders of their
own, made afresh and removed afterwards, and the person's files come through untouched; and
with the person's printing set up (a scheduler, a default queue), both give the programs a print
scheduler of their own that none answers.

    private_folders.py WRAPPER"""

import os
import shutil
import stat
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True  # nothing is written into the source tree
from desktop import PRIVATE_FOLDERS, Desktop, Failure
from runner import check_private


def plant(person):
    """A person's folders, each holding a file of the program's; what they hold."""
    env = {}
    for name, below in PRIVATE_FOLDERS.items():
        env[name] = os.path.join(person, name.lower())
        os.makedirs(os.path.join(env[name], "qeva"))
        with open(os.path.join(env[name], "qeva", "recovery-1.qev"), "wb") as f:
            f.write(b"3\r\n1\r\n2\r\n" + b"0\r\n" * 68)
    # And the person's printing: a scheduler, CUPS's folder and a default queue.
    env.update(CUPS_SERVER=os.path.join(person, "cups.sock"), CUPS_SERVERROOT=person,
               PRINTER="persons-printer", LPDEST="persons-printer")
    return env, snapshot(person)


def snapshot(root):
    found = {}
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            with open(path, "rb") as f:
                found[path] = f.read()
    return found


def check(env, person, made):
    """`env` puts every folder and CUPS's scheduler within `made`, none at the person's, and
    the folders exist (the runtime folder its owner's alone); it names no default queue."""
    if made.startswith(person):
        raise Failure(f"the home is the person's {made}")
    for name in [*PRIVATE_FOLDERS, "CUPS_SERVER", "CUPS_SERVERROOT"]:
        value = env.get(name, "")
        if not (os.path.realpath(value) + os.sep).startswith(os.path.realpath(made) + os.sep):
            raise Failure(f"{name} is {value!r}, not within {made}")
        if name in PRIVATE_FOLDERS and not os.path.isdir(value):
            raise Failure(f"{name} ({value}) is not made")
    for name in ("PRINTER", "LPDEST"):
        if name in env:
            raise Failure(f"{name} names the person's {env[name]!r}")
    mode = stat.S_IMODE(os.stat(env["XDG_RUNTIME_DIR"]).st_mode)
    if mode != 0o700:
        raise Failure(f"the runtime folder has mode {mode:o}, not 700")


INSIDE_PASSED = 7  # neither a pass nor a failure of the wrapper itself


def inside(person):
    """Under the wrapper: the folders are its own; says which home it made."""
    try:
        check(os.environ, person, os.environ["HOME"])
    except Failure as failure:
        print(failure, file=sys.stderr)
        return 1
    print(os.environ["HOME"])
    return INSIDE_PASSED


def main():
    if sys.argv[1] == "--inside":
        return inside(sys.argv[2])
    wrapper = os.path.abspath(sys.argv[1])
    person = tempfile.mkdtemp(prefix="qeva-person-")
    try:
        env, before = plant(person)
        os.environ.update(env)

        desktop = Desktop()
        try:
            check_private(desktop)
            check(desktop.env, person, desktop.home)
        finally:
            desktop.stop()
        if os.path.exists(desktop.home):
            raise Failure(f"the desktop's home {desktop.home} is left behind")

        # The wrapper: the command (this script again) sees folders of its own, and they go
        # when it ends; the wrapper's exit status is the command's.
        out = subprocess.run([wrapper, sys.executable, __file__, "--inside", person],
                             capture_output=True, text=True)
        if out.returncode != INSIDE_PASSED:
            raise Failure(f"under the wrapper (exit status {out.returncode}): {out.stderr.strip()}")
        made = out.stdout.strip()
        if os.path.exists(made):
            raise Failure(f"the wrapper left its folders behind in {made}")

        if snapshot(person) != before:
            raise Failure("the person's own files changed")
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(person, ignore_errors=True)
    print("private folders: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
