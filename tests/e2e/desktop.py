"""A throw-away X desktop (Xvfb, with openbox or with no window manager at all) and the means to
use a program on it as a person would: finding its windows by their titles, clicking at places
within them, typing at a person's pace, and taking screenshots. Every process started here is
ended again in every exit path."""

import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

from sheet import px

# Where a program may keep things of a person's: each is set to a folder of the desktop's own.
PRIVATE_FOLDERS = {"HOME": "", "XDG_DATA_HOME": ".local/share", "XDG_CONFIG_HOME": ".config",
                   "XDG_CACHE_HOME": ".cache", "XDG_STATE_HOME": ".local/state",
                   "XDG_RUNTIME_DIR": "runtime"}


def private_folders(home):
    """HOME and every XDG folder within `home`, made there (the runtime folder only its
    owner's, as the XDG rules want it)."""
    folders = {}
    for name, below in PRIVATE_FOLDERS.items():
        folders[name] = os.path.join(home, below) if below else home
        os.makedirs(folders[name], mode=0o700, exist_ok=True)
    return folders


def no_printers(home):
    """What CUPS (and Qt's printing through it) reads, within `home`: the scheduler, a socket
    that nothing listens on, and the folder of client.conf and lpoptions, empty. PRINTER and
    LPDEST, which name a default queue, are to be left out."""
    folder = os.path.join(home, "cups")
    os.makedirs(folder, mode=0o700, exist_ok=True)
    return {"CUPS_SERVER": os.path.join(folder, "no-scheduler"), "CUPS_SERVERROOT": folder}


# Longer than the double-click time of the desktops the sessions run on (Qt's is 400 ms).
DOUBLE_CLICK_TIME = 0.6


class Failure(Exception):
    pass


def wait_for(what, probe, timeout=10.0, interval=0.05):
    """Polls `probe` until it returns something truthy, which is returned. `what` describes
    the wait; a callable is asked only on time-out, to tell how things stood then."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:g} s waiting for {what() if callable(what) else what}")
        time.sleep(interval)


class Image:
    """An RGB picture read from a binary PPM."""

    def __init__(self, ppm):
        m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+(\d+)\s", ppm)
        if not m or m.group(3) != b"255":
            raise Failure("unreadable screenshot")
        self.width, self.height = int(m.group(1)), int(m.group(2))
        self.data = ppm[m.end():]

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise Failure(f"pixel {x},{y} lies outside the {self.width}x{self.height} window")
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def pixels(self, left, top, width, height):
        for y in range(top, top + height):
            for x in range(left, left + width):
                yield self.pixel(x, y)


class Window:
    def __init__(self, desktop, wid):
        self.desktop = desktop
        self.id = wid
        self.found_as = None  # the title it was found by

    def title(self):
        return self.desktop.run("xdotool", "getwindowname", str(self.id), check=False).strip()

    def client(self):
        """The client area on the screen: (left, top, width, height). xwininfo's absolute
        position is the client area's own, without the window manager's frame."""
        info = self.desktop.run("xwininfo", "-id", str(self.id))
        field = {k: int(v) for k, v in re.findall(r"(Absolute upper-left [XY]|Width|Height):\s+(-?\d+)", info)}
        return (field["Absolute upper-left X"], field["Absolute upper-left Y"],
                field["Width"], field["Height"])

    def click(self, x, y, button=1, times=1):
        """Clicks at (x, y) pixels from the client area's top-left corner; `times` 2 is a
        double click, as quick as a person's."""
        left, top, width, height = self.client()
        if not (0 <= x < width and 0 <= y < height):
            raise Failure(f"{x},{y} lies outside the {width}x{height} window {self.title()!r}")
        # Two clicks on one spot within the double-click time are a double click. A person who
        # means two clicks makes them further apart: they read what the first one brought.
        spot = (left + x, top + y)
        last_spot, last_time = self.desktop.last_click
        wait = DOUBLE_CLICK_TIME - (time.monotonic() - last_time)
        if spot == last_spot and wait > 0:
            time.sleep(wait)
        self.desktop.point(*spot)
        self.desktop.run("xdotool", "click", "--repeat", str(times), "--delay", "120", str(button))
        self.desktop.last_click = (spot, time.monotonic())

    def click_twips(self, left, top, width, height, dy=0, button=1, times=1):
        """Clicks the middle of a control given by its design place; `dy` pixels are added
        for what the window puts above its stated client area (a menu bar)."""
        self.click(px(left) + px(width) // 2, dy + px(top) + px(height) // 2, button, times)

    def grab(self):
        return Image(self.desktop.run_bytes("import", "-window", str(self.id), "-depth", "8", "ppm:-"))

    def screenshot(self, path, frame=False):
        args = ["import"] + (["-frame"] if frame else []) + ["-window", str(self.id), f"png:{path}"]
        self.desktop.run(*args)

    def expect_keyboard(self, timeout=10.0):
        """Waits until the window has the keyboard, as the program must see to itself: nobody
        asks the window manager (there may be none) and nothing is clicked."""
        def focused():
            return self.desktop.focused()
        wait_for(lambda: f"{self.title()!r} to have the keyboard (the focus is on {focused()})",
                 lambda: focused() == self.id, timeout)


class Desktop:
    window_manager = True  # openbox; a desktop of one full-screen window needs none

    def __init__(self, width=1280, height=1024, window_manager=None):
        self.size = f"{width}x{height}x24"
        if window_manager is not None:  # False: a bare X screen, as kiosks and remote desktops have
            self.window_manager = window_manager
        self.processes = []
        self.last_click = (None, 0.0)  # where and when the last click was made
        self.at_stop = []  # called once every process has ended, before the home goes
        self.home = tempfile.mkdtemp(prefix="qeva-e2e-home-")
        os.chmod(self.home, 0o700)
        self.env = dict(os.environ)
        for k in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "SESSION_MANAGER",
                  "PRINTER", "LPDEST"):
            self.env.pop(k, None)
        # Nothing the programs do may reach the files or the printers of the person running
        # the tests.
        self.env.update(private_folders(self.home))
        self.env.update(no_printers(self.home))
        self.env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")

    def __enter__(self):
        try:
            self.start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def start(self):
        tools = ("Xvfb", "xdotool", "xwininfo", "xprop", "import", "dbus-daemon") + (("openbox",) if self.window_manager else ())
        for tool in tools:
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (./dev test installs it)")
        self.start_session_bus()
        # Xvfb picks a free display itself and tells us which.
        read_end, write_end = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
                                 "-nolisten", "tcp", "-noreset"],
                                pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL, env=self.env, start_new_session=True)
        self.processes.append(xvfb)
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or xvfb.poll() is not None:
                raise Failure("Xvfb did not start")
            chunk = os.read(read_end, 16)
            if not chunk:
                raise Failure("Xvfb did not report its display")
            number += chunk
        os.close(read_end)
        self.env["DISPLAY"] = ":" + number.decode().strip()

        if not self.window_manager:
            return
        wm = subprocess.Popen(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL, env=self.env, start_new_session=True)
        self.processes.append(wm)
        wait_for("openbox to manage the screen", lambda: re.search(
            r"window id # 0x", self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)))

    def start_session_bus(self):
        """A D-Bus session of the desktop's own, as every desktop has, so that nothing reaches
        the person's. Qt (6.5 on) asks the session bus for the desktop portal at start; with no
        bus the question is never answered and Qt keeps it to the end, where the leak checker
        reports it. The tests' own clients (pyatspi) use this bus too."""
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                               env=self.env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                               start_new_session=True, text=True)
        self.processes.append(bus)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("dbus-daemon did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = os.environ["DBUS_SESSION_BUS_ADDRESS"] = address

    def launch(self, argv, cwd=None, output=None, env=None):
        """Starts a program on the desktop, with `env` added to the desktop's environment; its
        output and errors go to the file `output`, or else to a pipe."""
        return self.start_process(argv, dict(self.env, **(env or {})), cwd, output)

    def start_process(self, argv, env, cwd, output):
        if output:
            with open(output, "wb") as out:
                p = subprocess.Popen(argv, env=env, cwd=cwd, stdout=out, stderr=subprocess.STDOUT,
                                     start_new_session=True)
        else:
            p = subprocess.Popen(argv, env=env, cwd=cwd, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(p)
        return p

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                try:
                    os.killpg(p.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
                try:
                    p.wait(timeout=5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()
        self.processes.clear()
        while self.at_stop:
            self.at_stop.pop()()
        shutil.rmtree(self.home, ignore_errors=True)

    def run(self, *argv, check=True):
        r = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=30)
        if check and r.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {r.stderr.strip()}")
        return r.stdout

    def run_bytes(self, *argv):
        r = subprocess.run(argv, env=self.env, capture_output=True, timeout=30)
        if r.returncode != 0:
            raise Failure(f"{' '.join(argv)} failed: {r.stderr.decode(errors='replace').strip()}")
        return r.stdout

    def window_ids(self, pid):
        """Every visible top-level window of a process, pop-up menus included."""
        return [int(i) for i in self.run("xdotool", "search", "--onlyvisible", "--pid", str(pid),
                                         check=False).split()]

    def windows(self, pid):
        """The visible titled windows of a process, as {id: title}."""
        found = {}
        for i in map(str, self.window_ids(pid)):
            title = self.run("xdotool", "getwindowname", i, check=False).strip()
            # Qt's helper windows are 1x1 and unnamed or named after the program.
            if title:
                found[int(i)] = title
        return found

    def window(self, wid):
        return Window(self, wid)

    def describe(self, wid):
        return self.run("xwininfo", "-id", str(wid), check=False).split("geometry")[-1].strip()

    def wait_for_menu(self, pid):
        """Waits for a menu of the process to drop down."""
        wait_for("the menu to drop down", lambda: self.popups(pid))

    def popups(self, pid):
        """The visible pop-up windows of a process (menus, completion lists, tool tips): those
        that bypass the window manager. Qt's 1x1 helper windows do not count."""
        found = []
        for i in self.window_ids(pid):
            info = self.run("xwininfo", "-id", str(i), check=False)
            size = re.findall(r"(Width|Height):\s+(\d+)", info)
            if "Override Redirect State: yes" in info and all(int(v) > 1 for _, v in size):
                found.append(i)
        return found

    def focused(self):
        """The window that has the X input focus; with or without a window manager."""
        out = self.run("xdotool", "getwindowfocus", "-f", check=False).strip()
        return int(out) if out.isdigit() else None

    def point(self, x, y):
        # (mousemove --sync waits for a motion event, which never comes when the pointer is
        # there already.)
        self.run("xdotool", "mousemove", str(x), str(y))
        wait_for(f"the pointer to reach {x},{y}", lambda: self.run(
            "xdotool", "getmouselocation").startswith(f"x:{x} y:{y} "))

    def key(self, *keys):
        self.run("xdotool", "key", "--clearmodifiers", "--delay", "130", *keys)

    def type(self, text):
        """Types at a person's pace, which gives a completion list time to come up."""
        self.run("xdotool", "type", "--delay", "130", "--", text)
