#!/usr/bin/env python3
"""Uses the built qeva in a real X server the way a person does: with clicks at the places of
its controls and with keystrokes typed at a person's pace, reading only what the screen shows
(window titles, pixels, which window has the keyboard) and the files on disk.

    session.py QEVA OUTDIR [--scenario full|cancel|close|file|file-bytes|refused-file|
                            unsaved-open|no-wm|double-click|skipped]
               [--docs DOCSDIR]

The program runs in OUTDIR, which receives a screenshot of every window met on the way and the
files the session saves; --docs also writes the framed screenshots that the README shows."""

import os
import re
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Desktop, Failure, wait_for
from keyboard_and_files import KeyboardAndFiles
from runner import log
from sheet import *  # noqa: F403 (the program's titles, places and colours)


class Session(KeyboardAndFiles):
    """One run of qeva on a desktop, X11 (desktop.py) or Wayland (weston.py): the windows are
    found, clicked and looked at through the desktop, so that a flow serves on both."""

    started = 0

    def __init__(self, desktop, qeva, outdir, docs, args=(), env=None):
        self.desktop = desktop
        self.outdir = outdir
        self.docs = docs
        self.shots = 0
        Session.started += 1
        self.output_path = os.path.join(outdir, f"qeva-output-{Session.started}.txt")
        # From a terminal in the output folder, so that a file named there is a relative path.
        self.process = desktop.launch([qeva, *args], cwd=outdir, output=self.output_path,
                                      env=dict(PROGRAM_LOCALE, **(env or {})))
        self.seen = set()

    # What is on the screen -------------------------------------------------------------

    def windows(self):
        if self.process.poll() is not None:
            raise Failure(f"qeva ended early with code {self.process.returncode}:\n{self.output()}")
        found = self.desktop.windows(self.process.pid)
        self.seen.update(found.values())
        return found

    def output(self):
        """What the program has written to stdout and stderr so far."""
        with open(self.output_path, "rb") as f:
            return f.read().decode(errors="replace")

    def window(self, title, timeout=10.0, exclude=None):
        """Waits for the window with exactly this title (other than `exclude`, a window id);
        it must also have the keyboard, as a newly opened window does."""
        def find():
            for wid, t in self.windows().items():
                if t == title and wid != exclude:
                    return wid
            return None
        w = self.desktop.window(wait_for(
            lambda: f"the window {title!r} (open: {list(self.windows().values())})", find, timeout))
        w.found_as = title
        w.expect_keyboard()
        return w

    def gone(self, window, timeout=10.0):
        # By its title too: on Wayland the next window may take a closed one's surface id at
        # once.
        title = window.found_as or window.title()
        wait_for(f"the window {title!r} to close", lambda: self.windows().get(window.id) != title, timeout)

    def retitled(self, window, title, timeout=10.0):
        wait_for(lambda: f"the title {title!r} (it reads {window.title()!r})",
                 lambda: window.title() == title, timeout)

    def no_popups(self):
        left = self.desktop.popups(self.process.pid)
        if left:
            shown = [self.desktop.describe(i) for i in left]
            raise Failure(f"pop-up windows of qeva are left on the screen: {shown}")

    def back_to(self, window, item=None):
        """After a dialog has closed: the window beneath has the keyboard again, no pop-up of
        the program is left on the screen, and the very next keys reach the window: on the
        questionnaire (at `item`) Ctrl+F and Ctrl+B, pressed once each, move forward and back."""
        window.expect_keyboard()
        self.no_popups()
        if item is None:
            return
        there, back = ("ctrl+b", "ctrl+f") if item == QUESTION_COUNT else ("ctrl+f", "ctrl+b")
        for keys, shown in ((there, item - 1 if item == QUESTION_COUNT else item + 1), (back, item)):
            self.desktop.key(keys)
            self.retitled(window, question_title(shown))
        self.no_popups()

    def shoot(self, window, name, doc=None):
        self.shots += 1
        log(f"window {window.title()!r}")
        # Let the window finish painting what it was just told to show.
        last = [None]

        def settled():
            now, last[0] = last[0], window.grab().data
            return now == last[0]
        wait_for(f"{window.title()!r} to finish painting", settled, interval=0.1)
        window.screenshot(os.path.join(self.outdir, f"{self.shots:02d}-{name}.png"))
        if doc and self.docs:
            window.screenshot(os.path.join(self.docs, f"{doc}.png"), frame=True)

    # The program's windows -------------------------------------------------------------

    def menu_offset(self, question):
        """The questionnaire window's menu bar sits above its stated client area."""
        _, _, _, height = question.client()
        offset = height - px(SIZES["question"][1])
        if not 10 <= offset <= 40:
            raise Failure(f"the questionnaire window is {height} pixels high; no menu bar above its client area?")
        return offset

    def tabulate_area(self, question, dy):
        img = question.grab()
        left, top, width, height = TABULATE
        return list(img.pixels(px(left), dy + px(top), px(width), px(height)))

    def run_full(self):
        disclaimer = self.window(DISCLAIMER)
        self.shoot(disclaimer, "disclaimer", doc="disclaimer")

        # About and back: the disclaimer is still there and takes input again.
        disclaimer.click_twips(*DISCLAIMER_ABOUT)
        about = self.window(ABOUT)
        self.shoot(about, "about")
        about.click_twips(*ABOUT_OK)
        self.gone(about)
        self.back_to(disclaimer)

        disclaimer.click_twips(*DISCLAIMER_OK)
        self.gone(disclaimer)
        instructions = self.window(INSTRUCTIONS)
        self.shoot(instructions, "instructions", doc="instructions")
        instructions.click_twips(*INSTRUCTIONS_OK)
        self.gone(instructions)

        question = self.window(question_title(1))
        dy = self.menu_offset(question)
        self.no_popups()
        self.shoot(question, "question-1")
        if any(p != WHITE for p in self.tabulate_area(question, dy)):
            raise Failure("something shows where TABULATE RESULTS belongs before any answer")

        # Seventy answers by mouse; each moves on to the next item, the last one stays. Any
        # button's release answers, so one item gets the right button.
        for item in range(1, QUESTION_COUNT + 1):
            if item == QUESTION_COUNT:
                if any(p != WHITE for p in self.tabulate_area(question, dy)):
                    raise Failure("TABULATE RESULTS shows with one item still unanswered")
            question.click_twips(*CHOICES[answer_for(item)], dy=dy, button=3 if item == 30 else 1)
            if item < QUESTION_COUNT:
                self.retitled(question, question_title(item + 1))

        def tabulate_shown():
            dark = sum(1 for p in self.tabulate_area(question, dy) if max(p) < 96)
            return dark > 40  # the caption's letters
        wait_for("TABULATE RESULTS to appear", tabulate_shown)
        if question.title() != question_title(70):
            raise Failure(f"after the last answer the title reads {question.title()!r}")
        self.shoot(question, "question-70-answered", doc="questionnaire")

        # Save through the file dialog, typing a name; the file holds exactly these.
        self.save_sheet(question)

        # Tabulate: the results window with the bars of these answers.
        question.click_twips(*TABULATE, dy=dy)
        results = self.window(RESULTS)
        self.shoot(results, "results", doc="results")
        self.check_bars(results)
        results.click_twips(*RESULTS_OK)
        self.gone(results)
        self.retitled(question, question_title(70))
        self.back_to(question, 70)

        # The four picture buttons: first, last, forward one at the last item (which stays;
        # the back one after it shows that it did), back one, forward one.
        for button, item in ((FIRST, 1), (LAST, 70), (FORWARD, 70), (BACK, 69), (FORWARD, 70)):
            question.click_twips(*button, dy=dy)
            self.retitled(question, question_title(item))

        # Jump to item 12 through the input box.
        self.desktop.key("ctrl+j")
        jump = self.window(JUMP)
        self.shoot(jump, "jump")
        self.desktop.key("ctrl+a")
        self.desktop.type("12")
        self.desktop.key("Return")
        self.gone(jump)
        self.retitled(question, question_title(12))
        self.back_to(question, 12)
        self.check_recorded_choice(question, dy, answer_for(12))

        # The novelty windows leave the item alone.
        stuff, bells, whistles = STUFF_KEYS
        for title, menu_key, name in ((BELLS, bells, "bells"), (WHISTLES, whistles, "whistles")):
            novelty = self.from_menu(stuff, menu_key, title)
            self.shoot(novelty, name)
            novelty.click_twips(*NOVELTY_OK[title])
            self.gone(novelty)
            self.retitled(question, question_title(12))
            self.back_to(question, 12)

        # A file that is no answer file: a message box, and the item stays as it was.
        self.open_bad_file(question, dy)

        # A changed answer is not thrown away unasked: Exit asks, Escape goes back to the
        # questionnaire; Save offers the file the sheet went to, Enter takes it, and then Exit
        # goes without a question.
        other = 1 if answer_for(12) == 2 else 2
        question.click_twips(*CHOICES[other], dy=dy)
        self.retitled(question, question_title(13))
        self.desktop.key("ctrl+x")
        asked = self.window(ASKED)
        self.shoot(asked, "unsaved-answers")
        self.desktop.key("Escape")
        self.gone(asked)
        self.back_to(question, 13)
        sheet = os.path.join(self.outdir, "sheet.qev")
        before = read(sheet)
        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_DIALOG)
        self.desktop.key("Return")
        self.gone(dialog)
        saved = wait_for("the changed answers to be saved", lambda: read(sheet) != before and read(sheet))
        line13 = saved.split(b"\r\n")[12]  # line 1 is the item shown, line k + 1 item k
        if line13 != b"%d" % other:
            raise Failure(f"item 12 was saved as {line13!r}, not {other}")
        self.back_to(question, 13)

        # Exit: the program ends by itself, successfully, leaving no window behind.
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def find_window(self, title):
        return next((wid for wid, t in self.windows().items() if t == title), None)

    def from_menu(self, menu_keys, item_key, title):
        """Opens a window through a menu by its access keys: the menu drops down, the item's
        key opens the window, and the menu is gone."""
        self.desktop.key(menu_keys)
        self.desktop.wait_for_menu(self.process.pid)
        self.desktop.key(item_key)
        window = self.window(title)
        self.no_popups()
        return window

    def save_sheet(self, question):
        sheet = os.path.join(self.outdir, "sheet.qev")
        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_DIALOG)
        self.shoot(dialog, "save-dialog")
        self.enter_name(dialog, "sheet.qev")
        self.retitled(question, question_title(70))
        self.back_to(question, 70)
        expected = answered_sheet()
        got = wait_for("the answer file to be written", lambda: os.path.exists(sheet) and read(sheet))
        if got != expected:
            raise Failure(f"the saved file differs:\nexpected {expected!r}\ngot      {got!r}")

    def open_bad_file(self, question, dy):
        item = 12
        self.open_refused(question, item, "not-an-answer-file.qev", shoot=True)
        self.check_recorded_choice(question, dy, answer_for(item))

    def open_refused(self, question, item, name, shoot=False):
        """Opens a file that is no answer file: a message box, and the item stays as it was."""
        with open(os.path.join(self.outdir, name), "wb") as f:
            f.write(NOT_AN_ANSWER_FILE)
        self.desktop.key("ctrl+o")
        dialog = self.window(OPEN_DIALOG)
        if shoot:
            self.shoot(dialog, "open-dialog")
        self.enter_name(dialog, name)
        box = self.window(OPEN_REFUSED)
        if shoot:
            self.shoot(box, "message-box")
        self.desktop.key("Return")
        self.gone(box)
        self.retitled(question, question_title(item))
        self.back_to(question, item)

    def run_close(self):
        """The window manager's close command (Alt+F4) on the disclaimer goes on as OK does,
        and on the instructions window, which has no close button, as its OK does."""
        disclaimer = self.window(DISCLAIMER)
        self.desktop.key("alt+F4")
        self.gone(disclaimer)
        instructions = self.window(INSTRUCTIONS)
        self.desktop.key("alt+F4")
        self.gone(instructions)
        question = self.window(question_title(1))
        self.desktop.key("ctrl+x")
        self.expect_exit()
        if any(t.startswith("About") for t in self.seen):
            raise Failure("closing the disclaimer opened the about box")

    def through_opening_windows(self):
        disclaimer = self.window(DISCLAIMER)
        disclaimer.click_twips(*DISCLAIMER_OK)
        self.gone(disclaimer)
        instructions = self.window(INSTRUCTIONS)
        instructions.click_twips(*INSTRUCTIONS_OK)
        self.gone(instructions)

    def run_skipped(self):
        """A sheet whose questions 5 to 7 were passed by, at question 70: answering it brings a
        message that has the keyboard (a screen reader reads it as any message), and Enter goes
        to question 5; once 5 to 7 are answered TABULATE RESULTS shows. Jump To on the way is of
        fixed size, so that no desktop maximises it."""
        self.through_opening_windows()
        question = self.window(question_title(70))
        dy = self.menu_offset(question)
        self.desktop.key("ctrl+j")
        jump = self.window(JUMP)
        hints = self.desktop.run("xprop", "-id", str(jump.id), "WM_NORMAL_HINTS")
        smallest = re.search(r"minimum size: (\d+) by (\d+)", hints)
        largest = re.search(r"maximum size: (\d+) by (\d+)", hints)
        if not smallest or not largest or smallest.groups() != largest.groups():
            raise Failure(f"Jump To is not of fixed size:\n{hints}")
        self.desktop.key("Escape")
        self.gone(jump)
        self.back_to(question, 70)
        question.click_twips(*CHOICES[1], dy=dy)
        told = self.window(ASKED, exclude=question.id)
        self.shoot(told, "open-questions")
        self.desktop.key("Return")
        self.gone(told)
        self.retitled(question, question_title(5))
        self.back_to(question, 5)
        for item in (5, 6, 7):
            self.change_answer(question, dy, item, 1 + item % 2)
        wait_for("TABULATE RESULTS to show once every question is answered",
                 lambda: sum(1 for p in self.tabulate_area(question, dy) if max(p) < 96) > 40)
        self.desktop.key("ctrl+x")
        asked = self.window(ASKED)
        self.desktop.key("Tab")  # Discard
        self.desktop.key("Return")
        self.expect_exit()

    def run_file_bytes(self):
        """`qeva $'answers-\\xff.qev'`, a name that is not UTF-8 (as a file manager passes one
        from an old disk): the file opens, as --score reads it, and Exit asks nothing."""
        self.through_opening_windows()
        question = self.window(question_title(START_ITEM))
        dy = self.menu_offset(question)
        self.check_recorded_choice(question, dy, answer_for(START_ITEM))
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def run_file(self):
        """`qeva start.qev`: the opening windows as always, then the questionnaire shows the
        file's item and answers, ready to tabulate; Exit asks nothing, as nothing changed."""
        self.through_opening_windows()
        question = self.window(question_title(START_ITEM))
        dy = self.menu_offset(question)
        self.shoot(question, "start-file")
        self.check_recorded_choice(question, dy, answer_for(START_ITEM))
        wait_for("TABULATE RESULTS to show for the opened sheet",
                 lambda: sum(1 for p in self.tabulate_area(question, dy) if max(p) < 96) > 40)
        question.click_twips(*TABULATE, dy=dy)
        results = self.window(RESULTS)
        self.shoot(results, "start-file-results")
        self.check_bars(results)
        self.desktop.key("Return")  # OK has the keyboard
        self.gone(results)
        self.retitled(question, question_title(START_ITEM))
        self.back_to(question, START_ITEM)
        # Save offers the start file: one Enter saves there, and no other file appears.
        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_DIALOG)
        self.desktop.key("Return")
        self.gone(dialog)
        self.back_to(question, START_ITEM)
        files = sorted(n for n in os.listdir(self.outdir) if n.endswith(".qev"))
        if files != ["start.qev"]:
            raise Failure(f"after Save the folder holds {files}")
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def run_refused_file(self):
        """`qeva diary.qev`, a file that is no answer sheet: the questionnaire comes up, the
        refusal over it names the file and the line; after OK the fresh sheet stays."""
        self.through_opening_windows()
        # The refusal comes over the questionnaire and has the keyboard.
        box = self.window(OPEN_REFUSED)
        question = self.desktop.window(wait_for("the questionnaire beneath the refusal",
                                                lambda: self.find_window(question_title(1))))
        self.shoot(box, "refused-start-file")
        self.desktop.key("Return")
        self.gone(box)
        self.back_to(question, 1)
        if question.title() != question_title(1):
            raise Failure(f"after the refusal the questionnaire reads {question.title()!r}")
        self.desktop.key("ctrl+x")  # a fresh sheet: nothing to lose, nothing asked
        self.expect_exit()

    def run_double_click(self):
        """A double click on a choice, as the window system delivers it: the item shown is
        answered, and the next one, which the person never saw, is not. A click on the next
        item, once it has been read, answers it. A triple click, too, answers the item shown
        alone; the file saved then holds just those four."""
        question, dy = self.start_questionnaire()
        # (choice, clicks) on items 1 to 4, each looked at before the next
        for item, (choice, times) in enumerate(((2, 2), (1, 1), (2, 3), (1, 1)), start=1):
            question.click_twips(*CHOICES[choice], dy=dy, times=times)
            self.retitled(question, question_title(item + 1))
            self.back_to(question, item + 1)
        self.desktop.key("ctrl+s")
        self.enter_name(self.window(SAVE_DIALOG), "double.qev")
        self.back_to(question, 5)
        path = os.path.join(self.outdir, "double.qev")
        expected = sheet_bytes(5, [2, 1, 2, 1] + [0] * (QUESTION_COUNT - 4))
        got = wait_for("the answer file to be written", lambda: os.path.exists(path) and read(path))
        if got != expected:
            raise Failure(f"after double, single, triple and single clicks the file holds\n"
                          f"{got!r}\nnot\n{expected!r}")
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def run_cancel(self):
        disclaimer = self.window(DISCLAIMER)
        disclaimer.click_twips(*DISCLAIMER_CANCEL)
        self.expect_exit()
        later = self.seen - {DISCLAIMER}
        if later:
            raise Failure(f"Cancel on the disclaimer still opened {sorted(later)}")

    # Checks -----------------------------------------------------------------------------

    def enter_name(self, dialog, name):
        """Types a file name into the file dialog's name field, which has the keyboard when
        the dialog opens, and presses Enter once: the dialog closes, whatever completion list
        the typing brought up. A bare name is one in the folder the program runs in, which
        the dialog does not start in (it starts in the folder last used, or the home folder),
        so it is typed as the full path."""
        self.desktop.type(os.path.join(self.outdir, name))
        self.desktop.key("Return")
        self.gone(dialog)

    def check_bars(self, results):
        faults = bar_faults(results.grab())
        if faults:
            raise Failure("the results window's bars are wrong:\n  " + "\n  ".join(faults))

    def check_recorded_choice(self, question, dy, code):
        """The option button of the recorded answer shows its dot: its indicator, at the
        left end of the control, is darker than the other one's."""
        img = question.grab()

        def ink(choice):
            left, top, _, height = CHOICES[choice]
            return sum(765 - sum(p) for p in img.pixels(px(left), dy + px(top), 16, px(height)))
        a, b = ink(1), ink(2)
        chosen, other = (a, b) if code == 1 else (b, a)
        if not chosen > other * 1.2:
            raise Failure(f"the recorded choice does not show as selected (ink A {a}, B {b})")

    def expect_exit(self):
        try:
            code = self.process.wait(timeout=10)
        except Exception:
            raise Failure(f"qeva is still running; open windows: {list(self.desktop.windows(self.process.pid).values())}")
        if code != 0:
            raise Failure(f"qeva ended with code {code}:\n{self.output()}")


START_ITEM = 23


def start_arguments(scenario, outdir):
    """The command line a scenario starts qeva with; files it names are written here."""
    if scenario == "file":
        with open(os.path.join(outdir, "start.qev"), "wb") as f:
            f.write(answered_sheet(START_ITEM))
        return ["start.qev"]
    if scenario == "skipped":
        codes = [0 if 5 <= item <= 7 else answer_for(item) for item in range(1, QUESTION_COUNT + 1)]
        codes[QUESTION_COUNT - 1] = 0
        with open(os.path.join(outdir, "skipped.qev"), "wb") as f:
            f.write(sheet_bytes(QUESTION_COUNT, codes))
        return ["skipped.qev"]
    if scenario == "file-bytes":
        name = b"answers-\xff.qev"
        with open(os.path.join(os.fsencode(outdir), name), "wb") as f:
            f.write(answered_sheet(START_ITEM))
        return [name]
    if scenario == "refused-file":
        with open(os.path.join(outdir, "diary.qev"), "wb") as f:
            f.write(NOT_AN_ANSWER_FILE)
        return ["diary.qev"]
    return []


SCENARIOS = ("full", "cancel", "close", "file", "file-bytes", "refused-file", "unsaved-open",
             "no-wm", "double-click", "skipped")


def steps(desktop, args):
    if args.docs:
        os.makedirs(args.docs, exist_ok=True)
    session = Session(desktop, args.qeva, args.outdir, args.docs and os.path.abspath(args.docs),
                      start_arguments(args.scenario, args.outdir))
    getattr(session, "run_" + args.scenario.replace("-", "_"))()


if __name__ == "__main__":
    sys.exit(runner.main(
        steps, "session", scenarios=SCENARIOS,
        options=lambda parser: parser.add_argument("--docs"),
        desktop=lambda args: Desktop(window_manager=args.scenario != "no-wm")))
