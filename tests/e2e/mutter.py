"""A throw-away GNOME desktop: mutter, GNOME's compositor, nested in an X window that covers the
screen of desktop.py, in a D-Bus session of its own. As under weston, Qt draws the windows' title
bars itself, and xdotool's pointer and keys reach the Wayland clients through mutter's X window.

Mutter has no protocol that lists windows, so two logs are read together: mutter's own debug log
(MUTTER_DEBUG) tells where each of its windows W0, W1, ... is and whether it is shown, and the
client's protocol log (WAYLAND_DEBUG=client) tells which xdg_toplevel or xdg_popup each one is,
with its title and app id. Mutter numbers its windows in the order the client gives surfaces
those roles, which is the order of the requests in the client's log (so one client at a time)."""

import os
import re
import shutil
import subprocess

from desktop import Failure, wait_for
from weston import QT_FRAME, Surface, WaylandDesktop, sanitizer_env

SOCKET = "qeva-mutter"

# No animations: windows show at once and stay shown.
SETTINGS = """\
[org/gnome/desktop/interface]
enable-animations=false
"""

# Object ids are written object@id by libwayland 1.21 (Debian 12), object#id by 1.23.
ROLE = re.compile(r"-> xdg_surface[@#]\d+\.get_(?P<role>toplevel|popup)\(new id xdg_(?:toplevel|popup)[@#](?P<id>\d+)")
REQUEST = re.compile(r"-> xdg_toplevel[@#](?P<id>\d+)\.(?P<request>set_title|set_app_id|destroy)\((?P<args>.*)\)$")
POPUP_GONE = re.compile(r"-> xdg_popup[@#](?P<id>\d+)\.destroy\(\)")
# Mutter 48 writes the window's title after its number, and sizes as WxH.
PLACE = re.compile(r"GEOMETRY: info->current is (-?\d+),(-?\d+) (?:\+\d+,\d+|\d+x\d+) after constrain_partially_onscreen")
SIZE = re.compile(r"GEOMETRY: Constraining W(\d+)(?: \(.*\))? in move from -?\d+,-?\d+ \d+x\d+ to -?\d+,-?\d+ (\d+)x(\d+)")
CONSTRAINING = re.compile(r"GEOMETRY: Constraining W(\d+) ")
SHOWING = re.compile(r"WINDOW_STATE: Showing window W(\d+)(?: \(.*\))?, (?:shaded: 0 )?iconic: (\d) placed: (\d)")
HIDING = re.compile(r"WINDOW_STATE: Hiding window W(\d+)")
FOCUS = re.compile(r"FOCUS: \* Focus --> W(\d+)")


class MutterWindow:
    def __init__(self):
        self.role = None
        self.title = self.app_id = None
        self.gone = False
        self.place = self.size = None
        self.shown = False
        self.raised = 0  # when it last came to the top: shown or given the keyboard


class LogReader:
    """Reads a growing text file line by line from where it stopped last time."""

    def __init__(self, path):
        self.path, self.offset, self.rest = path, 0, ""

    def lines(self):
        try:
            with open(self.path, errors="replace") as f:
                f.seek(self.offset)
                chunk = f.read()
                self.offset = f.tell()
        except OSError:
            return []
        text = self.rest + chunk
        lines = text.split("\n")
        self.rest = lines.pop()
        return lines


class Mutter(WaylandDesktop):
    name = "mutter"
    protocol_log = True  # qeva's stderr carries its protocol log, which finds the windows
    background = None  # a gradient

    def start(self):
        super().start()
        for tool in ("mutter", "dbus-daemon"):
            if not shutil.which(tool):
                raise Failure(f"{tool} is not installed (./dev test installs it)")
        settings = os.path.join(self.env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
        os.makedirs(settings, exist_ok=True)
        with open(os.path.join(settings, "keyfile"), "w") as f:
            f.write(SETTINGS)
        self.env["GSETTINGS_BACKEND"] = "keyfile"
        width, height = (int(v) for v in self.size.split("x")[:2])
        self.log = os.path.join(self.home, "mutter.log")
        env = dict(self.env, MUTTER_DEBUG_DUMMY_MODE_SPECS=f"{width}x{height}",
                   MUTTER_DEBUG="window-state,geometry,focus,placement")
        with open(self.log, "wb") as log:
            compositor = subprocess.Popen(
                ["mutter", "--nested", "--wayland", "--no-x11", f"--wayland-display={SOCKET}"],
                env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(compositor)
        self.wayland_env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        self.wayland_env.update(WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")

        def ready():
            if compositor.poll() is not None:
                raise Failure(f"mutter ended at start-up:\n{self.compositor_log()}")
            return os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], SOCKET)) and self.mutter_window()
        wid = wait_for(lambda: f"mutter to show its desktop; its log:\n{self.compositor_log()}", ready, 20)
        geometry = self.run("xwininfo", "-id", wid)
        if f"Width: {width}" not in geometry or f"Height: {height}" not in geometry:
            raise Failure(f"mutter's window does not cover the {width}x{height} screen:\n{geometry}")
        self.run("xdotool", "windowfocus", "--sync", wid)
        self.mutter_log = LogReader(self.log)
        self.known = {}  # mutter's number -> MutterWindow
        self.client_logs = {}  # pid -> LogReader of the client's output
        self.roles = {}  # (role, client object id) -> mutter number, for the roles alive now
        self.clock = 0
        self.role_count = 0

    def mutter_window(self):
        m = re.search(r'^\s*(0x[0-9a-f]+) "mutter":', self.run("xwininfo", "-root", "-tree", check=False), re.M)
        return str(int(m.group(1), 16)) if m else None

    def compositor_log(self, tail=3000):
        try:
            with open(self.log, errors="replace") as f:
                return f.read()[-tail:]
        except OSError:
            return ""

    def launch(self, argv, cwd=None, output=None, env=None):
        """Starts a Wayland client, with only the Wayland display, and its protocol log in
        its output, where its windows are found."""
        if not output:
            raise Failure("a client under mutter needs an output file for its protocol log")
        env = sanitizer_env(dict(self.wayland_env, WAYLAND_DEBUG="client", **(env or {})))
        p = self.start_process(argv, env, cwd, output)
        self.client_logs[p.pid] = LogReader(output)
        return p

    def mutter_window_of(self, number):
        return self.known.setdefault(number, MutterWindow())

    def update(self):
        # The client's roles first: mutter makes its window when the request arrives.
        for line in (line for log in self.client_logs.values() for line in log.lines()):
            m = ROLE.search(line)
            if m:
                number, self.role_count = self.role_count, self.role_count + 1
                w = self.mutter_window_of(number)
                w.role = "xdg_" + m.group("role")
                self.roles[(w.role, m.group("id"))] = number
                continue
            m = REQUEST.search(line)
            if m and ("xdg_toplevel", m.group("id")) in self.roles:
                w = self.known[self.roles[("xdg_toplevel", m.group("id"))]]
                if m.group("request") == "destroy":
                    w.gone = True
                    del self.roles[("xdg_toplevel", m.group("id"))]
                elif m.group("request") == "set_title":
                    w.title = m.group("args").strip('"')
                else:
                    w.app_id = m.group("args").strip('"')
                continue
            m = POPUP_GONE.search(line)
            if m and ("xdg_popup", m.group("id")) in self.roles:
                self.known[self.roles.pop(("xdg_popup", m.group("id")))].gone = True
        constraining = None
        for line in self.mutter_log.lines():
            self.clock += 1
            m = CONSTRAINING.search(line)
            if m:
                constraining = int(m.group(1))
                m = SIZE.search(line)
                if m:
                    self.mutter_window_of(constraining).size = (int(m.group(2)), int(m.group(3)))
                continue
            m = PLACE.search(line)
            if m and constraining is not None:
                self.mutter_window_of(constraining).place = (int(m.group(1)), int(m.group(2)))
                continue
            m = SHOWING.search(line)
            if m:
                w = self.mutter_window_of(int(m.group(1)))
                # A window is placed before it shows; a pop-up has its place from the start.
                if m.group(2, 3) == ("0", "1") or w.role == "xdg_popup":
                    w.shown, w.raised = True, self.clock
                continue
            m = HIDING.search(line)
            if m:
                self.mutter_window_of(int(m.group(1))).shown = False
            m = FOCUS.search(line)
            if m:
                self.mutter_window_of(int(m.group(1))).raised = self.clock

    def surfaces(self, pid=None):
        """The shown windows and pop-ups (of the one client there is), topmost first."""
        self.update()
        found = []
        for number, w in sorted(self.known.items(), key=lambda item: -item[1].raised):
            if not w.role or w.gone or not w.shown or not w.place or not w.size:
                continue
            x, y = w.place
            width, height = w.size
            rect = (x, y, x + width, y + height)
            if w.role == "xdg_toplevel":
                left, top, right, bottom = QT_FRAME
                opaque = (x + left, y + top, x + width - right, y + height - bottom)
                label = f"top-level window '{w.title}' of {w.app_id}"
            else:
                opaque, label = rect, "pop-up"
            found.append(Surface(w.role, f"W{number}", label, rect, opaque))
        return found
