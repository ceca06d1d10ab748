#!/usr/bin/env python3
"""`./dev run` as a person uses it: without a display it must say what to do and fail; on a
display (an Xvfb screen of this machine) it must show the disclaimer within a minute, and is
then ended.

    check_dev_run.py [--root ROOT] CHECKOUT

With --root, ./dev runs in that root folder (chroot) as root, with a login's bare environment,
and CHECKOUT is the path inside it. The first run may install packages and build; the second
finds both done. Needs Xvfb and xdotool on this machine."""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TITLE = "QEVA Calculator Disclaimer"
SHOW_LIMIT = 60  # seconds from the start of `./dev run`, with nothing left to build
FIRST_LIMIT = 60 * 60  # installing what is missing and building, on a fresh machine


class Failure(Exception):
    pass


def command(root, checkout, env):
    if root is None:
        return ["./dev", "run"], checkout, env
    login = ["/usr/bin/env", "-i", "HOME=/root",
             "PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin",
             "TERM=" + os.environ.get("TERM", "dumb")]
    login += [f"{k}={v}" for k, v in env.items() if k in ("DISPLAY",)]
    return ["chroot", root, *login, "/bin/bash", "-c", f"cd {checkout} && exec ./dev run"], "/", None


def host_environment(home):
    """This machine's environment without a display, and with folders of its own."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
           and not k.startswith("XDG_")}
    env["HOME"] = home
    for name, sub in (("DATA", "data"), ("CONFIG", "config"), ("CACHE", "cache"),
                      ("STATE", "state"), ("RUNTIME", "runtime")):
        os.makedirs(os.path.join(home, sub), mode=0o700, exist_ok=True)
        env[f"XDG_{name}_HOME" if name != "RUNTIME" else "XDG_RUNTIME_DIR"] = os.path.join(home, sub)
    return env


def without_display(root, checkout, env):
    args, cwd, run_env = command(root, checkout, env)
    started = time.monotonic()
    try:
        r = subprocess.run(args, cwd=cwd, env=run_env, stdout=None, stderr=subprocess.PIPE,
                           timeout=FIRST_LIMIT)
    except subprocess.TimeoutExpired:
        raise Failure(f"./dev run without a display did not end within {FIRST_LIMIT} s")
    err = r.stderr.decode(errors="replace")
    sys.stderr.write(err)
    print(f"check_dev_run: without a display, ./dev run ended with {r.returncode} after "
          f"{time.monotonic() - started:.0f} s")
    if r.returncode == 0:
        raise Failure("./dev run without a display ended with 0")
    last = err.strip().splitlines()[-1] if err.strip() else ""
    for needed in ("No display is available", "xvfb-run ./dev run", "xvfb", "xauth"):
        if needed not in last:
            raise Failure(f"./dev run without a display does not say {needed!r}: {last!r}")


def start_xvfb(runtime):
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=open(os.path.join(runtime, "xvfb.log"), "w"))
    os.close(write)
    number = b""
    deadline = time.monotonic() + 30
    while not number.endswith(b"\n") and time.monotonic() < deadline:
        chunk = os.read(read, 16)
        if not chunk:
            break
        number += chunk
    os.close(read)
    if not number.strip():
        xvfb.kill()
        raise Failure("Xvfb did not start")
    return xvfb, ":" + number.decode().strip()


def shown_windows(display, pid):
    r = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid),
                        "--name", f"^{TITLE}$"], env={**os.environ, "DISPLAY": display},
                       capture_output=True, text=True)
    return r.stdout.split()


def with_display(root, checkout, env, runtime):
    xvfb, display = start_xvfb(runtime)
    program = None
    try:
        args, cwd, run_env = command(root, checkout, {**env, "DISPLAY": display})
        if run_env is not None:
            run_env = {**run_env, "DISPLAY": display}
        started = time.monotonic()
        program = subprocess.Popen(args, cwd=cwd, env=run_env)
        # ./dev ends in exec, so this process becomes qeva itself and owns the window.
        while time.monotonic() - started < SHOW_LIMIT:
            if program.poll() is not None:
                raise Failure(f"./dev run ended with {program.returncode} before the disclaimer showed")
            if shown_windows(display, program.pid):
                break
            time.sleep(0.25)
        else:
            raise Failure(f"no window \"{TITLE}\" of ./dev run showed within {SHOW_LIMIT} s")
        print(f"check_dev_run: on {display}, ./dev run showed \"{TITLE}\" after "
              f"{time.monotonic() - started:.1f} s")
    finally:
        if program is not None and program.poll() is None:
            program.send_signal(signal.SIGTERM)
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
                program.wait()
        xvfb.terminate()
        xvfb.wait()


def main():
    args = sys.argv[1:]
    root = None
    if args[:1] == ["--root"]:
        root, args = args[1], args[2:]
    checkout = os.path.abspath(args[0]) if root is None else args[0]
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            print(f"check_dev_run: {tool} is needed", file=sys.stderr)
            return 1
    runtime = tempfile.mkdtemp(prefix="qeva-dev-run-")
    try:
        env = host_environment(runtime) if root is None else {}
        without_display(root, checkout, env)
        with_display(root, checkout, env, runtime)
    except Failure as failure:
        print(f"check_dev_run: FAILED: {failure}", file=sys.stderr)
        return 1
    finally:
        shutil.rmtree(runtime, ignore_errors=True)
    print("check_dev_run: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
