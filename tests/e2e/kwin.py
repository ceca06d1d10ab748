"""A throw-away KDE Plasma desktop: kwin, Plasma's compositor, in an X window that covers the
screen of desktop.py, in a D-Bus session of its own. KWin draws the windows' title bars itself
(Breeze, through the xdg-decoration protocol), and tells where each window is, with its title,
app id and state, to a script loaded through its D-Bus scripting interface.

kwin_wayland is installed with a file capability (to raise its scheduling priority); a process
in a container that may not grant it cannot even start the binary, so a copy of it runs, which
has none."""

import json
import os
import re
import shutil
import subprocess
import time

from desktop import Failure, wait_for
from mutter import LogReader
from weston import Surface, SurfaceWindow, WaylandDesktop, sanitizer_env

SOCKET = "qeva-kwin"

# No animations, and no focus-stealing prevention to get in the way of a window just shown.
KDEGLOBALS = """\
[KDE]
AnimationDurationFactor=0
"""
KWINRC = """\
[Windows]
FocusStealingPreventionLevel=0
[Compositing]
AnimationSpeed=0
"""

LIST_SCRIPT = """\
// KWin 6 renamed clientList().
var windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
var out = [];
for (var i = windows.length - 1; i >= 0; i--) {
    var w = windows[i];
    var f = w.frameGeometry, b = w.bufferGeometry;
    out.push({id: w.internalId.toString(), pid: w.pid, title: w.caption, app_id: w.desktopFileName,
              frame: [f.x, f.y, f.width, f.height], buffer: [b.x, b.y, b.width, b.height],
              popup: w.popupWindow, minimized: w.minimized, active: w.active,
              maximizable: w.maximizable, minimizable: w.minimizable});
}
print("QEVA-LIST %(tag)s " + JSON.stringify(out));
"""
LISTED = re.compile(r"QEVA-LIST (\S+) (.*)$")


def surface(info):
    """A window as KWin's script saw it: its frame (KWin's title bar included) and its buffer,
    which is the client area, since Qt draws no frame of its own here."""
    # KWin 6 gives its geometry in logical pixels that may fall between two of the screen's.
    x, y, w, h = (round(v) for v in info["frame"])
    bx, by, bw, bh = (round(v) for v in info["buffer"])
    role = "xdg_popup" if info["popup"] else "xdg_toplevel"
    label = "pop-up" if info["popup"] else f"top-level window '{info['title']}' of {info['app_id']}"
    found = Surface(role, info["id"], label, (x, y, x + w, y + h), (bx, by, bx + bw, by + bh))
    found.info = info
    return found


class KWinWindow(SurfaceWindow):
    def active(self):
        """Whether KWin has given the window the keyboard, as its title bar shows a person."""
        return bool(self.now().info["active"])

    def minimise_button(self):
        _, y0, x1, _ = self.now().rect
        return x1 - 51, y0 + 17

    def maximise_button(self):
        return None  # Breeze leaves it out where the window may not be maximised

    def maximisable(self):
        return self.now().info["maximizable"]


class KWin(WaylandDesktop):
    name = "kwin"
    window_class = KWinWindow
    protocol_log = False
    background = (0, 0, 0)

    def start(self):
        super().start()
        for tool in ("kwin_wayland", "dbus-daemon", "gdbus"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (./dev test installs it)")
        config = self.env["XDG_CONFIG_HOME"]
        os.makedirs(config, exist_ok=True)
        for name, text in (("kdeglobals", KDEGLOBALS), ("kwinrc", KWINRC)):
            with open(os.path.join(config, name), "w") as f:
                f.write(text)
        binary = os.path.join(self.home, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), binary)  # a copy carries no file capability
        width, height = (int(v) for v in self.size.split("x")[:2])
        self.log = os.path.join(self.home, "kwin.log")
        with open(self.log, "wb") as log:
            compositor = subprocess.Popen(
                [binary, "--x11-display", self.env["DISPLAY"], "--socket", SOCKET,
                 "--width", str(width), "--height", str(height)],
                env=self.env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(compositor)
        self.wayland_env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        self.wayland_env.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        self.kwin_log = LogReader(self.log)
        self.listings = 0

        def ready():
            if compositor.poll() is not None:
                raise Failure(f"kwin ended at start-up:\n{self.compositor_log()}")
            return os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)) and self.kwin_window()
        wid = wait_for(lambda: f"kwin to show its desktop; its log:\n{self.compositor_log()}", ready, 30)
        wait_for(lambda: f"kwin's scripting interface; its log:\n{self.compositor_log()}",
                 lambda: self.listing(check=False) is not None, 30, interval=0.5)
        geometry = self.run("xwininfo", "-id", wid)
        if f"Width: {width}" not in geometry or f"Height: {height}" not in geometry:
            raise Failure(f"kwin's window does not cover the {width}x{height} screen:\n{geometry}")
        self.run("xdotool", "windowfocus", "--sync", wid)

    def kwin_window(self):
        # KWin 5 names its window by its socket; KWin 6 tells how to grab the input instead.
        m = re.search(rf'^\s*(0x[0-9a-f]+) "KDE Wayland Compositor (?:\({SOCKET}\)|- )',
                      self.run("xwininfo", "-root", "-tree", check=False), re.M)
        return str(int(m.group(1), 16)) if m else None

    def compositor_log(self, tail=3000):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()[-tail:]
        except OSError:
            return ""

    def gdbus(self, method, *args, check=True):
        r = subprocess.run(["gdbus", "call", "--session", "--dest", "org.kde.KWin",
                            "--object-path", "/Scripting", "--method",
                            f"org.kde.kwin.Scripting.{method}", *args],
                           env=self.env, capture_output=True, text=True, timeout=10)
        if check and r.returncode != 0:
            raise Failure(f"kwin's scripting interface refused {method}: {r.stderr.strip()}")
        return r.returncode == 0

    def listing(self, check=True):
        """Every window KWin manages, topmost first, as its script reports them."""
        self.listings += 1
        tag = f"{os.getpid()}-{self.listings}"
        script = os.path.join(self.home, f"list-{tag}.js")
        with open(script, "w") as f:
            f.write(LIST_SCRIPT % {"tag": tag})
        try:
            if not self.gdbus("loadScript", script, f"qeva-{tag}", check=check):
                return None
            self.gdbus("start", check=check)
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline:
                for line in self.kwin_log.lines():
                    m = LISTED.search(line)
                    if m and m.group(1) == tag:
                        return json.loads(m.group(2))
                time.sleep(0.02)
            if check:
                raise Failure(f"kwin's script did not report; its log:\n{self.compositor_log()}")
            return None
        finally:
            self.gdbus("unloadScript", f"qeva-{tag}", check=False)
            os.remove(script)

    def launch(self, argv, cwd=None, output=None, env=None):
        """Starts a Wayland client, with only the Wayland display."""
        env = sanitizer_env(dict(self.wayland_env, **(env or {})))
        return self.start_process(argv, env, cwd, output)

    def surfaces(self, pid=None):
        """The shown windows and pop-ups (of a process, or of all), the one with the keyboard
        first, then the newest."""
        shown = [w for w in self.listing() if (pid is None or w["pid"] == pid) and not w["minimized"]]
        return [surface(w) for w in sorted(shown, key=lambda w: not w["active"])]
