#!/usr/bin/env python3
"""Uses the built qeva in a real X server the way a person does: with clicks at the places of
its controls and with keystrokes typed at a person's pace, reading only what the screen shows
(window titles, pixels, which window has the keyboard) and the files on disk.

    session.py QEVA OUTDIR [--scenario full|cancel|close|file|refused-file|unsaved-open|no-wm]
               [--docs DOCSDIR]

The program runs in OUTDIR, which receives a screenshot of every window met on the way and the
files the session saves; --docs also writes the framed screenshots that the README shows."""

import argparse
import os
import signal
import sys
import time

sys.dont_write_bytecode = True  # nothing is written into the source tree
from desktop import Desktop, Failure, Window, px, wait_for
from keyboard_and_files import KeyboardAndFiles
from sheet import QUESTION_COUNT, answer_for, question_title, read, sheet_bytes

WHITE = (255, 255, 255)
GREEN = (0, 128, 0)


class Session(KeyboardAndFiles):
    def __init__(self, desktop, qeva, outdir, docs, args=()):
        self.desktop = desktop
        self.outdir = outdir
        self.docs = docs
        self.shots = 0
        # From a terminal in the output folder, so that a file named there is a relative path.
        self.process = desktop.launch([qeva, *args], cwd=outdir)
        self.seen = set()

    # What is on the screen -------------------------------------------------------------

    def windows(self):
        if self.process.poll() is not None:
            raise Failure(f"qeva ended early with code {self.process.returncode}:\n{self.output()}")
        found = self.desktop.windows(self.process.pid)
        self.seen.update(found.values())
        return found

    def output(self):
        try:
            out, _ = self.process.communicate(timeout=5)
            return out.decode(errors="replace")
        except Exception:
            return ""

    def window(self, title, timeout=10.0, exclude=None):
        """Waits for the window with exactly this title (other than `exclude`, a window id);
        it must also have the keyboard, as a newly opened window does."""
        def find():
            for wid, t in self.windows().items():
                if t == title and wid != exclude:
                    return wid
            return None
        w = Window(self.desktop, wait_for(
            lambda: f"the window {title!r} (open: {list(self.windows().values())})", find, timeout))
        w.expect_keyboard()
        return w

    def gone(self, window, timeout=10.0):
        wait_for(f"the window {window.title()!r} to close", lambda: window.id not in self.windows(), timeout)

    def retitled(self, window, title, timeout=10.0):
        wait_for(lambda: f"the title {title!r} (it reads {window.title()!r})",
                 lambda: window.title() == title, timeout)

    def no_popups(self):
        left = self.desktop.popups(self.process.pid)
        if left:
            shown = [self.desktop.run("xwininfo", "-id", str(i)).split("geometry")[-1].strip() for i in left]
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
        """The questionnaire window's menu bar sits above its stated client area of
        6690 x 1665 twips."""
        _, _, _, height = question.client()
        offset = height - px(1665)
        if not 10 <= offset <= 40:
            raise Failure(f"the questionnaire window is {height} pixels high; no menu bar above its client area?")
        return offset

    def tabulate_area(self, question, dy):
        img = question.grab()
        return list(img.pixels(px(1680), dy + px(120), px(2295), px(495)))

    def run_full(self):
        disclaimer = self.window("QEVA Calculator Disclaimer")
        self.shoot(disclaimer, "disclaimer", doc="disclaimer")

        # About and back: the disclaimer is still there and takes input again.
        disclaimer.click_twips(4800, 3240, 855, 375)
        about = self.window("About QEVA")
        self.shoot(about, "about")
        about.click_twips(480, 1680, 975, 375)
        self.gone(about)
        self.back_to(disclaimer)

        disclaimer.click_twips(1440, 3240, 855, 375)  # OK
        self.gone(disclaimer)
        instructions = self.window("QEVA: Instructions")
        self.shoot(instructions, "instructions", doc="instructions")
        instructions.click_twips(7080, 4440, 1215, 375)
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
            code = answer_for(item)
            top = 960 if code == 1 else 1245
            if item == QUESTION_COUNT:
                if any(p != WHITE for p in self.tabulate_area(question, dy)):
                    raise Failure("TABULATE RESULTS shows with one item still unanswered")
            question.click_twips(1920, top, 4695, 255, dy=dy, button=3 if item == 30 else 1)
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
        question.click_twips(1680, 120, 2295, 495, dy=dy)
        results = self.window("QEVA Results")
        self.shoot(results, "results", doc="results")
        self.check_bars(results)
        results.click_twips(2160, 4080, 975, 375)  # OK
        self.gone(results)
        self.retitled(question, question_title(70))
        self.back_to(question, 70)

        # The four picture buttons: first, last, forward one at the last item (which stays;
        # the back one after it shows that it did), back one, forward one.
        for left, item in ((4080, 1), (6000, 70), (5520, 70), (4545, 69), (5520, 70)):
            question.click_twips(left, 120, 480, 480, dy=dy)
            self.retitled(question, question_title(item))

        # Jump to item 12 through the input box.
        self.desktop.key("ctrl+j")
        jump = self.window("Jump To")
        self.shoot(jump, "jump")
        self.desktop.key("ctrl+a")
        self.desktop.type("12")
        self.desktop.key("Return")
        self.gone(jump)
        self.retitled(question, question_title(12))
        self.back_to(question, 12)
        self.check_recorded_choice(question, dy, answer_for(12))

        # The novelty windows leave the item alone.
        for title, menu_key, button in (("Bells", "b", (120, 1680, 1500, 375)),
                                        ("Whistles", "w", (120, 2040, 1575, 375))):
            novelty = self.from_menu("alt+s", menu_key, title)
            self.shoot(novelty, title.lower())
            novelty.click_twips(*button)
            self.gone(novelty)
            self.retitled(question, question_title(12))
            self.back_to(question, 12)

        # A file that is no answer file: a message box, and the item stays as it was.
        self.open_bad_file(question, dy)

        # A changed answer is not thrown away unasked: Exit asks, Escape goes back to the
        # questionnaire; Save offers the file the sheet went to, Enter takes it, and then Exit
        # goes without a question.
        other = 1 if answer_for(12) == 2 else 2
        question.click_twips(1920, 960 if other == 1 else 1245, 4695, 255, dy=dy)
        self.retitled(question, question_title(13))
        self.desktop.key("ctrl+x")
        asked = self.window("QEVA")
        self.shoot(asked, "unsaved-answers")
        self.desktop.key("Escape")
        self.gone(asked)
        self.back_to(question, 13)
        sheet = os.path.join(self.outdir, "sheet.qev")
        before = read(sheet)
        self.desktop.key("ctrl+s")
        dialog = self.window("Choose a save file")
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
        before = set(self.desktop.window_ids(self.process.pid))
        self.desktop.key(menu_keys)
        wait_for("the menu to drop down", lambda: set(self.desktop.window_ids(self.process.pid)) - before)
        self.desktop.key(item_key)
        window = self.window(title)
        self.no_popups()
        return window

    def save_sheet(self, question):
        sheet = os.path.join(self.outdir, "sheet.qev")
        self.desktop.key("ctrl+s")
        dialog = self.window("Choose a save file")
        self.shoot(dialog, "save-dialog")
        self.enter_name(dialog, "sheet.qev")
        self.retitled(question, question_title(70))
        self.back_to(question, 70)
        expected = sheet_bytes(70, [answer_for(i) for i in range(1, QUESTION_COUNT + 1)])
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
            f.write(b"Dear diary,\r\ntoday I answered seventy questions.\r\n")
        self.desktop.key("ctrl+o")
        dialog = self.window("Choose an file to open")
        if shoot:
            self.shoot(dialog, "open-dialog")
        self.enter_name(dialog, name)
        box = self.window("QEVA: Open")
        if shoot:
            self.shoot(box, "message-box")
        self.desktop.key("Return")
        self.gone(box)
        self.retitled(question, question_title(item))
        self.back_to(question, item)

    def run_close(self):
        """The window manager's close command (Alt+F4) on the disclaimer goes on as OK does,
        and on the instructions window, which has no close button, as its OK does."""
        disclaimer = self.window("QEVA Calculator Disclaimer")
        self.desktop.key("alt+F4")
        self.gone(disclaimer)
        instructions = self.window("QEVA: Instructions")
        self.desktop.key("alt+F4")
        self.gone(instructions)
        question = self.window(question_title(1))
        self.desktop.key("ctrl+x")
        self.expect_exit()
        if any(t.startswith("About") for t in self.seen):
            raise Failure("closing the disclaimer opened the about box")

    def through_opening_windows(self):
        disclaimer = self.window("QEVA Calculator Disclaimer")
        disclaimer.click_twips(1440, 3240, 855, 375)  # OK
        self.gone(disclaimer)
        instructions = self.window("QEVA: Instructions")
        instructions.click_twips(7080, 4440, 1215, 375)
        self.gone(instructions)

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
        question.click_twips(1680, 120, 2295, 495, dy=dy)
        results = self.window("QEVA Results")
        self.shoot(results, "start-file-results")
        self.check_bars(results)
        self.desktop.key("Return")  # OK has the keyboard
        self.gone(results)
        self.retitled(question, question_title(START_ITEM))
        self.back_to(question, START_ITEM)
        # Save offers the start file: one Enter saves there, and no other file appears.
        self.desktop.key("ctrl+s")
        dialog = self.window("Choose a save file")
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
        box = self.window("QEVA: Open")
        question = Window(self.desktop, wait_for("the questionnaire beneath the refusal",
                                                 lambda: self.find_window(question_title(1))))
        self.shoot(box, "refused-start-file")
        self.desktop.key("Return")
        self.gone(box)
        self.back_to(question, 1)
        if question.title() != question_title(1):
            raise Failure(f"after the refusal the questionnaire reads {question.title()!r}")
        self.desktop.key("ctrl+x")  # a fresh sheet: nothing to lose, nothing asked
        self.expect_exit()

    def run_cancel(self):
        disclaimer = self.window("QEVA Calculator Disclaimer")
        disclaimer.click_twips(3120, 3240, 855, 375)  # Cancel
        self.expect_exit()
        later = self.seen - {"QEVA Calculator Disclaimer"}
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
        img = results.grab()
        # Middle of each scale row; left bars span x 1200..2535, right bars 2760..4095.
        rows = {"E/I": 1080, "S/N": 1440, "T/F": 1800, "J/P": 2160}
        left, right, width = px(1200), px(2760), px(1335)
        expect = {
            # scale: (left bar at 25 % and 75 % of its width, right bar at 25 % and 75 %)
            "E/I": ((WHITE, WHITE), (GREEN, GREEN)),
            "S/N": ((GREEN, GREEN), (WHITE, WHITE)),
            "T/F": ((WHITE, WHITE), (WHITE, WHITE)),
            "J/P": ((WHITE, WHITE), (GREEN, WHITE)),
        }
        faults = []
        for scale, top in rows.items():
            y = px(top) + px(255) // 2 - 2  # clear of the strip along the sensing bar's foot
            for name, x0, colours in (("left", left, expect[scale][0]), ("right", right, expect[scale][1])):
                for share, colour in zip((0.25, 0.75), colours):
                    x = x0 + int(width * share)
                    got = img.pixel(x, y)
                    if got != colour:
                        faults.append(f"{scale} {name} bar at {share:.0%}: {got}, expected {colour}")
        if faults:
            raise Failure("the results window's bars are wrong:\n  " + "\n  ".join(faults))

    def check_recorded_choice(self, question, dy, code):
        """The option button of the recorded answer shows its dot: its indicator, at the
        left end of the control, is darker than the other one's."""
        img = question.grab()

        def ink(top):
            return sum(765 - sum(p) for p in img.pixels(px(1920), dy + px(top), 16, px(255)))
        a, b = ink(960), ink(1245)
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
            f.write(b"%d\r\n" % START_ITEM
                    + b"".join(b"%d\r\n" % answer_for(i) for i in range(1, QUESTION_COUNT + 1)))
        return ["start.qev"]
    if scenario == "refused-file":
        with open(os.path.join(outdir, "diary.qev"), "wb") as f:
            f.write(b"Dear diary,\r\ntoday I answered seventy questions.\r\n")
        return ["diary.qev"]
    return []


def log(text):
    print(f"[{time.monotonic() - START:6.2f}] {text}", flush=True)


START = time.monotonic()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("qeva")
    parser.add_argument("outdir")
    scenarios = ("full", "cancel", "close", "file", "refused-file", "unsaved-open", "no-wm")
    parser.add_argument("--scenario", choices=scenarios, default="full")
    parser.add_argument("--docs")
    args = parser.parse_args()
    os.makedirs(args.outdir, exist_ok=True)
    # Every run starts from the same folder: no screenshots and no answer files of an earlier one.
    for old in os.listdir(args.outdir):
        if old.endswith((".png", ".qev")):
            os.remove(os.path.join(args.outdir, old))
    if args.docs:
        os.makedirs(args.docs, exist_ok=True)

    # ctest ends a test that runs too long with SIGTERM: the desktop still goes down.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(3))

    with Desktop(window_manager=args.scenario != "no-wm") as desktop:
        outdir = os.path.abspath(args.outdir)
        session = Session(desktop, os.path.abspath(args.qeva), outdir,
                          args.docs and os.path.abspath(args.docs),
                          start_arguments(args.scenario, outdir))
        try:
            getattr(session, "run_" + args.scenario.replace("-", "_"))()
        except Failure as failure:
            # The screen as it was when things went wrong.
            try:
                desktop.run("import", "-window", "root", os.path.join(args.outdir, "failure.png"))
            except Failure:
                pass
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    print(f"{args.scenario}: passed; screenshots in {args.outdir}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
