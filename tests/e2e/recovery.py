#!/usr/bin/env python3
"""Unsaved answers through a crash: the built qeva on a real X server, killed with SIGKILL and
started again, as it happens to a person whose session dies.

    recovery.py QEVA OUTDIR --scenario restore|later|discard|clean|two|startfile|damaged|
                                       leftovers|slowdisk|full|readonly [--slow-sync LIBRARY]

Each scenario starts one desktop and as many programs on it as it needs, one after another or
side by side; the recovery folder is the desktop's own ($HOME/.local/share/qeva), or a small
tmpfs for the full and read-only cases (root only). The slow disk is LIBRARY, loaded into the
program with LD_PRELOAD, which makes each of its syncs wait."""

import glob
import os
import shutil
import signal
import subprocess
import sys
import time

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

    def __init__(self, desktop, qeva, outdir, args=(), env=None):
        super().__init__(desktop, qeva, outdir, None, args, env)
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

    def to_start_file(self, item):
        """Up to the questionnaire showing the start file, at `item`."""
        self.through_opening_windows()
        self.question = self.window(question_title(item))
        self.dy = self.menu_offset(self.question)
        self.back_to(self.question, item)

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
        self.desktop.type(os.path.join(self.outdir, name))
        self.desktop.key("Return")
        self.expect_exit()

    def close_by_button(self, window):
        """Clicks the close button at the right end of the window manager's title bar."""
        extents = self.desktop.run("xprop", "-id", str(window.id), "_NET_FRAME_EXTENTS")
        left_edge, right_edge, top_edge, _ = (int(v) for v in extents.split("=")[1].split(","))
        left, top, width, _ = window.client()
        # openbox's buttons are squares of the title bar's height less its padding.
        self.desktop.point(left + width + right_edge - top_edge // 2 - 1, top - top_edge // 2)
        self.desktop.run("xdotool", "click", "1")

    def stderr_lines(self):
        return [l for l in self.output().splitlines() if l.startswith("qeva.recovery:")]


class Scenarios:
    def __init__(self, desktop, qeva, outdir, folder, slow_sync=None):
        self.desktop = desktop
        self.qeva = qeva
        self.outdir = outdir
        self.folder = folder
        self.slow_sync = slow_sync

    def start(self, *args, env=None):
        return Program(self.desktop, self.qeva, self.outdir, args, env)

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

    def later_leaves(self, left, close):
        """A start whose offer is closed by `close` (Escape, the close button): the sheet is
        fresh, nothing unsaved, and the left file is as it was."""
        p = self.start()
        offer = p.to_offer()
        close(p, offer)
        p.gone(offer)
        p.back_to(p.question, 1)
        if self.left_files() != [os.path.basename(left)] or read(left) != self.left_bytes:
            raise Failure(f"Later did not leave the answers as they were: {self.left_files()}")
        self.desktop.key("ctrl+x")  # nothing is unsaved: Exit asks nothing
        p.expect_exit()

    def run_later(self):
        """Escape and the close button leave the answers for the next start, which offers
        them again; Alt+R then restores them."""
        answers = self.crashed_with_answers(4)
        [name] = self.left_files()
        left = os.path.join(self.folder, name)
        self.left_bytes = read(left)
        self.later_leaves(left, lambda p, offer: self.desktop.key("Escape"))
        self.later_leaves(left, lambda p, offer: p.close_by_button(offer))
        p = self.start()
        p.to_offer()
        self.desktop.key("alt+r")
        p.retitled(p.question, question_title(5))
        p.back_to(p.question, 5)
        if p.save("later.qev") != sheet_of(5, answers):
            raise Failure("the answers left for later came back otherwise")

    def run_discard(self):
        """A stray D does nothing; Alt+D removes the answers for good."""
        self.crashed_with_answers(4)
        second = self.start()
        offer = second.to_offer()
        self.desktop.key("d")
        offer.expect_keyboard()  # still asking
        self.desktop.key("alt+d")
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
        """`qeva FILE`, as a file manager starts it, over answers a crashed program left: they
        are offered first. Later opens the file and leaves them; Restore shows them instead of
        the file."""
        answers = self.crashed_with_answers(5)
        left = self.left_files()
        named = os.path.join(self.outdir, "named.qev")
        named_bytes = sheet_of(21, {i: 2 for i in range(1, 21)})
        with open(named, "wb") as f:
            f.write(named_bytes)
        p = self.start(named)
        p.to_offer()
        self.desktop.key("Escape")  # Later
        p.retitled(p.question, question_title(21))
        p.back_to(p.question, 21)
        if self.left_files() != left:
            raise Failure(f"the left file did not wait: {left} became {self.left_files()}")
        self.desktop.key("ctrl+x")  # the file as it was opened: Exit asks nothing
        p.expect_exit()

        again = self.start(named)
        again.to_offer()
        self.desktop.key("Return")  # Restore
        again.retitled(again.question, question_title(6))
        again.back_to(again.question, 6)
        if again.save("restored.qev") != sheet_of(6, answers):
            raise Failure("the restored answers differ from those the killed program had")
        if read(named) != named_bytes:
            raise Failure("the start file was changed")

    def run_damaged(self):
        os.makedirs(self.folder, exist_ok=True)
        with open(os.path.join(self.folder, "recovery-3.qev"), "wb") as f:
            f.write(b"\x00\x01 not an answer file \r\n" * 3)
        self.no_offer_and_none_left()

    def run_leftovers(self):
        """What killed programs and odd hands leave in the folder: a lock killed before it
        held anything, garbage in a lock, sixty-six old left files, a pipe and a dangling link
        in a recovery file's place; and XDG_DATA_HOME set to a relative path, which the XDG
        rules say to ignore. The newest answers are offered, the program keeps its own, and
        nothing is written outside the folder."""
        os.makedirs(self.folder)
        answers = {i: answer_for(i) for i in range(1, 6)}

        def plant(name, content):
            with open(os.path.join(self.folder, name), "wb") as f:
                f.write(content)

        old = time.time() - 3600
        plant("recovery-1.qev", sheet_of(6, answers))
        plant("recovery-1.lock", b"")
        plant("recovery-4.lock", b"\x7f\x00garbage")
        for slot in range(5, 71):
            plant(f"recovery-{slot}.qev", sheet_of(2, {1: 1}))
            plant(f"recovery-{slot}.lock", b"1\n")
            os.utime(os.path.join(self.folder, f"recovery-{slot}.qev"), (old - slot, old - slot))
        os.mkfifo(os.path.join(self.folder, "recovery-2.qev"))
        outside = os.path.join(self.desktop.home, "elsewhere.qev")
        os.symlink(outside, os.path.join(self.folder, "recovery-3.qev"))
        for name in os.listdir(self.folder):
            if name.endswith(".lock"):
                os.utime(os.path.join(self.folder, name), (old, old))
        relative = os.path.join(self.outdir, "data")
        shutil.rmtree(relative, ignore_errors=True)
        self.desktop.env["XDG_DATA_HOME"] = "data"  # the program runs in the output folder

        p = self.start()
        p.to_offer()
        self.desktop.key("Return")
        p.retitled(p.question, question_title(6))
        p.back_to(p.question, 6)
        p.answer(6, 6)
        answers[6] = answer_for(6)
        mine = wait_for(lambda: f"this program's own file with 6 answers (there: {self.left_files()})",
                        lambda: next((f for f in self.left_files()
                                      if read(os.path.join(self.folder, f)) == sheet_of(7, answers)), None))
        # The restored file goes once this program's copy is synced.
        wait_for(lambda: f"the restored file to go (there: {self.left_files()})",
                 lambda: not os.path.exists(os.path.join(self.folder, "recovery-1.qev")))
        p.kill()
        for name in ("recovery-2.qev", "recovery-3.qev"):
            if os.path.lexists(os.path.join(self.folder, name)) and name != mine:
                raise Failure(f"{name} is still there in the folder")
        if os.path.lexists(outside):
            raise Failure("a recovery file was written through the link, outside the folder")
        if os.path.exists(relative):
            raise Failure("a relative XDG_DATA_HOME was followed from the working folder")
        left = len(self.left_files())
        if left != 67:  # the 66 old ones and the killed program's own
            raise Failure(f"{left} left files, not 67: {self.left_files()}")

        # The next start offers the newest again: the six answers just given.
        again = self.start()
        again.to_offer()
        self.desktop.key("Return")
        again.retitled(again.question, question_title(7))
        again.back_to(again.question, 7)
        if again.save("leftovers.qev") != sheet_of(7, answers):
            raise Failure("the next start did not offer the newest answers")

    def run_slowdisk(self):
        """Each sync of the program takes three seconds. A kill right after the fifth answer
        loses none of them: each was written at once, and the syncs came after."""
        if not self.slow_sync:
            raise Failure("no --slow-sync library given")
        env = {"LD_PRELOAD": self.slow_sync, "QEVA_SYNC_DELAY_MS": "3000",
               # A sanitized build's runtime must come first; the delay library does not mind.
               "ASAN_OPTIONS": ":".join(filter(None, [os.environ.get("ASAN_OPTIONS"),
                                                      "verify_asan_link_order=0"]))}
        answers = {i: answer_for(i) for i in range(1, 6)}
        p = self.start(env=env)
        p.to_questionnaire()
        with open(f"/proc/{p.process.pid}/maps") as maps:
            if self.slow_sync not in maps.read():
                raise Failure(f"the slow disk did not come into the program:\n{p.output()}")
        p.answer(1, 5)  # each one at a person's pace, the title followed
        p.kill()
        again = self.start()
        again.to_offer()
        self.desktop.key("Return")
        again.retitled(again.question, question_title(6))
        again.back_to(again.question, 6)
        if again.save("slow.qev") != sheet_of(6, answers):
            raise Failure("answers given before the kill were lost on the slow disk")

    def unwritable(self, spoil):
        """Answering goes on as ever; the first answer that cannot be kept brings one word in
        the window, which one Enter closes, and one line on stderr."""
        spoil()
        p = self.start()
        p.to_questionnaire()
        p.answer(1, 1)
        told = p.window(ASKED)
        p.shoot(told, "answers-not-kept")
        self.desktop.key("Return")
        p.gone(told)
        p.back_to(p.question, 2)
        p.answer(2, 6)
        p.back_to(p.question, 7)  # no other message box came: the keys reach the window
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


SCENARIOS = ("restore", "later", "discard", "clean", "two", "startfile", "damaged", "leftovers",
             "slowdisk", "full", "readonly")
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
    slow_sync = os.path.abspath(args.slow_sync) if args.slow_sync else None
    scenarios = Scenarios(desktop, args.qeva, args.outdir, folder, slow_sync)
    getattr(scenarios, "run_" + args.scenario)()


def options(parser):
    parser.add_argument("--slow-sync", help="the library that makes each sync wait")


if __name__ == "__main__":
    sys.exit(runner.main(steps, "recovery", scenarios=SCENARIOS, options=options,
                         desktop=desktop_for))
