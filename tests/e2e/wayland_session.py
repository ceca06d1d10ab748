#!/usr/bin/env python3
"""Uses the built qeva on Qt's Wayland platform, under weston, mutter (GNOME) or kwin (KDE
Plasma), the way a person does: clicks at the places of its controls and keystrokes, reading
what the compositor shows.

    wayland_session.py QEVA DESKTOP-ENTRY OUTDIR [--scenario full|hints]
                       [--compositor weston|mutter|kwin]

full: every window from the disclaimer to the results and Exit; the saved file holds exactly
the answers given, and the program writes nothing to stderr (no warning of Qt's either). On the
way the about box is minimised through its title bar, over the disclaimer it blocks, and must
come back with the keyboard; and the disclaimer, of fixed size, is maximised where its title
bar offers that, and must stay as it was.
hints: what the program asks of the compositor, read from the Wayland protocol log: every
window carries the desktop entry's id as its app id, and the fixed windows a minimum size equal
to their maximum, so that no compositor offers to resize them.

OUTDIR receives a screenshot of every window met on the way and the files the session saves."""

import argparse
import os
import re
import shutil
import signal
import sys
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
from desktop import Failure, wait_for
from session import GREEN, QUESTION_COUNT, WHITE, answer_for, question_title, read
from kwin import KWin
from mutter import Mutter
from weston import Weston, settle

COMPOSITORS = {"weston": Weston, "mutter": Mutter, "kwin": KWin}


class WaylandSession:
    def __init__(self, desktop, qeva, outdir, extra_env=None):
        self.desktop = desktop
        self.outdir = outdir
        self.shots = 0
        self.stderr_path = os.path.join(outdir, "qeva-stderr.txt")
        self.process = desktop.launch_wayland([qeva], self.stderr_path, extra_env)
        self.app_ids = set()

    def stderr(self):
        with open(self.stderr_path, errors="replace") as f:
            return f.read()

    def surfaces(self):
        if self.process.poll() is not None:
            raise Failure(f"qeva ended early with code {self.process.returncode}:\n{self.stderr()}")
        found = self.desktop.surfaces(self.process.pid)
        self.app_ids.update(s.app_id for s in found if s.app_id)
        return found

    def titles(self):
        return [s.title for s in self.surfaces() if s.title is not None]

    def find(self, title):
        return next((s for s in self.surfaces() if s.title == title), None)

    def window(self, title, timeout=10.0):
        """Waits for the window with this title to show, drawn in full, with the keyboard,
        as a newly opened window and one that a closed window gives the keyboard back to."""
        w = wait_for(lambda: f"the window {title!r} (shown: {self.titles()})",
                     lambda: self.find(title), timeout)
        return self.ready(w, timeout)

    def new_window(self, known, timeout=10.0):
        """Waits for a window whose title is none of `known`."""
        w = wait_for(lambda: f"a new window (shown: {self.titles()})", lambda: next(
            (s for s in self.surfaces() if s.title is not None and s.title not in known), None), timeout)
        return self.ready(w, timeout)

    def ready(self, surface, timeout):
        wait_for(f"{surface.title!r} to take the keyboard", surface.active, timeout)
        settle(surface)
        return surface

    def gone(self, title, timeout=10.0):
        wait_for(f"the window {title!r} to close", lambda: not self.find(title), timeout)

    def retitled(self, old, title, timeout=10.0):
        wait_for(lambda: f"the title {title!r} (shown: {self.titles()})",
                 lambda: self.find(title) and not (old != title and self.find(old)), timeout)
        return self.find(title)

    def shoot(self, surface, name):
        self.shots += 1
        log(f"window {surface.title!r} at {surface.rect}")
        surface.screenshot(os.path.join(self.outdir, f"{self.shots:02d}-{name}.png"))

    def check_shown(self, surface, width_twips, height_twips, white=True):
        """The window is on the screen at its stated client size, and weston really shows
        it: its client area is painted (white where the window is white), with a title bar
        above it."""
        _, _, width, height = surface.client()
        want = (round(width_twips / 15), round(height_twips / 15))
        if (width, height) != want:
            raise Failure(f"{surface.title!r} shows a {width}x{height} client area, not {want}")
        img = surface.grab()
        pixels = list(img.pixels(0, 0, img.width, img.height))
        background = self.desktop.background
        if background and sum(1 for p in pixels if p == background) > len(pixels) // 20:
            raise Failure(f"{surface.title!r} is not painted: the desktop's background shows through")
        if white and sum(1 for p in pixels if p == WHITE) < len(pixels) // 3:
            raise Failure(f"{surface.title!r} is not drawn on white")
        frame = surface.grab(frame=True)
        bar = surface.client()[1] - surface.rect[1]
        if bar < 10 or not any(max(p) < 64 for p in frame.pixels(0, 0, frame.width, bar)):
            raise Failure(f"{surface.title!r} shows no title bar")

    # The session -------------------------------------------------------------------------

    def run_full(self):
        disclaimer = self.window("QEVA Calculator Disclaimer")
        self.shoot(disclaimer, "disclaimer")
        self.check_shown(disclaimer, 7095, 3735)

        disclaimer.click_twips(4800, 3240, 855, 375)  # About
        about = self.window("About QEVA")
        self.shoot(about, "about")
        self.check_shown(about, 5055, 2175)
        about = self.minimise(about, "QEVA Calculator Disclaimer")
        self.shoot(about, "about-back")
        self.desktop.key("Return")  # its OK holds the focus
        self.gone("About QEVA")

        disclaimer = self.window("QEVA Calculator Disclaimer")
        disclaimer = self.maximise(disclaimer, 7095, 3735)
        disclaimer.click_twips(1440, 3240, 855, 375)  # OK
        self.gone("QEVA Calculator Disclaimer")
        instructions = self.window("QEVA: Instructions")
        self.shoot(instructions, "instructions")
        self.check_shown(instructions, 8430, 4950)
        instructions.click_twips(7080, 4440, 1215, 375)  # OK
        self.gone("QEVA: Instructions")

        question = self.window(question_title(1))
        self.shoot(question, "question-1")
        _, _, _, height = question.client()
        dy = height - round(1665 / 15)  # the menu bar above the stated client area
        if not 10 <= dy <= 40:
            raise Failure(f"the questionnaire window is {height} pixels high; no menu bar above its client area?")
        self.check_shown(question, 6690, 1665 + dy * 15)

        for item in range(1, QUESTION_COUNT + 1):
            top = 960 if answer_for(item) == 1 else 1245
            question.click_twips(1920, top, 4695, 255, dy=dy)
            if item < QUESTION_COUNT:
                question = self.retitled(question_title(item), question_title(item + 1))

        def tabulate_shown():
            img = self.find(question_title(70)).grab()
            area = img.pixels(round(1680 / 15), dy + 8, round(2295 / 15), round(495 / 15))
            return sum(1 for p in area if max(p) < 96) > 40  # the caption's letters
        wait_for("TABULATE RESULTS to appear", tabulate_shown)
        question = self.window(question_title(70))
        self.shoot(question, "question-70-answered")

        sheet = os.path.join(self.outdir, "sheet.qev")
        if os.path.exists(sheet):
            os.remove(sheet)
        self.desktop.key("ctrl+s")
        dialog = self.window("Choose a save file")
        self.shoot(dialog, "save-dialog")
        self.enter_path("Choose a save file", sheet)
        expected = b"70\r\n" + b"".join(b"%d\r\n" % answer_for(i) for i in range(1, QUESTION_COUNT + 1))
        got = wait_for("the answer file to be written", lambda: os.path.exists(sheet) and read(sheet))
        if got != expected:
            raise Failure(f"the saved file differs:\nexpected {expected!r}\ngot      {got!r}")

        question = self.window(question_title(70))
        question.click_twips(1680, 120, 2295, 495, dy=dy)  # TABULATE RESULTS
        results = self.window("QEVA Results")
        self.shoot(results, "results")
        self.check_shown(results, 5535, 4560)
        self.check_bars(results)
        results.click_twips(2160, 4080, 975, 375)  # OK
        self.gone("QEVA Results")

        question = self.window(question_title(70))
        question.click_twips(4080, 120, 480, 480, dy=dy)  # first item
        question = self.retitled(question_title(70), question_title(1))
        self.desktop.key("ctrl+j")
        jump = self.window("Jump To")
        self.shoot(jump, "jump")
        self.desktop.key("ctrl+a")
        self.desktop.type("12")
        self.desktop.key("Return")
        self.gone("Jump To")
        self.retitled(question_title(1), question_title(12))
        question = self.window(question_title(12))

        for title, menu_key, size, ok in (("Bells", "b", (1740, 2145), (120, 1680, 1500, 375)),
                                          ("Whistles", "w", (1800, 2520), (120, 2040, 1575, 375))):
            self.desktop.key("alt+s")
            menu = wait_for("the Stuff menu to drop down", lambda: next(
                (s for s in self.surfaces() if s.role == "xdg_popup"), None))
            settle(menu)
            self.desktop.key(menu_key)
            novelty = self.window(title)
            self.shoot(novelty, title.lower())
            self.check_shown(novelty, *size, white=False)
            novelty.click_twips(*ok)
            self.gone(title)
            question = self.window(question_title(12))

        bad = os.path.join(self.outdir, "not-an-answer-file.qev")
        with open(bad, "wb") as f:
            f.write(b"Dear diary,\r\ntoday I answered seventy questions.\r\n")
        self.desktop.key("ctrl+o")
        dialog = self.window("Choose an file to open")
        self.shoot(dialog, "open-dialog")
        self.enter_path("Choose an file to open", bad)
        box = self.new_window({question_title(12), "Choose an file to open"})
        self.shoot(box, "message-box")
        self.desktop.key("Return")
        self.gone(box.title)
        question = self.window(question_title(12))

        # The answers are saved, so Exit goes without a question.
        self.desktop.key("ctrl+x")
        self.expect_exit()
        self.expect_clean_stderr()
        if self.app_ids != {self.app_id}:
            raise Failure(f"the windows' app ids are {sorted(self.app_ids)}, not {self.app_id!r}")

    def run_hints(self):
        disclaimer = self.window("QEVA Calculator Disclaimer")
        disclaimer.click_twips(4800, 3240, 855, 375)  # About
        self.window("About QEVA")
        self.desktop.key("Return")
        self.gone("About QEVA")
        disclaimer = self.window("QEVA Calculator Disclaimer")
        disclaimer.click_twips(1440, 3240, 855, 375)  # OK
        instructions = self.window("QEVA: Instructions")
        instructions.click_twips(7080, 4440, 1215, 375)
        self.window(question_title(1))
        self.desktop.key("ctrl+x")
        self.expect_exit()

        log_text = self.stderr()
        others = [line for line in log_text.splitlines() if not PROTOCOL_LINE.match(line)]
        if others:
            raise Failure("qeva wrote more than the protocol log to stderr:\n" + "\n".join(others[:20]))
        toplevels = protocol_toplevels(log_text)
        fixed = {"QEVA Calculator Disclaimer": (7095, 3735), "About QEVA": (5055, 2175),
                 "QEVA: Instructions": (8430, 4950), question_title(1): (6690, 1665)}
        faults = []
        for title in fixed:
            if title not in toplevels:
                faults.append(f"no window {title!r} in the protocol log")
        for t in toplevels.values():
            if t.get("app_id") != self.app_id:
                faults.append(f"{t.get('title')!r} has the app id {t.get('app_id')!r}, not {self.app_id!r}")
            if t.get("title") in fixed:
                w, h = (round(v / 15) for v in fixed[t["title"]])
                low, high = t.get("min"), t.get("max")
                if not low or low != high:
                    faults.append(f"{t['title']!r} may be resized: minimum {low}, maximum {high}")
                elif low[0] < w or low[1] < h:
                    faults.append(f"{t['title']!r} is held at {low}, smaller than its {w}x{h} client area")
        if faults:
            raise Failure("what the windows ask of the compositor is wrong:\n  " + "\n  ".join(faults))

    # Helpers ----------------------------------------------------------------------------

    def press(self, x, y):
        """A person's click on a title-bar button: the pointer rests on it first."""
        self.desktop.point(x, y)
        time.sleep(0.3)
        self.desktop.run("xdotool", "mousedown", "1")
        time.sleep(0.1)
        self.desktop.run("xdotool", "mouseup", "1")

    def minimise(self, dialog, beneath):
        """Minimises a modal window through its title bar. The window it blocks stays on the
        screen, so the dialog must come back on top, with the keyboard, as it was."""
        title = dialog.title
        size = dialog.client()[2:]
        self.press(*dialog.minimise_button())
        if not self.find(beneath):
            raise Failure(f"{beneath!r} went too when {title!r} was minimised")
        wait_for(lambda: f"{title!r} to be shown anew (shown: {self.titles()})", lambda: any(
            s.title == title and s.ident != dialog.ident for s in self.surfaces()))
        back = self.window(title)
        if back.client()[2:] != size:
            raise Failure(f"{title!r} came back at {back.client()[2:]}, not at {size}")
        return back

    def maximise(self, window, width_twips, height_twips):
        """Maximises a window of fixed size through its title bar, where the title bar offers
        that: nothing may change but for the moment it takes to show it anew."""
        title = window.title
        button = window.maximise_button()
        if button is None:
            if window.info.get("maximizable"):
                raise Failure(f"the compositor offers to maximise {title!r}")
            return window
        before = window.ident
        self.press(*button)
        # Qt's title bar asks for the maximised state at once; the window is shown anew at its
        # own size before the compositor can stretch it.
        wait_for(lambda: f"{title!r} to be shown anew (shown: {self.titles()})", lambda: any(
            s.title == title and s.ident != before for s in self.surfaces()))
        time.sleep(0.5)  # long enough for a granted maximise to show
        window = self.window(title)
        self.check_shown(window, width_twips, height_twips)
        return window

    def enter_path(self, title, path):
        """Types a full path into the file dialog's name field, which has the keyboard when
        the dialog opens, at a person's pace, and accepts it with Enter."""
        self.desktop.run("xdotool", "type", "--delay", "120", "--", path)
        self.desktop.key("Return")
        self.gone(title)

    def check_bars(self, results):
        """The bars of these answers: I, S, X and P, full, full, empty and half."""
        img = results.grab()
        rows = {"E/I": 1080, "S/N": 1440, "T/F": 1800, "J/P": 2160}
        left, right, width = round(1200 / 15), round(2760 / 15), round(1335 / 15)
        expect = {"E/I": ((WHITE, WHITE), (GREEN, GREEN)), "S/N": ((GREEN, GREEN), (WHITE, WHITE)),
                  "T/F": ((WHITE, WHITE), (WHITE, WHITE)), "J/P": ((WHITE, WHITE), (GREEN, WHITE))}
        faults = []
        for scale, top in rows.items():
            y = round(top / 15) + round(255 / 15) // 2 - 2
            for name, x0, colours in (("left", left, expect[scale][0]), ("right", right, expect[scale][1])):
                for share, colour in zip((0.25, 0.75), colours):
                    got = img.pixel(x0 + int(width * share), y)
                    if got != colour:
                        faults.append(f"{scale} {name} bar at {share:.0%}: {got}, expected {colour}")
        if faults:
            raise Failure("the results window's bars are wrong:\n  " + "\n  ".join(faults))

    def expect_exit(self):
        try:
            code = self.process.wait(timeout=10)
        except Exception:
            raise Failure(f"qeva is still running; shown: {self.titles()}")
        if code != 0:
            raise Failure(f"qeva ended with code {code}:\n{self.stderr()}")

    def expect_clean_stderr(self):
        text = self.stderr()
        if self.desktop.protocol_log:
            text = "\n".join(line for line in text.splitlines() if not PROTOCOL_LINE.match(line))
        if text.strip():
            raise Failure(f"qeva wrote to stderr on Wayland:\n{text}")


PROTOCOL_LINE = re.compile(r"^\[\s*[\d.]+\]\s")
LOG_LINE = re.compile(r"^\[\s*[\d.]+\]\s+(?:-> )?(?P<object>[\w]+)@(?P<id>\d+)\.(?P<request>\w+)\((?P<args>.*)\)$")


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
        created = re.search(r"new id xdg_toplevel@(\d+)", args)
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


def log(text):
    print(f"[{time.monotonic() - START:6.2f}] {text}", flush=True)


START = time.monotonic()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("qeva")
    parser.add_argument("entry", help="the desktop entry that the package installs")
    parser.add_argument("outdir")
    parser.add_argument("--scenario", choices=("full", "hints"), default="full")
    parser.add_argument("--compositor", choices=sorted(COMPOSITORS), default="weston")
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    for old in os.listdir(args.outdir):
        if old.endswith(".png"):
            os.remove(os.path.join(args.outdir, old))

    # ctest ends a test that runs too long with SIGTERM: the desktop still goes down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))

    outdir = os.path.abspath(args.outdir)
    with COMPOSITORS[args.compositor]() as desktop:
        extra = {"WAYLAND_DEBUG": "client"} if args.scenario == "hints" else None
        session = WaylandSession(desktop, os.path.abspath(args.qeva), outdir, extra)
        session.app_id = desktop_id(args.entry)
        try:
            getattr(session, "run_" + args.scenario)()
        except Failure as failure:
            try:
                desktop.run("import", "-window", "root", os.path.join(outdir, "failure.png"))
            except Failure:
                pass
            shutil.copy(desktop.log, outdir)  # the compositor's own log
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print(f"wayland {args.scenario} under {args.compositor}: passed; screenshots in {outdir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
