#!/usr/bin/env python3
"""What Orca says of the keys and confirmations a blind person relies on beyond the straight
path: the instructions naming the keys, F10 and Right along the menu bar, an access key on the
unsaved-answers question, and on the results what their figures mean, the confirmation of
Copy and of Save, and the context menu as it opens.

    orca_results.py QEVA ITEMBANK OUTDIR"""

import os
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import orca_session
import runner
from desktop import Failure, wait_for
from orca_session import HEARD_WITHIN, RESULT_WORDS, Session, spoken
from sheet import (ASKED, INSTRUCTIONS, OPEN_DIALOG, RESULTS, SAVE_RESULTS, answer_for,
                   answered_sheet, question_title)


def log(message):
    runner.log(f"[orca results] {message}")


class Results(Session):
    def run(self):
        self.instructions_name_the_keys()
        self.menu_bar_by_f10()
        self.question_by_access_key()
        self.open_answered_sheet()
        self.results()
        self.leave()
        self.check_output()

    def instructions_name_the_keys(self):
        wait_for("Orca to say the disclaimer's OK button",
                 lambda: spoken("OK push button") in map(spoken, self.speech.since_mark()),
                 HEARD_WITHIN)
        self.hear("Return", expect=[[f"{INSTRUCTIONS} dialog",
                                     "The keys of the questionnaire: Space answers", "Ctrl+J",
                                     "F10 opens the menus"], "OK push button"])
        self.hear("Return", expect=[question_title(1) + " dialog", *self.item_heard(1)])
        log("the instructions name the keys")

    def menu_bar_by_f10(self):
        self.hear("F10", expect=["File"], absent=["New"])
        self.hear("Right", expect=["Navigate"], absent=["First Question"])
        self.hear("Right", expect=["Stuff"])
        self.hear("Left", expect=["Navigate"])
        self.hear("Down", expect=["First Question"])
        self.hear("Escape", expect=[])
        self.hear("Escape", expect=self.item_heard(1))
        log("F10 opens the File menu, and Right names each menu")

    def question_by_access_key(self):
        self.hear("space", expect=self.item_heard(2))
        self.hear("ctrl+x", expect=[f"alert {ASKED}", "Save push button",
                                    "Some answers have not been saved"])
        # Alt and Cancel's letter: nothing is lost, the item is read again.
        self.hear("alt+c", expect=[question_title(2) + " dialog", *self.item_heard(2)])
        log("Alt+C answers Cancel on the unsaved-answers question")

    def open_answered_sheet(self):
        with open(os.path.join(self.desktop.home, "all.qev"), "wb") as f:
            f.write(answered_sheet(70))
        self.hear("ctrl+o", expect=[f"{OPEN_DIALOG} dialog"])
        self.hear(typed="all.qev", expect=[])
        # The unsaved answer is given up with Alt and Discard's letter.
        self.hear("Return", expect=[f"alert {ASKED}", "Save push button"])
        self.hear("alt+d", expect=[question_title(70) + " dialog",
                                   *self.item_heard(70, answer_for(70))])
        log("Alt+D discards on the unsaved-answers question")

    def results(self):
        stem, first, second = self.items[70]
        if answer_for(70) == 1:
            self.hear("Tab", expect=[stem, second])
        self.hear("Tab", expect=["TABULATE RESULTS push button"])
        self.hear("Return", expect=[[f"{RESULTS} dialog", *RESULT_WORDS,
                                     "Your QEVA type is ISXP",
                                     "Each figure is the strength of a preference, from 0 at "
                                     "the centre line to 100 at the end of its bar",
                                     "E extroversion or I introversion", "S sensing or N intuition",
                                     "T thinking or F feeling", "J judgement or P perception"],
                                    "OK push button"])
        log("the results say what their figures and letters mean")
        # Each Copy is said, and only the notice: not the window again.
        for _ in range(2):
            # (Orca 48 says "notification" and the notice as two utterances.)
            self.hear("ctrl+c", expect=["notification", "The results were copied"],
                      absent=[f"{RESULTS} dialog"])
        self.hear("ctrl+s", expect=[f"{SAVE_RESULTS} dialog"])
        self.hear(typed="mine", expect=[])
        self.hear("Return", expect=[f"{RESULTS} dialog",
                                    "notification", ["The results were saved to", "/mine.png"]])
        if not os.path.exists(os.path.join(self.desktop.home, "mine.png")):
            raise Failure("the results' Save wrote no mine.png in the home folder")
        log("Copy and Save are confirmed")
        self.hear("Menu", expect=["Copy"])
        self.hear("Escape", expect=["OK push button"])
        log("the results' context menu is heard as it opens")

    def leave(self):
        self.hear("Return", expect=[question_title(70) + " dialog"])
        self.speech.set_mark()
        self.desktop.key("ctrl+x")
        wait_for("qeva to end", lambda: self.process.poll() is not None, timeout=10)
        if self.process.returncode != 0:
            raise Failure(f"qeva ended with code {self.process.returncode}:\n{self.output()}")


def steps(desktop, args):
    orca_session.steps(desktop, args, lambda d, a: Results(d, a.qeva, a.itembank, a.outdir))


if __name__ == "__main__":
    sys.exit(runner.main(steps, "orca results", arguments=("qeva", "itembank", "outdir"),
                         clean=(".png", ".txt", ".qev")))
