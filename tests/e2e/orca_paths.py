#!/usr/bin/env python3
"""A blind person off the straight path, with Orca listening: Open with Enter over the
completion list, a round trip through the menus, a refused file, the unsaved-answers question
closed with Enter, Escape and Alt+F4, and the offer of the answers a killed program left. After
each, the keyboard must be on a choice that Orca reads with its question and number, and the next
keys must work. Every question Orca speaks is checked against the one the window shows.

    orca_paths.py QEVA ITEMBANK OUTDIR [--pace person|eager]

At a person's pace each key waits until Orca has been quiet; eager sends the next key as soon as
Orca has begun to answer the last, as a person who knows the program does."""

import os
import signal
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import orca_session
import runner
from desktop import wait_for
from orca_session import HEARD_WITHIN, Session, spoken
from sheet import (ASKED, NOT_AN_ANSWER_FILE, OPEN_DIALOG, SAVE_DIALOG, question_title,
                   sheet_bytes)

def log(message):
    runner.log(f"[orca paths] {message}")


class Paths(Session):
    def __init__(self, desktop, qeva, bank, outdir, eager):
        self.eager = eager
        super().__init__(desktop, qeva, bank, outdir)
        self.qeva = qeva

    def listen_to_the_end(self):
        # Eager: the next key goes as soon as what was expected has begun to be said.
        if not self.eager:
            super().listen_to_the_end()

    # The paths ------------------------------------------------------------------------------

    def run(self):
        self.opening()
        self.current = 1
        self.answer(1)
        self.unsaved_question_closed()
        self.save_as("first.qev")
        self.open_with_enter()
        self.menu_round_trip()
        self.refused_file()
        self.check_output()
        self.recovery_offer()
        self.check_output()

    def answer(self, item, choice=1):
        """Space on the focused (first) choice: the next item is read."""
        self.hear("space", expect=self.item_heard(item + 1))
        self.current = item + 1

    def keys_work(self):
        """The keyboard is on the questionnaire's choice: Down reads the other choice, Up the
        first again, Ctrl+F the next item and Ctrl+B this one again."""
        stem, first, second = self.items[self.current]
        self.hear("Down", expect=[stem, second])
        self.hear("Up", expect=[stem, first])
        self.hear("ctrl+f", expect=self.item_heard(self.current + 1))
        self.hear("ctrl+b", expect=self.item_heard(self.current))

    def back_on_item(self, *keys, typed=None):
        return self.hear(*keys, typed=typed, expect=[question_title(self.current) + " dialog",
                                                      *self.item_heard(self.current)])

    def unsaved_question_closed(self):
        """Exit asks about the unsaved answer; Escape, then Alt+F4 close the question, and the
        questionnaire is read again each time."""
        for closer in ("Escape", "alt+F4"):
            self.hear("ctrl+x", expect=[f"alert {ASKED}", "Save push button",
                                        "Some answers have not been saved"])
            self.hear("KP_Enter", expect=[["Some answers have not been saved"]])
            self.back_on_item(closer)
            self.keys_work()
        log("the unsaved-answers question is read whole and its Escape and Alt+F4 read the item")

    def save_as(self, name):
        self.hear("ctrl+s", expect=[f"{SAVE_DIALOG} dialog"])
        self.hear(typed=name, expect=[])
        self.back_on_item("Return")
        wait_for(f"{name} to be saved", lambda: os.path.exists(os.path.join(self.desktop.home, name)))
        log(f"saved as {name}")

    def open_with_enter(self):
        """Ctrl+O, the saved file's name (its completion shows as it is typed), Enter."""
        self.hear("ctrl+o", expect=[f"{OPEN_DIALOG} dialog"])
        self.hear(typed="first.qev", expect=[])
        wait_for("the completion list", lambda: self.desktop.popups(self.process.pid))
        self.back_on_item("Return")
        self.keys_work()
        self.answer(self.current)
        log("Open with Enter over the completion list leaves the keyboard on the item")

    def menu_round_trip(self):
        """Alt, Down, Escape, Alt+F, Escape, Escape: the last Escape reads the item."""
        self.hear("alt", expect=["File"])
        self.hear("Down", expect=["New"])
        self.hear("Escape", expect=[])
        self.hear("alt+f", expect=["New"])
        self.hear("Escape", expect=[])
        self.hear("Escape", expect=self.item_heard(self.current))
        self.keys_work()
        log("a round trip through the menus ends on the item")

    def refused_file(self):
        with open(os.path.join(self.desktop.home, "diary.qev"), "wb") as f:
            f.write(NOT_AN_ANSWER_FILE)
        for closer in ("Return", "Escape", "alt+F4"):
            self.hear("ctrl+o", expect=[f"{OPEN_DIALOG} dialog"])
            self.hear(typed="diary.qev", expect=[])
            # (The title is read when Orca hears of the window before its button's focus.)
            self.hear("Return", expect=["OK push button", ["diary.qev"]])
            self.hear("KP_Enter", expect=[["diary.qev"]])
            self.back_on_item(closer)
            self.answer(self.current)
        log("a refused file's message is read with its words, and keys work after it")


    def recovery_offer(self):
        """The program killed with an answer unsaved; at the next start the offer of that
        answer is read with its words, and Restore reads the item it was on."""
        self.answer(self.current)
        wait_for("the recovery file", self.recovery_folder)
        # The program dies once Orca has said the answer to its end, at either pace: Orca 48
        # keeps an object's description and text for up to two seconds by its address, and
        # reads them with an object of the next start that comes to that address (a person
        # who hears the program gone and starts it again is slower than that).
        Session.listen_to_the_end(self)
        os.killpg(self.process.pid, signal.SIGKILL)
        self.process.wait()
        self.speech.set_mark()
        self.process = self.desktop.launch([self.qeva], cwd=self.workdir, output=self.log_path,
                                           env={"QT_MESSAGE_PATTERN": "%{category}: %{message}"})
        wait_for(lambda: f"Orca to say the disclaimer's OK button ({self.speech.since_mark()!r})",
                 lambda: spoken("OK push button") in map(spoken, self.speech.since_mark()),
                 HEARD_WITHIN)
        self.hear("Return", expect=["OK push button"])
        self.hear("Return", expect=[f"alert {ASKED}", "Restore push button",
                                    "QEVA ended last time before some answers were saved"])
        self.hear("KP_Enter", expect=[["QEVA ended last time before some answers were saved"]])
        self.hear("Tab", expect=["Discard push button"], absent=["QEVA ended last time"])
        self.hear("shift+Tab", expect=["Restore push button", "QEVA ended last time"])
        self.back_on_item("Return")
        self.keys_work()
        log("the offer of the answers a killed program left is read with its words")

    def recovery_folder(self):
        folder = os.path.join(self.desktop.env["XDG_DATA_HOME"], "qeva")
        return [f for f in os.listdir(folder) if f.startswith("recovery-")] if os.path.isdir(folder) else []


def steps(desktop, args):
    orca_session.steps(desktop, args, lambda d, a: Paths(d, a.qeva, a.itembank, a.outdir,
                                                           a.pace == "eager"))


if __name__ == "__main__":
    sys.exit(runner.main(steps, "orca paths", arguments=("qeva", "itembank", "outdir"),
                         options=lambda p: p.add_argument("--pace", choices=("person", "eager"),
                                                          default="person"),
                         clean=(".png", ".txt", ".qev")))
