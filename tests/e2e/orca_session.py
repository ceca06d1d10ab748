#!/usr/bin/env python3
"""A blind person's session: Orca, the screen reader Debian ships, listens while the keyboard
alone takes the built qeva from the disclaimer to Exit, through all 70 items, the results, the
menus, Jump To, the save dialog and both novelty windows. What Orca says is read from its debug
file ("SPEECH OUTPUT:" lines); each step waits, at a person's pace, until Orca has said what
a blind person must hear there.

    orca_session.py QEVA ITEMBANK OUTDIR

ITEMBANK is core/ItemBankData.inc, the items as the program shows them. Run it inside a D-Bus
session of its own, as the suite does:

    dbus-run-session -- /usr/bin/python3 tests/e2e/orca_session.py build/test/app/qeva \\
        core/ItemBankData.inc /tmp/orca

OUTDIR receives qeva's output, Orca's whole debug file (orca-debug.txt) and what Orca said
(orca-speech.txt). With QEVA_ORCA_SPEAKS=1 Orca also speaks aloud through speech-dispatcher,
where one is set up."""

import os
import re
import sys
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from atspi_session import start_bus
from desktop import Failure, wait_for
from orca_desktop import start_orca
from sheet import (ASKED, BELLS, DISCLAIMER, INSTRUCTIONS, JUMP, QUESTION_COUNT,
                   RESULTS, SAVE_DIALOG, WHISTLES, answer_for, is_question_title,
                   question_title)

# How long Orca may take to say what a step makes it say; it is usually well under a second.
HEARD_WITHIN = 15.0
# A person listens to the end: the next key comes once Orca has been quiet this long.
QUIET = 0.7
# The session's answers read I, S, X and P, with bars full, full, empty and half.
RESULT_WORDS = ["extroversion 0 percent", "introversion 100 percent", "sensing 100 percent",
                "intuition 0 percent", "thinking 0 percent", "feeling 0 percent",
                "judgement 0 percent", "perception 50 percent"]
TYPE_CODE = "ISXP"
CALLOUTS = ["Choice Buttons", "Menus", "Current Question", "Jump to #70", "Forward One",
            "Back One", "Jump to #1", "Tabulate"]
# What Qt prints when a reader asks about an object that is gone or broken.
BRIDGE_COMPLAINTS = ("Accessible invalid", "Could not find accessible", "qt.accessibility")
# "Question 12 of 70", as Orca reads the counter with the choice.
NUMBER = re.compile(r"Question (\d+) of 70")
TABULATE_NEWS = re.compile(r"^TABULATE RESULTS has appeared\.?$")
# What it prints of the reader, not of the program: Orca 48 asks for window:destroy events,
# which Qt 6.8 has none of.
BRIDGE_NOTICES = ('Subscription string not handled: "Window:Destroy:"',)


def log(message):
    runner.log(f"[orca] {message}")


def items(path):
    """{item: (stem, first choice, second choice)} from the program's own item table, where
    each text stands marked for translation, three to an item."""
    with open(path, encoding="utf-8") as f:
        texts = re.findall(r'QT_TRANSLATE_NOOP3\("Items",\s*"((?:[^"\\]|\\.)*)"', f.read())
    texts = [t.encode().decode("unicode_escape") for t in texts]
    if len(texts) != 3 * QUESTION_COUNT:
        raise Failure(f"{path} holds {len(texts)} texts, not three for each of the 70 items")
    return {i + 1: tuple(texts[3 * i:3 * i + 3]) for i in range(QUESTION_COUNT)}


def spoken(text):
    """An utterance as compared: Orca ends a phrase with a full stop and may double spaces;
    Orca 43 calls a push button "push button", Orca 48 "button"."""
    return " ".join(text.split()).rstrip(".").strip().replace("push button", "button")


def entry_heard(entry):
    """A menu entry as Orca says it: "Open Ctrl+O" is "Open", then "Ctrl+O"."""
    name, _, shortcut = entry.partition(" Ctrl+")
    return [name, "Ctrl+" + shortcut] if shortcut else [name]


class Session:
    def __init__(self, desktop, qeva, bank, outdir):
        self.desktop = desktop
        self.outdir = outdir
        self.items = items(bank)
        self.speech = start_orca(desktop, outdir)
        log("Orca listens")
        self.log_path = os.path.join(outdir, "qeva-output.txt")
        workdir = os.path.join(desktop.home, "work")
        os.makedirs(workdir)
        self.workdir = workdir
        # Started as from a desktop with a screen reader running: nothing switches Qt's
        # accessibility on but the bus that Orca has asked for it.
        # Every line it prints names its category, so that the bridge's complaints show.
        self.process = desktop.launch([qeva], cwd=workdir, output=self.log_path,
                                      env={"QT_MESSAGE_PATTERN": "%{category}: %{message}"})
        self.current = 1

    def output(self):
        with open(self.log_path, "rb") as f:
            return f.read().decode(errors="replace")

    # Hearing -------------------------------------------------------------------------------

    def hear(self, *keys, expect, absent=(), typed=None):
        """Presses `keys` (or types `typed`) and waits until Orca has said each of `expect`, in
        that order, each from the start of a word of an utterance on (a list: one utterance
        containing all of them); none of `absent` may be said meanwhile. Returns what was
        said."""
        self.speech.set_mark()
        if typed is not None:
            self.desktop.type(typed)
        if keys:
            self.desktop.key(*keys)

        def matched():
            said = [spoken(s) for s in self.speech.since_mark()]
            # Where the next want is looked for: an utterance, and how far into it. Orca 43
            # says a choice's question, text, state and number as utterances of their own;
            # Orca 48 says some of them in one.
            at = off = 0
            for want in expect:
                while at < len(said):
                    got = said[at]
                    if isinstance(want, list):
                        at, off = at + 1, 0
                        if all(spoken(w) in got for w in want):
                            break
                        continue
                    w = spoken(want)
                    i = got.find(w, off)
                    while i > 0 and got[i - 1] != " ":
                        i = got.find(w, i + 1)
                    if i >= 0:
                        off = i + len(w)
                        break
                    at, off = at + 1, 0
                else:
                    return None
            return said or ["(nothing)"]

        what = " ".join(keys) if keys else repr(typed)
        try:
            said = wait_for(lambda: f"Orca to say {expect!r} after {what}; it said "
                                    f"{self.speech.since_mark()!r}", matched, HEARD_WITHIN)
        finally:
            if self.process.poll() is not None and self.process.returncode != 0:
                raise Failure(f"qeva ended with code {self.process.returncode}:\n{self.output()}")
        self.listen_to_the_end()
        said = [spoken(s) for s in self.speech.since_mark()]
        for bad in absent:
            if any(spoken(bad) in s for s in said):
                raise Failure(f"after {what} Orca said {bad!r}: {said!r}")
        self.check_readings(said, what)
        return said

    # Every reading of a choice is of the item on screen ---------------------------------------

    def shown_item(self):
        for title in self.desktop.windows(self.process.pid).values():
            if is_question_title(title):
                return next(n for n in range(1, QUESTION_COUNT + 1) if question_title(n) == title)
        return None

    def check_readings(self, said, what):
        """Each reading of a choice (its question, the choice, its state, then "Question N of
        70") is of one item: item N's question, one of its choices and no other question; and
        item N is the one the window shows. So is the counter read with a window's title."""
        for at, s in enumerate(said):
            m = NUMBER.match(s)
            if m and s.endswith(" dialog"):
                continue
            m = m or NUMBER.search(s)
            if not m:
                continue
            n = int(m.group(1))
            stem, first, second = self.items[n]
            rest = s[m.end():].lstrip(". ")
            # The button that appears with the last answer is news, not part of the reading.
            rest = TABULATE_NEWS.sub("", rest)
            reading = rest if rest else " ".join(said[max(0, at - 3):at])
            if not reading:
                continue
            if spoken(stem) not in reading or (not rest and spoken(first) not in reading
                                               and spoken(second) not in reading):
                raise Failure(f"after {what} Orca read item {n} as {said[max(0, at - 3):at + 1]!r}")
            for other, (other_stem, _, _) in self.items.items():
                if other != n and spoken(other_stem) in reading and other_stem not in stem:
                    raise Failure(f"after {what} Orca read item {other}'s question with item "
                                  f"{n}: {said[max(0, at - 3):at + 1]!r}")
            shown = self.shown_item()
            if shown is not None and shown != n:
                raise Failure(f"after {what} Orca read item {n} while item {shown} is shown: {s!r}")

    def listen_to_the_end(self):
        heard, since = len(self.speech.since_mark()), time.monotonic()
        deadline = since + HEARD_WITHIN
        while time.monotonic() - since < QUIET and time.monotonic() < deadline:
            time.sleep(0.05)
            now = len(self.speech.since_mark())
            if now != heard:
                heard, since = now, time.monotonic()

    def item_heard(self, item, chosen=None):
        """What Orca says when the focus comes to item `item`: the question, the focused
        choice (the recorded one, else the first) with its state, and the item's number."""
        stem, first, second = self.items[item]
        recorded = chosen is not None
        return [stem, second if chosen == 2 else first,
                "selected radio button" if recorded else "not selected radio button",
                f"Question {item} of 70"]

    # The run ---------------------------------------------------------------------------------

    def run(self):
        self.opening()
        self.answer_all()
        self.move_around()
        self.menus()
        self.jump(12)
        self.results()
        self.save_and_new()
        self.novelties()
        self.finish()
        self.check_output()

    def opening(self):
        wait_for(f"Orca to read the disclaimer (it said {self.speech.since_mark()!r})",
                 lambda: any(s.startswith(f"{DISCLAIMER} dialog QUICK EGO VALUE ANALYSIS")
                             for s in self.speech.since_mark()), HEARD_WITHIN)
        wait_for("Orca to say the disclaimer's OK button",
                 lambda: spoken("OK push button") in map(spoken, self.speech.since_mark()),
                 HEARD_WITHIN)
        self.hear("Return", expect=[[f"{INSTRUCTIONS} dialog", "Simply answer the questions",
                                     "Picture of the questionnaire window with its parts named: "
                                     + ", ".join(CALLOUTS)], "OK push button"])
        self.hear("Return", expect=[question_title(1) + " dialog", *self.item_heard(1)])
        log("the opening windows and the first item are read")

    def answer_all(self):
        """Every item by keyboard: Down to the second choice where that is the answer (Orca
        reads it), then Space; each next item is read as it comes. The last answer is read
        with TABULATE RESULTS appearing."""
        for item in range(1, QUESTION_COUNT + 1):
            stem, first, second = self.items[item]
            if answer_for(item) == 2:
                self.hear("Down", expect=[stem, second, "not selected radio button"])
            if item < QUESTION_COUNT:
                self.hear("space", expect=self.item_heard(item + 1))
            else:
                chosen = second if answer_for(item) == 2 else first
                self.hear("space", expect=[stem, chosen, "selected radio button",
                                           "Question 70 of 70. TABULATE RESULTS has appeared"])
        self.current = QUESTION_COUNT
        log("all 70 items are read as they come, and TABULATE RESULTS appearing")

    def move_around(self):
        """Back and forward by key and by menu: each answered item is read with its recorded
        choice, the focus on it."""
        self.hear("ctrl+b", expect=self.item_heard(69, answer_for(69)))
        self.hear("ctrl+b", expect=self.item_heard(68, answer_for(68)))
        self.hear("ctrl+f", expect=self.item_heard(69, answer_for(69)))
        # The first item's answer is the second choice: the focus is on it.
        self.hear("alt+n", expect=["First Question"])
        self.hear("Return", expect=self.item_heard(1, answer_for(1)))
        self.hear("alt+n", expect=["First Question"])
        self.hear("Up", expect=["Last Question"])
        self.hear("Return", expect=self.item_heard(70, answer_for(70)))
        log("moves by key and menu read each item with its recorded choice")

    def menus(self):
        """Every menu entry is read with its shortcut."""
        for opener, entries in (
                ("alt+f", ["New", "Open Ctrl+O", "Save Ctrl+S", "Exit Ctrl+X"]),
                ("alt+n", ["First Question", "Back One Ctrl+B", "Jump To Ctrl+J",
                           "Forward One Ctrl+F", "Last Question"]),
                ("alt+s", ["Bells", "Whistles"]),
                ("alt+h", ["Instructions Ctrl+I", "About"])):
            # Orca 43 says an entry and its shortcut as one utterance, Orca 48 as two.
            self.hear(opener, expect=entry_heard(entries[0]))
            for entry in entries[1:]:
                self.hear("Down", expect=entry_heard(entry), absent=["Alt+"])
            self.hear("Escape", expect=[])
            self.hear("Escape", expect=self.item_heard(70, answer_for(70)))
        log("the menu entries are read with their shortcuts")

    def jump(self, target):
        self.hear("ctrl+j", expect=[f"{JUMP} dialog", "Please enter desired question number"])
        self.hear(typed=str(target), expect=[])
        self.hear("Return", expect=[question_title(target) + " dialog",
                                    *self.item_heard(target, answer_for(target))])
        self.current = target
        log(f"Jump To is read, and item {target} after it")

    def results(self):
        """Tab to TABULATE RESULTS, Enter: the results window is read whole, each bar's words
        with its share and the type code; the strip inside a bar says nothing."""
        stem, first, second = self.items[self.current]
        if answer_for(self.current) == 1:  # the focus is on the first choice
            self.hear("Tab", expect=[stem, second, "not selected radio button"])
        self.hear("Tab", expect=["TABULATE RESULTS push button"])
        said = self.hear("Return", expect=[[f"{RESULTS} dialog", *RESULT_WORDS,
                                            f"Your QEVA type is {TYPE_CODE}"], "OK push button"],
                         absent=["Progress bar"])
        if any(re.fullmatch(r"\d+ percent", s) for s in said):
            raise Failure(f"a bar's level was read without its name: {said!r}")
        self.hear("Return", expect=[question_title(self.current) + " dialog",
                                    "TABULATE RESULTS push button"])
        # Back to the choices: the second is the one before TABULATE.
        self.hear("shift+Tab", expect=[stem, second, "selected radio button"
                                       if answer_for(self.current) == 2 else
                                       "not selected radio button"])
        log("the results are read with every bar's name and share and the type code")

    def save_and_new(self):
        """A Save through the file dialog, then New (nothing unsaved, so no question): each
        return to the questionnaire is read with its item."""
        self.hear("ctrl+s", expect=[f"{SAVE_DIALOG} dialog"])
        self.hear(typed="orca.qev", expect=[])
        self.hear("Return", expect=self.item_heard(self.current, answer_for(self.current)))
        # The dialog starts in the home folder, the first time.
        if not os.path.exists(os.path.join(self.desktop.env["HOME"], "orca.qev")):
            raise Failure("Save wrote no orca.qev in the home folder")
        self.hear("alt+f", expect=["New"])
        self.hear("Return", expect=self.item_heard(1))
        self.current = 1
        log("a save through the file dialog and New are read")

    def novelties(self):
        self.hear("alt+s", expect=["Bells"])
        self.hear("Return", expect=[f"{BELLS} dialog Two bells tied together with a ribbon",
                                    "Yeah, Yeah... push button"])
        self.hear("Return", expect=[question_title(self.current) + " dialog"])
        self.hear("alt+s", expect=["Bells"])
        self.hear("Down", expect=["Whistles"])
        self.hear("Return", expect=[f"{WHISTLES} dialog A duck in flight. (don't ask)",
                                    "Whatever push button"])
        self.hear("Return", expect=[question_title(self.current) + " dialog"])
        self.hear("alt+h", expect=["Instructions"])
        self.hear("Down", expect=["About"])
        self.hear("Return", expect=[["About QEVA dialog"], "OK push button"])
        self.hear("Return", expect=[question_title(self.current) + " dialog"])
        log("Bells, Whistles and About are read whole")

    def finish(self):
        # An answer, so that Exit asks; the question is read, and Discard ends the program.
        self.hear("space", expect=self.item_heard(self.current + 1))
        # The question's words go with its default button, and are read again by "where am I".
        self.hear("ctrl+x", expect=[f"alert {ASKED}", "Save push button",
                                    "Some answers have not been saved"])
        self.hear("Tab", expect=["Discard push button"])
        self.speech.set_mark()
        self.desktop.key("Return")
        wait_for("qeva to end", lambda: self.process.poll() is not None, timeout=10)
        if self.process.returncode != 0:
            raise Failure(f"qeva ended with code {self.process.returncode}:\n{self.output()}")
        log("Exit's question is read and Discard ends the program")

    def check_output(self):
        complaints = [line for line in self.output().splitlines()
                      if any(c in line for c in BRIDGE_COMPLAINTS)
                      and not any(n in line for n in BRIDGE_NOTICES)]
        if complaints:
            raise Failure("qeva's accessibility bridge complained while Orca read it:\n"
                          + "\n".join(complaints))


def steps(desktop, args, make=None):
    """Runs this session, or the one `make(desktop, args)` makes, keeping what Orca said."""
    start_bus(desktop)
    session = (make(desktop, args) if make else
               Session(desktop, args.qeva, args.itembank, args.outdir))
    try:
        session.run()
    finally:
        with open(os.path.join(args.outdir, "orca-speech.txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(session.speech.lines) + "\n")
        if session.process.poll() is None:
            log("qeva's output:\n" + session.output())


if __name__ == "__main__":
    sys.exit(runner.main(steps, "orca", arguments=("qeva", "itembank", "outdir"),
                         clean=(".png", ".txt", ".qev")))
