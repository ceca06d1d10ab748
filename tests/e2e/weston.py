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

from desktop import Desktop, Failure, Image, Window, wait_for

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

VIEW = re.compile(r"View \d+ \(role (?P<role>[^,]*), PID (?P<pid>\d+), surface ID (?P<id>\d+), "
                  r"(?P<label>.*), 0x[0-9a-f]+\):")
TOPLEVEL = re.compile(r"top-level window '(?P<title>.*)' of (?P<app_id>\S+)$")
RECT = re.compile(r"\((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class Surface:
    """One mapped window as weston shows it at one moment: the whole surface (Qt draws the
    title bar and the border into it) and its opaque part, which is the window's own client
    area."""

    def __init__(self, role, sid, label, rect, opaque):
        self.role = role
        self.id = sid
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
            # A window shown anew gets no opaque region from Qt when it is the same as before:
            # its client area lies within Qt's frame.
            left, top, right, bottom = QT_FRAME
            x0, y0, x1, y1 = self.rect
            x0, y0, x1, y1 = x0 + left, y0 + top, x1 - right, y1 - bottom
        return x0, y0, x1 - x0, y1 - y0


class SurfaceWindow(Window):
    """A window by its surface, as the X desktop's Window is by its id: whatever is asked of it
    is read from weston's scene at that moment, so that its title and place may change."""

    def now(self):
        s = next((s for s in self.desktop.surfaces() if s.id == self.id), None)
        if s is None:
            raise Failure(f"the window of surface {self.id} is not shown")
        return s

    def title(self):
        s = next((s for s in self.desktop.surfaces() if s.id == self.id), None)
        return s.title if s else ""

    def client(self):
        return self.now().client()

    def grab(self, frame=False):
        """The client area (or with `frame` the whole surface, title bar included) as weston
        shows it on the screen."""
        if frame:
            x0, y0, x1, y1 = self.now().rect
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

    def expect_keyboard(self, timeout=10.0):
        """Waits until the window has the keyboard and is drawn in full."""
        wait_for(f"{self.title()!r} to take the keyboard", self.active, timeout)
        settle(self)

    def minimise_button(self):
        """Where the minimise button of the window's title bar (here Qt's) is on the screen."""
        _, y0, x1, _ = self.now().rect
        return x1 - 63, y0 + 15

    def maximise_button(self):
        """Where the maximise button is; None where the title bar offers none."""
        _, y0, x1, _ = self.now().rect
        return x1 - 40, y0 + 15

    def screenshot(self, path, frame=False):
        x0, y0, x1, y1 = self.now().rect
        self.desktop.run("import", "-window", "root", "-crop", f"{x1 - x0}x{y1 - y0}+{x0}+{y0}",
                         "+repage", f"png:{path}")


class WaylandDesktop(Desktop):
    """What the sessions ask of a desktop, as a Wayland compositor on the X desktop answers
    it, from its `surfaces(pid)`. Clients are started with only the Wayland display, so they
    cannot fall back to X."""

    window_manager = False  # the compositor's window is placed at the screen's corner as it asks
    protocol_log = False  # whether the client's output carries its protocol log for the desktop
    background = (0x40, 0x40, 0x40)  # a colour no window shows; None for a picture
    ids_reused = False  # whether a new surface may have the name of one just destroyed
    minimised_lost = False  # whether the desktop shows no way back to a minimised window
    window_class = SurfaceWindow

    def __init__(self, *args, **kwargs):
        super().__init__(*args, **kwargs)
        self.app_ids = set()  # of every window the sessions have found

    def key(self, *keys):
        """Presses each key or chord as a person does, holding it a moment. A pop-up menu
        that a key opens holds the keyboard only if the compositor has not yet seen the key
        go up (weston takes the latest key event as the one the grab must follow)."""
        for k in keys:
            self.run("xdotool", "keydown", k)
            time.sleep(0.15)
            self.run("xdotool", "keyup", k)

    def windows(self, pid):
        """The shown titled windows of a process, as {surface id: title}."""
        shown = [s for s in self.surfaces(pid) if s.title is not None]
        self.app_ids.update(s.app_id for s in shown if s.app_id)
        return {s.id: s.title for s in shown}

    def window(self, sid):
        return self.window_class(self, sid)

    def popups(self, pid):
        return [s.id for s in self.surfaces(pid) if s.role == "xdg_popup"]

    def describe(self, sid):
        return repr(next((s for s in self.surfaces() if s.id == sid), sid))

    def wait_for_menu(self, pid):
        """Waits for a menu of the process to drop down and be drawn: only then does the key
        for one of its items reach it."""
        sid = wait_for("the menu to drop down", lambda: next(iter(self.popups(pid)), None))
        settle(self.window(sid))


def sanitizer_env(env):
    """Under the sanitizers: Qt's Wayland plug-in and the EGL driver keep objects for the
    process's life, and only whole call stacks show where a leak was made (the fast unwinder
    stops in those libraries), so the suppressions can tell them from ours."""
    if "ASAN_OPTIONS" in env:
        env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        env["LSAN_OPTIONS"] = ":".join(filter(None, (env.get("LSAN_OPTIONS"), "print_suppressions=0")))
    return env


class Weston(WaylandDesktop):
    """The X desktop with weston's window covering it."""

    name = "weston"
    ids_reused = True
    minimised_lost = True  # its shell shows no task bar or window list; only Super+Tab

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

    def weston_log(self, tail=3000):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()[-tail:] if tail else f.read()
        except OSError:
            return ""

    def launch(self, argv, cwd=None, output=None, env=None):
        """Starts a Wayland client, with only the Wayland display."""
        env = sanitizer_env(dict(self.wayland_env, **(env or {})))
        return self.start_process(argv, env, cwd, output)

    def scene(self, check=True):
        r = subprocess.run(["weston-debug", "scene-graph"], env=self.wayland_env,
                           capture_output=True, text=True, timeout=10)
        if check and r.returncode != 0:
            raise Failure(f"weston-debug failed: {r.stderr.strip()}\n{self.weston_log()}")
        return r.stdout

    def surfaces(self, pid=None):
        """The mapped windows and pop-ups (of a process, or of all), topmost first."""
        found = []
        lines = self.scene().splitlines()
        for i, line in enumerate(lines):
            m = VIEW.search(line)
            if not m or not m.group("role").startswith("xdg_"):
                continue
            if pid is not None and int(m.group("pid")) != pid:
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
                found.append(Surface(m.group("role"), int(m.group("id")), m.group("label"), rect, opaque))
        return found


def settle(window, timeout=10.0):
    """Waits until two screenshots of the window agree: it has finished painting."""
    last = [None]

    def settled():
        now, last[0] = last[0], window.grab(frame=True).data
        return now == last[0]
    wait_for(f"{window.title()!r} to finish painting", settled, timeout, interval=0.1)
