#!/usr/bin/env python3
"""The file dialogs as a person uses them, on the real program:

  pace      a folder's path and Enter in Save, Open and the results' Save As (no completion
            list left on the screen, and the next name typed is one in that folder)
  at-once   full paths typed at once, with no pause after the dialog appears, over the name
            offered (every key lands in the name field, and Enter takes the typed name)
  kept      the folder last used offered again by the next run, and the home folder once that
            folder is gone
  relative  bare names typed in Save, from a working folder that is not the dialog's: a folder's
            name goes into that folder of the dialog's, a file's name gets the type's ending,
            whatever the working folder holds

    file_dialogs.py QEVA OUTDIR [--scenario pace|at-once|kept|relative]"""

import os
import shutil
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Failure, wait_for
from session import Session
from sheet import *  # noqa: F403 (the program's titles, places and colours)


class Dialogs(Session):
    def into_folder(self, dialog, folder):
        """Types a folder's path at a person's pace and presses Enter: the dialog goes into
        it and stays, with no pop-up left and the keyboard in it."""
        runner.log(f"into the folder in {dialog.title()!r}")
        self.desktop.type(folder)
        self.desktop.key("Return")
        dialog.expect_keyboard()
        self.no_popups()
        if dialog.id not in self.windows():
            raise Failure(f"Enter on the folder {folder} closed the dialog")

    def at_once(self, keys_for_dialog, title, path):
        """Opens a file dialog and types the path at once, Enter straight after."""
        self.desktop.key(keys_for_dialog)
        wait_for(f"the window {title!r}", lambda: title in self.windows().values(), interval=0.01)
        self.desktop.run("xdotool", "type", "--delay", "12", "--", path)
        self.desktop.run("xdotool", "key", "Return")

    def run_pace(self):
        # A folder with a sheet's name, in a folder of its own that each run starts afresh.
        folders = os.path.join(self.outdir, "folders")
        shutil.rmtree(folders, ignore_errors=True)
        folder = os.path.join(folders, "answers.qev")
        os.makedirs(folder)
        with open(os.path.join(folder, "complete.qev"), "wb") as f:
            f.write(answered_sheet())
        question, dy = self.start_questionnaire()

        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_DIALOG)
        self.into_folder(dialog, folder)
        self.desktop.type("inside")
        self.desktop.key("Return")
        self.gone(dialog)
        self.back_to(question, 1)
        inside = os.path.join(folder, "inside.qev")
        if wait_for("the sheet saved in the folder", lambda: os.path.exists(inside) and read(inside)) \
                != sheet_bytes(1, [0] * QUESTION_COUNT):
            raise Failure(f"{inside} does not hold the fresh sheet")

        self.desktop.key("ctrl+o")
        dialog = self.window(OPEN_DIALOG)
        self.into_folder(dialog, folder)
        self.desktop.type("complete.qev")
        self.desktop.key("Return")
        self.gone(dialog)
        self.retitled(question, question_title(70))
        self.back_to(question, 70)

        question.click_twips(*TABULATE, dy=dy)
        results = self.window(RESULTS)
        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_RESULTS)
        self.desktop.key("ctrl+a")
        self.into_folder(dialog, folder)
        self.desktop.type("result")
        self.desktop.key("Return")
        self.gone(dialog)
        self.back_to(results)
        png = os.path.join(folder, "result.png")
        wait_for("the result saved in the folder", lambda: os.path.exists(png) and os.path.getsize(png))
        self.desktop.key("Escape")
        self.gone(results)
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def run_at_once(self):
        question, dy = self.start_questionnaire()
        first = os.path.join(self.outdir, "typed at once.qev")
        self.at_once("ctrl+s", SAVE_DIALOG, first)
        self.back_to(question, 1)
        fresh = sheet_bytes(1, [0] * QUESTION_COUNT)
        if wait_for(f"{first} to be written", lambda: os.path.exists(first) and read(first)) != fresh:
            raise Failure(f"{first} does not hold the sheet")

        # The dialog now offers that file's name; a new one typed at once over it wins.
        self.change_answer(question, dy, 1, 2)
        second = os.path.join(self.outdir, "second.qev")
        self.at_once("ctrl+s", SAVE_DIALOG, second)
        self.back_to(question, 2)
        changed = sheet_bytes(2, [2] + [0] * (QUESTION_COUNT - 1))
        if wait_for(f"{second} to be written", lambda: os.path.exists(second) and read(second)) != changed:
            raise Failure(f"{second} does not hold the changed sheet")
        if read(first) != fresh:
            raise Failure(f"the offered {first} was written instead of, or beside, the typed name")

        complete = os.path.join(self.outdir, "complete.qev")
        with open(complete, "wb") as f:
            f.write(answered_sheet())
        self.at_once("ctrl+o", OPEN_DIALOG, complete)
        self.retitled(question, question_title(70))
        self.back_to(question, 70)
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def run_relative(self):
        # The dialog's folder holds a folder "box"; the working folder (OUTDIR) holds none, but
        # a folder "sub" that the dialog's "box" lacks.
        answers = os.path.join(self.desktop.home, "answers")
        shutil.rmtree(answers, ignore_errors=True)
        os.makedirs(os.path.join(answers, "box"))
        shutil.rmtree(os.path.join(self.outdir, "sub"), ignore_errors=True)
        os.makedirs(os.path.join(self.outdir, "sub"))
        if os.path.exists(os.path.join(self.outdir, "box")):
            raise Failure(f"{self.outdir} holds a box of its own")
        question, dy = self.start_questionnaire()

        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_DIALOG)
        self.into_folder(dialog, answers)
        self.into_folder(dialog, "box")
        self.desktop.type("inside")
        self.desktop.key("Return")
        self.gone(dialog)
        self.back_to(question, 1)
        inside = os.path.join(answers, "box", "inside.qev")
        fresh = sheet_bytes(1, [0] * QUESTION_COUNT)
        if wait_for("the sheet saved in the folder", lambda: os.path.exists(inside) and read(inside)) \
                != fresh:
            raise Failure(f"{inside} does not hold the fresh sheet; {answers} holds "
                          f"{sorted(os.listdir(answers))}")

        # The dialog now starts in "box", offering inside.qev; "sub" is the working folder's.
        self.change_answer(question, dy, 1, 2)
        self.desktop.key("ctrl+s")
        dialog = self.window(SAVE_DIALOG)
        self.desktop.key("ctrl+a")
        self.desktop.type("sub")
        self.desktop.key("Return")
        self.gone(dialog)
        self.back_to(question, 2)
        sub = os.path.join(answers, "box", "sub.qev")
        if wait_for("the sheet saved beside inside.qev", lambda: os.path.exists(sub) and read(sub)) \
                != sheet_bytes(2, [2] + [0] * (QUESTION_COUNT - 1)):
            raise Failure(f"{sub} does not hold the changed sheet")
        made = sorted(os.listdir(os.path.join(answers, "box")))
        if made != ["inside.qev", "sub.qev"] or os.listdir(os.path.join(self.outdir, "sub")):
            raise Failure(f"the saves made {made} and {os.listdir(os.path.join(self.outdir, 'sub'))}")
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def open_by_name(self, question, name, item):
        self.desktop.key("ctrl+o")
        dialog = self.window(OPEN_DIALOG)
        self.desktop.type(name)  # a bare name: one in the folder the dialog starts in
        self.desktop.key("Return")
        self.gone(dialog)
        self.retitled(question, question_title(item))
        self.back_to(question, item)


def sheet_at(path, item):
    with open(path, "wb") as f:
        f.write(sheet_bytes(item, [1] * QUESTION_COUNT))


def kept(desktop, args):
    """Three runs on one desktop, whose home and configuration folders they share."""
    chosen = os.path.join(args.outdir, "chosen folder")
    shutil.rmtree(chosen, ignore_errors=True)
    os.makedirs(chosen)
    sheet_at(os.path.join(chosen, "start.qev"), 9)
    sheet_at(os.path.join(desktop.home, "home.qev"), 33)

    first = Dialogs(desktop, args.qeva, args.outdir, None)
    question, _ = first.start_questionnaire()
    first.desktop.key("ctrl+o")
    first.enter_name(first.window(OPEN_DIALOG), os.path.join(chosen, "start.qev"))
    first.retitled(question, question_title(9))
    first.desktop.key("ctrl+x")
    first.expect_exit()

    second = Dialogs(desktop, args.qeva, args.outdir, None)
    question, _ = second.start_questionnaire()
    second.open_by_name(question, "start.qev", 9)
    second.desktop.key("ctrl+x")
    second.expect_exit()

    shutil.rmtree(chosen)
    third = Dialogs(desktop, args.qeva, args.outdir, None)
    question, _ = third.start_questionnaire()
    third.open_by_name(question, "home.qev", 33)
    third.desktop.key("ctrl+x")
    third.expect_exit()


def steps(desktop, args):
    if args.scenario == "kept":
        kept(desktop, args)
        return
    session = Dialogs(desktop, args.qeva, args.outdir, None)
    getattr(session, "run_" + args.scenario.replace("-", "_"))()


if __name__ == "__main__":
    sys.exit(runner.main(steps, "file dialogs", scenarios=("pace", "at-once", "kept", "relative"),
                         clean=(".png", ".qev", ".txt")))
