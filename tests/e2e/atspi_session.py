#!/usr/bin/env python3
"""Uses the built qeva the way a screen reader does: through the desktop's accessibility bus
(AT-SPI), from a process of its own, with pyatspi. It reads every window's tree (roles, names,
descriptions, relations, states, values), presses controls through the Action interface, also
controls of a window that a modal window blocks (nothing may change), and listens for the
events a reader speaks from.

    atspi_session.py QEVA OUTDIR

Run it inside a D-Bus session of its own, as the suite does:

    dbus-run-session -- /usr/bin/python3 tests/e2e/atspi_session.py build/test/bin/qeva /tmp/atspi

It starts the accessibility bus and registry, a throw-away X desktop (Xvfb + openbox) and
qeva with Qt's accessibility switched on. OUTDIR receives qeva's output."""

import os
import sys
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Failure, wait_for
from sheet import *  # noqa: F403 (the program's titles, places and colours)

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
REGISTRY = "/usr/libexec/at-spi2-registryd"
# A press must be answered at once, also one that opens a modal window; the bus's own
# time-out is 25 s.
PRESS_ANSWER_LIMIT = 3.0
# Presses on a blocked window are answered at once and must change nothing; after them, this
# many round trips to the program let anything they set going show itself before the check.
SETTLE_ROUND_TRIPS = 20

pyatspi = None
GLib = None


def start_bus(desktop):
    """The accessibility bus, as a desktop session starts it, and its registry."""
    for tool in (BUS_LAUNCHER, REGISTRY):
        if not os.access(tool, os.X_OK):
            raise Failure(f"{tool} is missing (package at-spi2-core; ./dev test installs it)")
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        raise Failure("no D-Bus session: run this under dbus-run-session")
    desktop.launch([BUS_LAUNCHER, "--launch-immediately"])

    from gi.repository import Gio

    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def address():
        try:
            reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                      None, None, Gio.DBusCallFlags.NO_AUTO_START, 1000, None)
            return reply.unpack()[0]
        except Exception:
            return None
    bus = wait_for("the accessibility bus to start", address, timeout=20)
    log(f"accessibility bus at {bus}")
    desktop.launch([REGISTRY])


def import_pyatspi():
    global pyatspi, GLib
    try:
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import GLib as glib
        import pyatspi as atspi
    except (ImportError, ValueError) as e:
        raise Failure(f"pyatspi is not available to {sys.executable} ({e}); the packages "
                      "python3-pyatspi and gir1.2-atspi-2.0 serve the system's /usr/bin/python3")
    pyatspi, GLib = atspi, glib


def pump():
    """Delivers the bus events that have arrived."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def states(acc):
    return {pyatspi.stateToString(s) for s in acc.getState().getStates()}


def children(acc):
    return [acc.getChildAtIndex(i) for i in range(acc.childCount)]


def walk(acc):
    yield acc
    for c in children(acc):
        if c is not None:
            yield from walk(c)


def role_of(acc):
    """The role by its number, named as pyatspi names it: libatspi's own name for a role may
    change between releases (2.56 calls a push button "button"), the role on the bus does not."""
    return pyatspi.ROLE_NAMES.get(acc.getRole()) or acc.getRoleName()


def describe(acc):
    try:
        return f"{role_of(acc)} {acc.name!r}"
    except Exception:
        return "(gone)"


class Events:
    """What the program announces, as a reader hears of it."""

    KINDS = ("object:property-change:accessible-name",
             "object:property-change:accessible-description",
             "object:property-change:accessible-value",
             "object:state-changed:showing",
             "object:state-changed:checked",
             "focus:")

    def __init__(self):
        self.seen = []
        pyatspi.Registry.registerEventListener(self.heard, *self.KINDS)

    def heard(self, event):
        self.seen.append((event.type, event.source, event.detail1))

    def clear(self):
        pump()
        self.seen.clear()

    def find(self, kind, source_role, name=None, detail1=None):
        pump()
        for t, source, d1 in self.seen:
            if not str(t).startswith(kind):
                continue
            try:
                if role_of(source) != source_role:
                    continue
                if name is not None and source.name != name:
                    continue
            except Exception:
                continue
            if detail1 is not None and d1 != detail1:
                continue
            return source
        return None

    def wait(self, kind, source_role, name=None, detail1=None):
        return wait_for(lambda: f"the event {kind} from a {source_role} {name or ''!r} (heard: "
                                f"{[(str(t), describe(s)) for t, s, _ in self.seen][-12:]})",
                        lambda: self.find(kind, source_role, name, detail1), timeout=10)


class Session:
    def __init__(self, desktop, qeva, outdir):
        self.desktop = desktop
        self.outdir = outdir
        self.events = Events()
        self.log_path = os.path.join(outdir, "qeva-output.txt")
        # A folder of its own to start in: the file dialogs list it, and the build folder
        # changes under them while the other sessions run.
        workdir = os.path.join(desktop.home, "work")
        os.makedirs(workdir, exist_ok=True)
        self.process = desktop.launch([qeva], cwd=workdir, output=self.log_path, env=dict(
            QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_FORCE_STDERR_LOGGING="1"))
        self.app = wait_for("qeva on the accessibility bus", self.find_app, timeout=20)

    def find_app(self):
        if self.process.poll() is not None:
            raise Failure(f"qeva ended early with code {self.process.returncode}:\n{self.output()}")
        desk = pyatspi.Registry.getDesktop(0)
        for i in range(desk.childCount):
            app = desk.getChildAtIndex(i)
            try:
                if app is not None and app.get_process_id() == self.process.pid:
                    return app
            except Exception:
                continue
        return None

    def output(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    # Reading the tree --------------------------------------------------------------------

    def windows(self):
        pump()
        if self.process.poll() is not None:
            raise Failure(f"qeva ended early with code {self.process.returncode}:\n{self.output()}")
        found = {}
        for w in children(self.app):
            if w is not None and "showing" in states(w):
                found.setdefault(w.name, w)
        return found

    def window(self, name):
        return wait_for(lambda: f"the window {name!r} on the bus (open: {sorted(self.windows())})",
                        lambda: self.windows().get(name), timeout=10)

    def gone(self, name):
        wait_for(lambda: f"the window {name!r} to close (open: {sorted(self.windows())})",
                 lambda: name not in self.windows(), timeout=10)

    @staticmethod
    def find(root, role, name=None):
        for acc in walk(root):
            if role_of(acc) == role and (name is None or acc.name == name):
                return acc
        raise Failure(f"no {role} {name!r} in {describe(root)}: "
                      f"{[describe(a) for a in walk(root)]}")

    @staticmethod
    def check_no_clutter(window):
        """Every object a reader meets says something: no nameless lines, strips or panels."""
        for acc in walk(window):
            if acc is window:
                continue
            role = role_of(acc)
            if not acc.name.strip() and role not in ("menu bar", "popup menu", "text", "list", "table",
                                                      "scroll pane", "tree", "combo box"):
                raise Failure(f"a nameless {role} clutters {window.name!r}: "
                              f"{[describe(a) for a in walk(window)]}")

    def snapshot(self):
        """What a reader can learn of every open window: roles, names, descriptions, the
        checked states and the values."""
        shot = []
        for name, w in sorted(self.windows().items()):
            for acc in walk(w):
                entry = [role_of(acc), acc.name, acc.description, "checked" in states(acc),
                         "showing" in states(acc)]
                try:
                    entry.append(acc.queryValue().currentValue)
                except NotImplementedError:
                    pass
                shot.append((name, tuple(entry)))
        return shot

    # Acting -------------------------------------------------------------------------------

    def press(self, acc, action="Press"):
        """Presses through the Action interface; the request must be answered at once."""
        actions = acc.queryAction()
        names = [actions.getName(i) for i in range(actions.nActions)]
        if action not in names:
            raise Failure(f"{describe(acc)} offers {names}, not {action!r}")
        started = time.monotonic()
        actions.doAction(names.index(action))
        took = time.monotonic() - started
        if took > PRESS_ANSWER_LIMIT:
            raise Failure(f"pressing {describe(acc)} was answered after {took:.1f} s")

    def settle(self):
        for _ in range(SETTLE_ROUND_TRIPS):
            self.app.childCount  # a round trip through the program's event loop
            pump()

    def blocked_presses_change_nothing(self, presses, what):
        """Presses on controls of a blocked window: each is answered, none changes a thing."""
        before = self.snapshot()
        open_before = sorted(self.windows())
        for acc, action in presses:
            self.press(acc, action)
        self.settle()
        after = self.snapshot()
        if sorted(self.windows()) != open_before:
            raise Failure(f"presses behind {what} changed the open windows from {open_before} "
                          f"to {sorted(self.windows())}")
        if after != before:
            changed = [a for a in after if a not in before][:6]
            raise Failure(f"presses behind {what} changed {changed}")
        log(f"{len(presses)} presses behind {what} changed nothing")

    def menu_item(self, question, name):
        return self.find(self.find(question, "menu bar"), "menu item", name)

    # The run --------------------------------------------------------------------------------

    def run(self):
        disclaimer = self.window(DISCLAIMER)
        if role_of(disclaimer) != "dialog":
            raise Failure(f"the disclaimer is a {role_of(disclaimer)}")
        ok, cancel, about_button = (self.find(disclaimer, "push button", n)
                                    for n in ("OK", "Cancel", "About"))
        self.find(disclaimer, "image", "Orvo, the publisher's mark")
        self.check_no_clutter(disclaimer)

        # About over the disclaimer: the disclaimer's buttons do nothing while it is open;
        # above all Cancel does not end the program under the about box.
        self.press(about_button)
        about = self.window(ABOUT)
        self.check_no_clutter(about)
        self.find(about, "image")
        self.blocked_presses_change_nothing(
            [(cancel, "Press"), (ok, "Press"), (about_button, "Press"), (cancel, "SetFocus")],
            "the about box")
        self.press(self.find(about, "push button", "OK"))
        self.gone(ABOUT)
        self.press(ok)
        self.gone(DISCLAIMER)

        instructions = self.window(INSTRUCTIONS)
        self.check_no_clutter(instructions)
        labels = [a.name for a in walk(instructions) if role_of(a) == "label"]
        for callout in ("Menus", "Tabulate", "Choice Buttons", "Current Question"):
            if callout not in labels:
                raise Failure(f"the callout {callout!r} is not read in the instructions: {labels}")
        self.press(self.find(instructions, "push button", "OK"))
        self.gone(INSTRUCTIONS)

        question = self.window(question_title(1))
        self.check_questionnaire(question, 1)
        self.check_item_change_is_heard(question)
        self.check_menu_dialogs(question)
        self.answer_all(question)
        self.check_results(question)
        self.check_novelties(question)
        self.check_exit(question)

    def choices(self, question):
        radios = [a for a in walk(question) if role_of(a) == "radio button"]
        if len(radios) != 2:
            raise Failure(f"the questionnaire shows {len(radios)} radio buttons")
        return radios

    def stem(self, question):
        labels = [a for a in children(question) if role_of(a) == "label"
                  and not a.name.startswith("Question ")]
        if len(labels) != 1:
            raise Failure(f"expected the stem as the one label besides the counter: "
                          f"{[describe(a) for a in labels]}")
        return labels[0]

    def check_questionnaire(self, question, item):
        self.check_no_clutter(question)
        top = [describe(a) for a in children(question)]
        for role in ("filler", "panel", "unknown"):
            if any(d.startswith(role + " ") for d in top):
                raise Failure(f"a {role} stands between the window and its controls: {top}")
        self.find(question, "label", f"Question {item} of 70")
        for name in ("First question", "Back one question", "Forward one question",
                     "Last question"):
            self.find(question, "push button", name)
        stem = self.stem(question)
        for choice in self.choices(question):
            if choice.description != stem.name:
                raise Failure(f"the choice {choice.name!r} is described as {choice.description!r}, "
                              f"not by its question {stem.name!r}")
            # No label: Orca 48 reads a label it once found with any later object at that
            # object's place in its memory; the question is in the choice's own texts.
            labelled_by = [r for r in choice.getRelationSet()
                           if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
            if labelled_by:
                targets = [r.getTarget(i) for r in labelled_by for i in range(r.getNTargets())]
                raise Failure(f"the choice {choice.name!r} is labelled by "
                              f"{[describe(t) for t in targets]}")
        bar = self.find(question, "menu bar")
        menus = [m.name for m in children(bar)]
        if menus != ["File", "Navigate", "Stuff", "Help"]:
            raise Failure(f"the menu bar reads {menus}")

    def check_item_change_is_heard(self, question):
        """A press on a choice records it and moves on; the reader hears the new question and
        choice on the focused choice, and the window's new title."""
        a, b = self.choices(question)
        focused = a if "focused" in states(a) else b if "focused" in states(b) else None
        if focused is None:
            raise Failure("neither choice has the focus when the questionnaire opens")
        self.events.clear()
        self.press(b)
        wait_for("the title of item 2", lambda: question.name == question_title(2))
        stem = self.stem(question).name
        source = self.events.wait("object:property-change:accessible-description", "radio button")
        if source.description != stem:
            raise Failure(f"the changed description reads {source.description!r}, not {stem!r}")
        self.events.wait("object:property-change:accessible-name", "radio button")
        self.events.wait("object:property-change:accessible-name", "dialog", question_title(2))
        self.events.wait("focus:", "radio button")
        if "checked" in states(a) or "checked" in states(b):
            raise Failure("a choice of the unanswered item 2 reads as checked")
        log("the new item is announced on the focused choice and in the title")

        # Back to item 1: its answer is read as the checked second choice.
        self.press(self.find(question, "push button", "Back one question"))
        wait_for("the title of item 1", lambda: question.name == question_title(1))
        a, b = self.choices(question)
        if "checked" in states(a) or "checked" not in states(b):
            raise Failure("item 1's recorded answer is not read back as the second choice")

        # Back one at item 1 redraws the same item: nothing new to hear.
        self.events.clear()
        self.press(self.find(question, "push button", "Back one question"))
        self.settle()
        for kind in ("object:property-change:accessible-description",
                     "object:property-change:accessible-name"):
            if self.events.find(kind, "radio button") or self.events.find(kind, "dialog"):
                raise Failure(f"redrawing the same item sent {kind}")

    def blockers(self, question, *extra):
        """Presses a blocked questionnaire must ignore, all of them, by picture button, choice,
        menu entry and menu."""
        bar = self.find(question, "menu bar")
        presses = [(self.find(question, "push button", "Forward one question"), "Press"),
                   (self.find(question, "push button", "Last question"), "Press"),
                   (self.choices(question)[0], "Press"),
                   (self.menu_item(question, "Forward One"), "Press"),
                   (self.menu_item(question, "New"), "Press"),
                   (self.menu_item(question, "Bells"), "Press"),
                   (self.find(bar, "menu item", "Navigate"), "ShowMenu")]
        return presses + list(extra)

    def check_menu_dialogs(self, question):
        # Jump To: the press is answered while the box is open; the box's entry carries the
        # prompt; the questionnaire behind it ignores presses.
        self.press(self.menu_item(question, "Jump To"))
        jump = self.window(JUMP)
        entry = self.find(jump, "text")
        if "Please enter desired question number" not in entry.name:
            raise Failure(f"the jump entry is read as {entry.name!r}")
        self.blocked_presses_change_nothing(self.blockers(question), "the jump box")
        entry.queryEditableText().setTextContents("12")
        self.press(self.find(jump, "push button", "OK"))
        self.gone(JUMP)
        wait_for("the jump to item 12", lambda: question.name == question_title(12))

        # Exit with an unsaved answer asks first; the question box answers presses, the window
        # behind it does not.
        for command in ("Exit", "New"):
            self.press(self.menu_item(question, command))
            box = wait_for("the unsaved-answers question", lambda: next(
                (w for w in self.windows().values() if role_of(w) == "alert"), None))
            self.find(box, "push button", "Save")
            self.find(box, "push button", "Discard")
            self.blocked_presses_change_nothing(self.blockers(question), f"{command}'s question")
            self.press(self.find(box, "push button", "Cancel"))
            wait_for("the question to close", lambda: not any(
                role_of(w) == "alert" for w in self.windows().values()))
            if question.name != question_title(12):
                raise Failure(f"cancelling {command} left the questionnaire at {question.name!r}")

        # The file dialogs open and close through presses alone.
        for command, title in (("Save", SAVE_DIALOG), ("Open", OPEN_DIALOG)):
            self.press(self.menu_item(question, command))
            dialog = self.window(title)
            self.blocked_presses_change_nothing(self.blockers(question), f"the {command} dialog")
            self.press(self.find(dialog, "push button", "Cancel"))
            self.gone(title)

        # Instructions and About from the Help menu.
        for command, title in (("Instructions", INSTRUCTIONS), ("About", ABOUT)):
            self.press(self.menu_item(question, command))
            window = self.window(title)
            self.check_no_clutter(window)
            self.blocked_presses_change_nothing(self.blockers(question), f"the {title} window")
            self.press(self.find(window, "push button", "OK"))
            self.gone(title)
        if question.name != question_title(12):
            raise Failure(f"the help windows moved the questionnaire to {question.name!r}")

    def answer_all(self, question):
        self.press(self.find(question, "push button", "First question"))
        wait_for("item 1", lambda: question.name == question_title(1))
        tabulate = self.find(question, "push button", "TABULATE RESULTS")
        if "showing" in states(tabulate):
            raise Failure("TABULATE RESULTS is showing before every item is answered")
        self.events.clear()
        for item in range(1, QUESTION_COUNT + 1):
            if item == QUESTION_COUNT and self.events.find("object:state-changed:showing",
                                                           "push button", "TABULATE RESULTS", 1):
                raise Failure("TABULATE RESULTS was announced with one item still unanswered")
            a, b = self.choices(question)
            self.press(a if answer_for(item) == 1 else b)
            if item < QUESTION_COUNT:
                wait_for(f"item {item + 1}", lambda: question.name == question_title(item + 1))
        self.events.wait("object:state-changed:showing", "push button", "TABULATE RESULTS", 1)
        wait_for("TABULATE RESULTS to show", lambda: "showing" in states(tabulate))
        log("TABULATE RESULTS appearing is announced")

    def check_results(self, question):
        tabulate = self.find(question, "push button", "TABULATE RESULTS")
        self.press(tabulate)
        results = self.window(RESULTS)
        self.check_no_clutter(results)
        bars = [a for a in walk(results) if role_of(a) == "progress bar"]
        if len(bars) != 8:
            raise Failure(f"the results show {len(bars)} progress bars: {[describe(b) for b in bars]}")
        for bar in bars:
            value = bar.queryValue()
            shown = int(bar.name.rsplit(" ", 1)[1])
            if (value.minimumValue, value.maximumValue) != (0, 100) or value.currentValue != shown:
                raise Failure(f"the bar {bar.name!r} reads {value.currentValue} of "
                              f"{value.minimumValue}..{value.maximumValue}")
            if bar.childCount:
                raise Failure(f"the bar {bar.name!r} has parts: {[describe(c) for c in children(bar)]}")
        # The session's answers read I, S, X and P, with bars full, full, empty and half.
        expected = ["extroversion 0", "introversion 100", "sensing 100", "intuition 0",
                    "thinking 0", "feeling 0", "judgement 0", "perception 50"]
        if [b.name for b in bars] != expected:
            raise Failure(f"the bars read {[b.name for b in bars]}, not {expected}")
        type_label = self.find(results, "label", "Your QEVA type is ISXP")
        log(f"results: {[b.name for b in bars]}; {type_label.name}")
        self.blocked_presses_change_nothing(
            self.blockers(question, (tabulate, "Press"),
                          (self.find(question, "push button", "First question"), "Press")),
            "the results window")
        self.press(self.find(results, "push button", "OK"))
        self.gone(RESULTS)
        if question.name != question_title(70):
            raise Failure(f"after the results the questionnaire reads {question.name!r}")

    def check_novelties(self, question):
        tabulate = self.find(question, "push button", "TABULATE RESULTS")
        for command, title, button in (("Bells", BELLS, "Yeah, Yeah..."),
                                       ("Whistles", WHISTLES, "Whatever")):
            self.press(self.menu_item(question, command))
            window = self.window(title)
            self.check_no_clutter(window)
            self.find(window, "image")
            # Above all, TABULATE pressed now does not stack the results over the window.
            self.blocked_presses_change_nothing(self.blockers(question, (tabulate, "Press")),
                                                f"the {title} window")
            self.press(self.find(window, "push button", button))
            self.gone(title)

    def check_exit(self, question):
        self.press(self.menu_item(question, "Exit"))
        box = wait_for("the unsaved-answers question", lambda: next(
            (w for w in self.windows().values() if role_of(w) == "alert"), None))
        self.press(self.find(box, "push button", "Discard"))
        wait_for("qeva to end", lambda: self.process.poll() is not None, timeout=10)
        output = self.output()
        if self.process.returncode != 0:
            raise Failure(f"qeva ended with code {self.process.returncode}:\n{output}")
        log("Exit ends the program")


def log(message):
    runner.log(f"[atspi] {message}")


def steps(desktop, args):
    start_bus(desktop)
    import_pyatspi()  # only now: the library looks the bus up once
    session = Session(desktop, args.qeva, args.outdir)
    try:
        session.run()
    except BaseException:
        try:
            for w in children(session.app):
                log(f"window {describe(w)} {sorted(states(w))}")
                for a in walk(w):
                    log(f"    {describe(a)} {sorted(states(a))}")
        except Exception:
            pass
        log("qeva's output:\n" + session.output())
        raise


if __name__ == "__main__":
    sys.exit(runner.main(steps, "atspi", clean=(".png", ".txt")))
