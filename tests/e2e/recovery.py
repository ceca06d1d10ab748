#!/usr/bin/env python3
"""Unsaved answers through a crash: the built qeva on a real X server, killed with SIGKILL and
started again, as it happens to a person whose session dies.

    recovery.py QEVA OUTDIR --scenario restore|discard|clean|two|startfile|damaged|full|readonly

Each scenario starts one desktop and as many programs on it as it needs, one after another or
side by side; the recovery folder is the desktop's own ($HOME/.local/share/qeva), or a small
tmpfs for the full and read-only cases (root only)."""

import glob
import os
import signal
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Desktop, Failure, wait_for
from runner import log
from session import Session
from sheet import *  # noqa: F403 (the program's titles, places and colours)


def sheet_of(current, answers):
    """An answer file as the program writes it, from the answers given so far by item."""
    return sheet_bytes(current, [answers.get(i, 0) for i in range(1, QUESTION_COUNT + 1)])


class Program(Session):
    """One run of qeva on the desktop, taken to its questionnaire window."""

    def __init__(self, desktop, qeva, outdir, args=()):
        super().__init__(desktop, qeva, outdir, None, args)
        self.question = None
        self.dy = 0

    def to_questionnaire(self):
        """Up to the questionnaire, which has the keyboard: no question stands over it, so
        Ctrl+F and Ctrl+B move on and back."""
        self.through_opening_windows()
        self.question = self.window(question_title(1))
        self.dy = self.menu_offset(self.question)
        self.back_to(self.question, 1)
        return self.question

    def to_offer(self):
        """Up to the question that offers left answers, over the questionnaire."""
        self.through_opening_windows()
        wid = wait_for(f"the questionnaire (open: {list(self.windows().values())})",
                       lambda: self.find_window(question_title(1)))
        self.question = self.desktop.window(wid)
        self.dy = self.menu_offset(self.question)
        offer = self.window(ASKED)
        self.shoot(offer, "offer")
        return offer

    def answer(self, first, last):
        for item in range(first, last + 1):
            self.question.click_twips(*CHOICES[answer_for(item)], dy=self.dy)
            self.retitled(self.question, question_title(min(item + 1, 70)))

    def save(self, name):
        """Saves under `name` in the folder the program runs in; what the file holds."""
        path = os.path.join(self.outdir, name)
        if os.path.exists(path):
            os.remove(path)
        self.desktop.key("ctrl+s")
        self.enter_name(self.window(SAVE_DIALOG), name)
        return wait_for("the answer file to be written", lambda: os.path.exists(path) and read(path))

    def kill(self):
        os.kill(self.process.pid, signal.SIGKILL)
        self.process.wait(timeout=10)

    def exit_asking_save(self, name):
        """Exit; the unsaved answers are saved through the question's default button, and
        once saved the program ends."""
        self.desktop.key("ctrl+x")
        asked = self.window(ASKED)
        self.desktop.key("Return")  # Save
        self.gone(asked)
        self.window(SAVE_DIALOG)
        self.desktop.type(name)
        self.desktop.key("Return")
        self.expect_exit()

    def stderr_lines(self):
        return [l for l in self.output().splitlines() if l.startswith("qeva:")]


class Scenarios:
    def __init__(self, desktop, qeva, outdir, folder):
        self.desktop = desktop
        self.qeva = qeva
        self.outdir = outdir
        self.folder = folder

    def start(self, *args):
        return Program(self.desktop, self.qeva, self.outdir, args)

    def left_files(self):
        return sorted(os.path.basename(p) for p in glob.glob(os.path.join(self.folder, "recovery-*.qev")))

    def kept(self, expected):
        """Waits for one recovery file holding exactly `expected`."""
        def holds():
            files = glob.glob(os.path.join(self.folder, "recovery-*.qev"))
            return len(files) == 1 and read(files[0]) == expected and files[0]
        return wait_for(lambda: f"a recovery file with the answers (there: {self.left_files()})", holds)

    def crashed_with_answers(self, count):
        """A program that answered `count` items and was killed; what it had answered."""
        first = self.start()
        first.to_questionnaire()
        first.answer(1, count)
        answers = {i: answer_for(i) for i in range(1, count + 1)}
        self.kept(sheet_of(count + 1, answers))
        first.kill()
        return answers

    def no_offer_and_none_left(self):
        again = self.start()
        again.to_questionnaire()
        if self.left_files():
            raise Failure(f"recovery files are left: {self.left_files()}")
        return again

    def run_restore(self):
        answers = self.crashed_with_answers(7)
        second = self.start()
        second.to_offer()
        self.desktop.key("Return")  # Restore is the default
        second.retitled(second.question, question_title(8))
        second.back_to(second.question, 8)
        # The same sheet and item, byte for byte, as the program saves them.
        saved = second.save("restored.qev")
        if saved != sheet_of(8, answers):
            raise Failure(f"the restored sheet differs:\n{saved!r}")
        self.desktop.key("ctrl+x")  # saved: Exit asks nothing
        second.expect_exit()
        self.no_offer_and_none_left()

    def run_discard(self):
        self.crashed_with_answers(4)
        second = self.start()
        offer = second.to_offer()
        self.desktop.key("Escape")  # Discard
        second.gone(offer)
        second.back_to(second.question, 1)
        # Afresh: nothing is unsaved, so Exit asks nothing, and the file was not kept.
        self.desktop.key("ctrl+x")
        second.expect_exit()
        self.no_offer_and_none_left()

    def run_clean(self):
        first = self.start()
        first.to_questionnaire()
        first.answer(1, 3)
        self.kept(sheet_of(4, {i: answer_for(i) for i in range(1, 4)}))
        first.exit_asking_save("clean.qev")
        if self.left_files():
            raise Failure(f"a clean end left {self.left_files()}")
        self.no_offer_and_none_left()

    def run_two(self):
        a = self.start()
        a.to_questionnaire()
        a.answer(1, 3)
        a_bytes = sheet_of(4, {i: answer_for(i) for i in range(1, 4)})
        self.kept(a_bytes)
        # A second program while the first runs: it offers nothing and keeps its own file.
        b = self.start()
        b.to_questionnaire()
        b.answer(1, 5)
        b_bytes = sheet_of(6, {i: answer_for(i) for i in range(1, 6)})
        wait_for("both programs' files", lambda: sorted(
            read(p) for p in glob.glob(os.path.join(self.folder, "recovery-*.qev"))) == sorted([a_bytes, b_bytes]))
        # The first one dies; the second goes on, and a third start offers the first's answers.
        a.kill()
        b.answer(6, 6)
        c = self.start()
        c.to_offer()
        self.desktop.key("Return")
        c.retitled(c.question, question_title(4))
        c.back_to(c.question, 4)
        saved = c.save("two.qev")
        if saved != a_bytes:
            raise Failure(f"the third program restored {saved!r}, not the first's answers")
        b_now = sheet_of(7, {i: answer_for(i) for i in range(1, 7)})
        files = [read(p) for p in glob.glob(os.path.join(self.folder, "recovery-*.qev"))]
        wait_for("the second program's file, untouched by the third", lambda: b_now in [
            read(p) for p in glob.glob(os.path.join(self.folder, "recovery-*.qev"))])
        log(f"recovery files at the end: {self.left_files()} ({len(files)})")

    def run_startfile(self):
        """A file named at start opens; what a crashed program left waits for a later start."""
        answers = self.crashed_with_answers(5)
        left = self.left_files()
        named = os.path.join(self.outdir, "named.qev")
        named_answers = {i: 2 for i in range(1, 21)}
        with open(named, "wb") as f:
            f.write(sheet_of(21, named_answers))
        p = self.start(named)
        p.through_opening_windows()
        p.question = p.window(question_title(21))
        p.dy = p.menu_offset(p.question)
        p.back_to(p.question, 21)
        if self.left_files() != left:
            raise Failure(f"the left file did not wait: {left} became {self.left_files()}")
        self.desktop.key("ctrl+x")
        p.expect_exit()
        later = self.start()
        later.to_offer()
        self.desktop.key("Return")
        later.retitled(later.question, question_title(6))
        later.back_to(later.question, 6)
        if later.save("later.qev") != sheet_of(6, answers):
            raise Failure("the later start restored other answers")

    def run_damaged(self):
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, "recovery-3.qev"), "wb") as f:
            f.write(b"\x00\x01 not an answer file \r\n" * 3)
        self.no_offer_and_none_left()

    def unwritable(self, spoil):
        """Answering goes on as ever; one line on stderr says that nothing is kept."""
        spoil()
        p = self.start()
        p.to_questionnaire()
        p.answer(1, 6)
        p.back_to(p.question, 7)  # no message box stands open: the keys reach the window
        extra = [t for t in p.windows().values() if t != question_title(7)]
        if extra:
            raise Failure(f"windows besides the questionnaire: {extra}")
        p.kill()
        lines = p.stderr_lines()
        if len(lines) != 1 or "cannot" not in lines[0]:
            raise Failure(f"expected one line on stderr about the recovery file, got {lines}")
        log(f"stderr: {lines[0]}")

    def run_full(self):
        def fill():
            os.makedirs(self.folder, exist_ok=True)
            fd = os.open(os.path.join(self.folder, "filler"), os.O_WRONLY | os.O_CREAT, 0o644)
            try:
                for size in (512, 1):
                    while os.write(fd, b"\0" * size) > 0:
                        pass
            except OSError:
                pass
            finally:
                os.close(fd)
        self.unwritable(fill)

    def run_readonly(self):
        def read_only():
            os.makedirs(self.folder, exist_ok=True)
            mount = os.path.dirname(self.folder)
            subprocess.run(["mount", "-o", "remount,ro", mount], check=True)
        self.unwritable(read_only)


SCENARIOS = ("restore", "discard", "clean", "two", "startfile", "damaged", "full", "readonly")
TMPFS = ("full", "readonly")


def desktop_for(args):
    if args.scenario in TMPFS and os.geteuid() != 0:
        raise runner.Skip("needs root for a tmpfs mount")
    return Desktop()


def steps(desktop, args):
    if args.scenario in TMPFS:
        mount = os.path.join(desktop.home, "data")
        os.makedirs(mount)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "size=64k", "tmpfs", mount], check=True)
        # The programs go before their folder does.
        desktop.at_stop.append(lambda: subprocess.run(["umount", "-l", mount], check=False))
        desktop.env["XDG_DATA_HOME"] = mount
    folder = os.path.join(desktop.env["XDG_DATA_HOME"], "qeva")
    getattr(Scenarios(desktop, args.qeva, args.outdir, folder), "run_" + args.scenario)()


if __name__ == "__main__":
    sys.exit(runner.main(steps, "recovery", scenarios=SCENARIOS, desktop=desktop_for))
