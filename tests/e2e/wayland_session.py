#!/usr/bin/env python3
"""Uses the built qeva on Qt's Wayland platform, under weston, mutter (GNOME) or kwin (KDE
Plasma), the way a person does: clicks at the places of its controls and keystrokes, reading
what the compositor shows.

    wayland_session.py QEVA DESKTOP-ENTRY OUTDIR [--scenario full|hints]
                       [--compositor weston|mutter|kwin]

full: the X11 session's full flow (session.py), every window from the disclaimer to the results
and Exit, with each window checked to be shown at its size; the saved files hold exactly the
answers given, and the program writes nothing to stderr (no warning of Qt's either). Before it,
under weston, which shows no way back to a minimised window, the disclaimer is minimised through
its title bar while it is alone on the screen and must come back with the keyboard; the about
box is minimised through its title bar, over the disclaimer it blocks, and must come back with
the keyboard; and the disclaimer, of fixed size, is maximised where its title bar offers that,
and must stay as it was. The instructions and the questionnaire, when first shown, are
maximised the same way (and under weston minimised first): each must come back as it was and
the flow go on in it, neither answered nor closed.
hints: what the program asks of the compositor, read from the Wayland protocol log: every
window carries the desktop entry's id as its app id, and the fixed windows a minimum size equal
to their maximum, so that no compositor offers to resize them; and the disclaimer, beneath the
about box that has taken the keyboard, looks inactive.

OUTDIR receives a screenshot of every window met on the way and the files the session saves."""

import os
import re
import shutil
import sys
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Failure, wait_for
from kwin import KWin
from mutter import Mutter
from session import Session
from sheet import *  # noqa: F403 (the program's titles, places and colours)
from weston import Weston

COMPOSITORS = {"weston": Weston, "mutter": Mutter, "kwin": KWin}


class WaylandSession(Session):
    """The X11 session's flows on a Wayland desktop, where every window the flow shoots is also
    checked to be shown at its stated size, painted, with a title bar above it."""

    def __init__(self, desktop, qeva, outdir, app_id, env=None):
        super().__init__(desktop, qeva, outdir, None, env=env)
        self.app_id = app_id

    def shoot(self, window, name, doc=None):
        super().shoot(window, name, doc)
        self.check_stated_size(window)
        if name in ("instructions", "question-1"):
            self.title_bar_alone(window)

    def check_stated_size(self, window):
        title = window.title()
        if title in (BELLS, WHISTLES):
            self.check_shown(window, *SIZES[title], white=False)
        elif title in SIZES:
            self.check_shown(window, *SIZES[title])
        elif is_question_title(title):
            width, height = SIZES["question"]
            self.check_shown(window, width, height + self.menu_offset(window) * TWIPS_PER_PIXEL)

    def title_bar_alone(self, window):
        """Minimise, where nothing on this desktop would bring the window back, and maximise,
        through the title bar of a window alone on the screen: it comes back as it was, with
        the keyboard, and answers nothing; the flow goes on with it as shown anew."""
        now = self.minimise(window) if self.desktop.minimised_lost else window
        now = self.maximise(now)
        window.id = now.id

    def check_shown(self, window, width_twips, height_twips, white=True):
        """The window is on the screen at its stated client size, and the compositor really
        shows it: its client area is painted (white where the window is white), with a title
        bar above it."""
        _, _, width, height = window.client()
        want = (px(width_twips), px(height_twips))
        if (width, height) != want:
            raise Failure(f"{window.title()!r} shows a {width}x{height} client area, not {want}")
        img = window.grab()
        pixels = list(img.pixels(0, 0, img.width, img.height))
        background = self.desktop.background
        if background and sum(1 for p in pixels if p == background) > len(pixels) // 20:
            raise Failure(f"{window.title()!r} is not painted: the desktop's background shows through")
        if white and sum(1 for p in pixels if p == WHITE) < len(pixels) // 3:
            raise Failure(f"{window.title()!r} is not drawn on white")
        frame = window.grab(frame=True)
        bar = window.client()[1] - window.now().rect[1]
        if bar < 10 or not any(max(p) < 64 for p in frame.pixels(0, 0, frame.width, bar)):
            raise Failure(f"{window.title()!r} shows no title bar")

    def run_full(self):
        """The X11 session's full flow; on Wayland the program writes nothing at all to
        stderr (no warning of Qt's either), and every window carries the app id."""
        self.title_bar_buttons()
        super().run_full()
        text = self.output()
        if self.desktop.protocol_log:
            text = "\n".join(line for line in text.splitlines() if not PROTOCOL_LINE.match(line))
        if text.strip():
            raise Failure(f"qeva wrote to stderr on Wayland:\n{text}")
        if self.desktop.app_ids != {self.app_id}:
            raise Failure(f"the windows' app ids are {sorted(self.desktop.app_ids)}, not {self.app_id!r}")

    def title_bar_buttons(self):
        """Minimise and maximise, on the disclaimer and its about box, before the flow meets
        them: what a person may press on any desktop must lose no window and leave none
        looking hung."""
        disclaimer = self.window(DISCLAIMER)
        if self.desktop.minimised_lost:
            # Alone, and nothing on this desktop would bring it back: it must come back itself,
            # and the keys reach it (Shift+Tab goes from OK to About, Space presses that).
            disclaimer = self.minimise(disclaimer)
            self.shoot(disclaimer, "disclaimer-back")
            self.desktop.key("shift+Tab", "space")
        else:
            disclaimer.click_twips(*DISCLAIMER_ABOUT)
        about = self.minimise(self.window(ABOUT), DISCLAIMER)
        self.shoot(about, "about-back")
        self.desktop.key("Return")  # its OK holds the focus
        self.gone(about)
        disclaimer = self.window(DISCLAIMER)
        self.back_to(disclaimer)
        self.maximise(disclaimer)

    def looks_inactive(self, window):
        """A window that has given the keyboard to another looks so to a person: its title
        bar is drawn inactive, as a person would otherwise type into the wrong one."""
        wait_for(f"{window.title()!r} to look as if it had lost the keyboard", lambda: not window.active())

    def press(self, x, y):
        """A person's click on a title-bar button: the pointer rests on it first."""
        self.desktop.point(x, y)
        time.sleep(0.3)
        self.desktop.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        self.desktop.run("xdotool", "mouseup", "1")

    def shown_anew(self, title, before):
        """Waits for the window `title`, shown as the surface `before` until now, to be shown
        anew, and gives it. (Weston names a surface by the client's number for it, which a
        client may give its new surface once the old one is destroyed; weston then places the
        window anew, so there its place tells the two apart.)"""

        def anew():
            for s in self.desktop.surfaces(self.process.pid):
                moved = self.desktop.ids_reused and s.rect != before.rect
                if s.title == title and (s.id != before.id or moved):
                    return s.id
            return None
        sid = wait_for(lambda: f"{title!r} to be shown anew, not as {before!r} (open: {self.windows()})", anew)
        w = self.desktop.window(sid)
        w.found_as = title
        w.expect_keyboard()
        return w

    def minimise(self, dialog, beneath=None):
        """Minimises a modal window through its title bar. The window it blocks (`beneath`)
        stays on the screen, so the dialog must come back on top, with the keyboard, at its
        size; so must a window alone where the desktop has no way back to it."""
        title, size, before = dialog.title(), dialog.client()[2:], dialog.now()
        self.press(*dialog.minimise_button())
        back = self.shown_anew(title, before)
        if beneath and beneath not in self.windows().values():
            raise Failure(f"{beneath!r} went too when {title!r} was minimised")
        if back.client()[2:] != size:
            raise Failure(f"{title!r} came back at {back.client()[2:]}, not at {size}")
        return back

    def maximise(self, window):
        """Maximises a window of fixed size through its title bar, where the title bar offers
        that: it is shown anew at once at its own size, before the compositor can stretch it."""
        title = window.title()
        button = window.maximise_button()
        if button is None:
            if window.maximisable():
                raise Failure(f"the compositor offers to maximise {title!r}")
            return window
        before = window.now()
        self.press(*button)
        window = self.shown_anew(title, before)
        time.sleep(0.5)  # long enough for a granted maximise to show
        self.check_stated_size(window)
        return window

    def run_hints(self):
        disclaimer = self.window(DISCLAIMER)
        disclaimer.click_twips(*DISCLAIMER_ABOUT)
        about = self.window(ABOUT)
        self.looks_inactive(disclaimer)
        self.desktop.key("Return")
        self.gone(about)
        self.through_opening_windows()
        self.window(question_title(1))
        self.desktop.key("ctrl+x")
        self.expect_exit()

        log_text = self.output()
        others = [line for line in log_text.splitlines() if not PROTOCOL_LINE.match(line)]
        if others:
            raise Failure("qeva wrote more than the protocol log to stderr:\n" + "\n".join(others[:20]))
        toplevels = protocol_toplevels(log_text)
        fixed = {t: SIZES[t] for t in (DISCLAIMER, ABOUT, INSTRUCTIONS)}
        fixed[question_title(1)] = SIZES["question"]
        faults = []
        for title in fixed:
            if title not in toplevels:
                faults.append(f"no window {title!r} in the protocol log")
        for t in toplevels.values():
            if t.get("app_id") != self.app_id:
                faults.append(f"{t.get('title')!r} has the app id {t.get('app_id')!r}, not {self.app_id!r}")
            if t.get("title") in fixed:
                w, h = (px(v) for v in fixed[t["title"]])
                low, high = t.get("min"), t.get("max")
                if not low or low != high:
                    faults.append(f"{t['title']!r} may be resized: minimum {low}, maximum {high}")
                elif low[0] < w or low[1] < h:
                    faults.append(f"{t['title']!r} is held at {low}, smaller than its {w}x{h} client area")
        if faults:
            raise Failure("what the windows ask of the compositor is wrong:\n  " + "\n  ".join(faults))


PROTOCOL_LINE = re.compile(r"^\[\s*[\d.]+\]\s")
# libwayland 1.23 (Debian 13) names the event queue and writes object#id, where 1.21 wrote
# object@id.
LOG_LINE = re.compile(r"^\[\s*[\d.]+\]\s+(?:\{[^}]*\}\s+)?(?:-> )?(?P<object>[\w]+)[@#](?P<id>\d+)\."
                      r"(?P<request>\w+)\((?P<args>.*)\)$")


def protocol_toplevels(log_text):
    """Every xdg_toplevel that the client made, in order, as {title: {title, app_id, min,
    max}}, from the requests in a WAYLAND_DEBUG=client log. Object ids are reused once
    destroyed, so each creation starts a new entry."""
    current, done = {}, []
    for line in log_text.splitlines():
        m = LOG_LINE.match(line.strip())
        if not m:
            continue
        obj, oid, request, args = m.group("object"), m.group("id"), m.group("request"), m.group("args")
        created = re.search(r"new id xdg_toplevel[@#](\d+)", args)
        if created:
            current[created.group(1)] = {}
            done.append(current[created.group(1)])
        if obj != "xdg_toplevel" or oid not in current:
            continue
        t = current[oid]
        if request == "set_title":
            t["title"] = args.strip('"')
        elif request == "set_app_id":
            t["app_id"] = args.strip('"')
        elif request in ("set_min_size", "set_max_size"):
            size = tuple(int(v) for v in args.split(","))
            if size != (0, 0):  # (0, 0) is no bound: the hints are not set yet
                t["min" if request == "set_min_size" else "max"] = size
        elif request == "destroy":
            del current[oid]
    return {t.get("title"): t for t in done}


def desktop_id(entry):
    name = os.path.basename(entry)
    if not name.endswith(".desktop"):
        raise Failure(f"{entry} is no desktop entry")
    return name[:-len(".desktop")]


def steps(desktop, args):
    extra = {"WAYLAND_DEBUG": "client"} if args.scenario == "hints" else None
    session = WaylandSession(desktop, args.qeva, args.outdir, desktop_id(args.entry), extra)
    try:
        getattr(session, "run_" + args.scenario)()
    except Failure:
        shutil.copy(desktop.log, args.outdir)  # the compositor's own log
        raise


def options(parser):
    parser.add_argument("--compositor", choices=sorted(COMPOSITORS), default="weston")


if __name__ == "__main__":
    sys.exit(runner.main(steps, "wayland", arguments=("qeva", "entry", "outdir"),
                         scenarios=("full", "hints"), options=options,
                         desktop=lambda args: COMPOSITORS[args.compositor]()))
