"""A throw-away Wayland desktop: weston, the reference compositor, with its X11 back end on the
X desktop of desktop.py. Weston shows its one output in an X window that covers the screen, so
the pointer and keys that xdotool sends there reach the Wayland clients, and a screenshot of the
X screen is the picture that weston composed. Weston's debug protocol tells which windows are mapped,
with their titles, app ids and places on the output."""

import os
import re
import shutil
import subprocess
import time

from desktop import Desktop, Failure, Image, px, wait_for

SOCKET = "qeva-wayland"

# No panel, no screen lock and no animations: windows show at once and stay shown. On
# Wayland a key repeats in the program itself, timed from the press it has read; on a loaded
# test machine the release can reach a busy program later than weston's usual 400 ms, and a
# key typed once would count as held. A second is longer than any typed key is held.
WESTON_INI = """\
[core]
idle-time=0
[shell]
panel-position=none
locking=false
animation=none
close-animation=none
startup-animation=none
focus-animation=none
background-color=0xff404040
[keyboard]
repeat-delay=1000
"""

# Qt's title bar and border around the client area, in pixels: left, top, right, bottom.
QT_FRAME = (3, 30, 3, 3)

VIEW = re.compile(r"View \d+ \(role (?P<role>[^,]*), PID (?P<pid>\d+), surface ID (?P<surface>\d+), (?P<label>.*), 0x[0-9a-f]+\):")
TOPLEVEL = re.compile(r"top-level window '(?P<title>.*)' of (?P<app_id>\S+)$")
RECT = re.compile(r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class Surface:
    """One mapped window as weston shows it: the whole surface (Qt draws the title bar and
    the border into it) and its opaque part, which is the window's own client area."""

    def __init__(self, desktop, role, label, rect, opaque, ident=None):
        self.desktop = desktop
        self.ident = ident  # the compositor's own name for the window: a new one when shown anew
        self.role = role
        m = TOPLEVEL.match(label)
        self.title, self.app_id = (m.group("title"), m.group("app_id")) if m else (None, None)
        self.rect = rect
        self.opaque = opaque

    def __repr__(self):
        return f"{self.role} {self.title!r} at {self.rect}"

    def client(self):
        if self.opaque:
            x0, y0, x1, y1 = self.opaque
        else:
            # Qt gives a window shown anew no opaque region when it is the same as before:
            # the client area is then within Qt's frame.
            left, top, right, bottom = QT_FRAME
            x0, y0, x1, y1 = self.rect
            x0, y0, x1, y1 = x0 + left, y0 + top, x1 - right, y1 - bottom
        return x0, y0, x1 - x0, y1 - y0

    def click(self, x, y, button=1):
        """Clicks at (x, y) pixels from the client area's top-left corner."""
        left, top, width, height = self.client()
        if not (0 <= x < width and 0 <= y < height):
            raise Failure(f"{x},{y} lies outside the {width}x{height} window {self.title!r}")
        self.desktop.point(left + x, top + y)
        self.desktop.run("xdotool", "click", str(button))

    def click_twips(self, left, top, width, height, dy=0, button=1):
        self.click(px(left) + px(width) // 2, dy + px(top) + px(height) // 2, button)

    def grab(self, frame=False):
        """The client area (or with `frame` the whole surface, title bar included) as weston
        shows it on the screen."""
        if frame:
            x0, y0, x1, y1 = self.rect
            left, top, width, height = x0, y0, x1 - x0, y1 - y0
        else:
            left, top, width, height = self.client()
        return Image(self.desktop.run_bytes(
            "import", "-window", "root", "-crop", f"{width}x{height}+{left}+{top}", "+repage",
            "-depth", "8", "ppm:-"))

    def active(self):
        """Whether the window has the keyboard, as a person sees it: Qt draws the buttons of
        its title bar black then, and grey otherwise. (Both the close and the minimise button
        are looked at, so that the pointer over one of them cannot pass for either.)"""
        img = self.grab(frame=True)
        buttons = (img.width - 26, img.width - 72)  # the close and minimise buttons' left edges
        return all(min(sum(p) for p in img.pixels(left, 6, 18, 18)) < 300 for left in buttons)

    def minimise_button(self):
        """Where the minimise button of Qt's title bar is on the screen; None where the title
        bar offers none."""
        _, y0, x1, _ = self.rect
        return x1 - 63, y0 + 15

    def maximise_button(self):
        _, y0, x1, _ = self.rect
        return x1 - 40, y0 + 15

    def screenshot(self, path):
        x0, y0, x1, y1 = self.rect
        self.desktop.run("import", "-window", "root", "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}",
                         "+repage", f"png:{path}")


class Weston(Desktop):
    """The X desktop with weston's window covering it; clients are started with only the
    Wayland display, so they cannot fall back to X."""

    window_manager = False  # weston's window is placed at the screen's corner as it asks
    name = "weston"
    protocol_log = False  # whether qeva's stderr carries its protocol log for the desktop
    background = (0x40, 0x40, 0x40)

    def start(self):
        super().start()
        for tool in ("weston", "weston-debug"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (./dev test installs it)")
        ini = os.path.join(self.home, "weston.ini")
        with open(ini, "w") as f:
            f.write(WESTON_INI)
        self.log = os.path.join(self.home, "weston.log")
        self.wayland_env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        self.wayland_env.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        width, height = (int(v) for v in self.size.split("x")[:2])
        compositor = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman",
             f"--width={width}", f"--height={height}", f"--socket={SOCKET}", "--debug",
             f"--config={ini}", f"--log={self.log}"],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.processes.append(compositor)

        def ready():
            if compositor.poll() is not None:
                raise Failure(f"weston ended at start-up:\n{self.weston_log()}")
            return "background for output" in self.scene(check=False)
        wait_for(lambda: f"weston to show its desktop; its log:\n{self.weston_log()}\n"
                 f"its scene:\n{self.scene(check=False)}", ready, timeout=20)
        # Weston's output covers the X screen, so output and screen coordinates agree.
        output = re.search(r"position: \(0, 0\) -> \((\d+), (\d+)\)", self.scene())
        if not output or (int(output.group(1)), int(output.group(2))) != (width, height):
            raise Failure(f"weston's output does not cover the {width}x{height} screen:\n{self.scene()}")
        # The keyboard goes to weston's X window.
        wid = re.search(r"x11 output \d+x\d+, window id (\d+)", self.weston_log(None))
        if not wid:
            raise Failure(f"weston did not say which X window it shows:\n{self.weston_log()}")
        self.run("xdotool", "windowfocus", "--sync", wid.group(1))
        # Weston's X back end moves its pointer by the X pointer's steps, from wherever it
        # was; at the screen's edges both stop, so a move to one corner and then to the
        # other brings the two together.
        self.point(0, 0)
        self.point(width - 1, height - 1)

    def key(self, *keys):
        """Presses each key or chord as a person does, holding it a moment. A pop-up menu
        that a key opens holds the keyboard only if the compositor has not yet seen the key
        go up (weston takes the latest key event as the one the grab must follow)."""
        for k in keys:
            self.run("xdotool", "keydown", k)
            time.sleep(0.15)
            self.run("xdotool", "keyup", k)

    def weston_log(self, tail=3000):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()[-tail:] if tail else f.read()
        except OSError:
            return ""

    def launch_wayland(self, argv, stderr_path, extra_env=None):
        env = sanitizer_env(dict(self.wayland_env, **(extra_env or {})))
        with open(stderr_path, "wb") as err:
            p = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=err,
                                 start_new_session=True)
        self.processes.append(p)
        return p

    def scene(self, check=True):
        r = subprocess.run(["weston-debug", "scene-graph"], env=self.wayland_env,
                           capture_output=True, text=True, timeout=10)
        if check and r.returncode != 0:
            raise Failure(f"weston-debug failed: {r.stderr.strip()}\n{self.weston_log()}")
        return r.stdout

    def surfaces(self, pid):
        """The mapped windows and pop-ups of a process, topmost first."""
        found = []
        lines = self.scene().splitlines()
        for i, line in enumerate(lines):
            m = VIEW.search(line)
            if not m or int(m.group("pid")) != pid or not m.group("role").startswith("xdg_"):
                continue
            rect = opaque = None
            for detail in lines[i + 1:i + 6]:
                if VIEW.search(detail):
                    break
                r = RECT.search(detail)
                if r and "position:" in detail:
                    rect = tuple(int(v) for v in r.groups())
                elif r and "[opaque:" in detail:
                    opaque = tuple(int(v) for v in r.groups())
            if rect:
                found.append(Surface(self, m.group("role"), m.group("label"), rect, opaque,
                                     m.group("surface")))
        return found


def sanitizer_env(env):
    """Under the sanitizers: Qt's Wayland plug-in and the EGL driver keep objects for the
    process's life, and only whole call stacks show where a leak was made (the fast unwinder
    stops in those libraries), so the suppressions can tell them from ours."""
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        env["LSAN_OPTIONS"] = ":".join(filter(None, (env.get("LSAN_OPTIONS"), "print_suppressions=0")))
    return env


def settle(surface, timeout=10.0):
    """Waits until two screenshots of the surface agree: it has finished painting."""
    last = [None]

    def settled():
        now, last[0] = last[0], surface.grab(frame=True).data
        return now == last[0]
    wait_for(f"{surface.title!r} to finish painting", settled, timeout, interval=0.1)
