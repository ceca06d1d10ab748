"""Sessions about the keyboard and the answer files: Open over answers that were never saved,
every button of its question followed to the files on disk, and a desktop without a window
manager, where every dialog must give the keyboard back when it closes."""

import os

from desktop import Failure
from sheet import *  # noqa: F403 (the program's titles, places and colours)


class KeyboardAndFiles:
    """Scenarios of the Session, which supplies the means (window, gone, back_to, ...)."""

    def start_questionnaire(self):
        return self.start_questionnaire_from(self.window(DISCLAIMER))

    def start_questionnaire_from(self, disclaimer):
        """Through the opening windows by keyboard: Enter on the disclaimer's OK, then on the
        instructions' OK."""
        self.desktop.key("Return")
        self.gone(disclaimer)
        instructions = self.window(INSTRUCTIONS)
        self.desktop.key("Return")
        self.gone(instructions)
        question = self.window(question_title(1))
        self.back_to(question, 1)
        return question, self.menu_offset(question)

    def open_file(self, question, name, item):
        self.desktop.key("ctrl+o")
        self.enter_name(self.window(OPEN_DIALOG), name)
        self.retitled(question, question_title(item))
        self.back_to(question, item)

    def change_answer(self, question, dy, item, code):
        question.click_twips(*CHOICES[code], dy=dy)
        self.retitled(question, question_title(item + 1))

    def open_over_unsaved(self, name):
        """Ctrl+O, the name and Enter: the file passes, so the question comes."""
        self.desktop.key("ctrl+o")
        self.enter_name(self.window(OPEN_DIALOG), name)
        return self.window(ASKED)

    def run_unsaved_open(self):
        """Open over answers that were never saved, each button of the question followed to
        its end on disk. Both files lie in the folder the program runs in, with names that
        the dialog's completion list offers while they are typed."""
        a_codes = [1 + i % 2 for i in range(QUESTION_COUNT)]
        b_codes = [2 - i % 3 % 2 for i in range(QUESTION_COUNT)]
        path_a, path_b = (os.path.join(self.outdir, n) for n in ("fileA.qev", "fileB.qev"))
        with open(path_a, "wb") as f:
            f.write(sheet_bytes(5, a_codes))
        with open(path_b, "wb") as f:
            f.write(sheet_bytes(9, b_codes))

        def on_disk(expect_a, expect_b):
            for path, expected in ((path_a, expect_a), (path_b, expect_b)):
                got = read(path)
                if got != expected:
                    raise Failure(f"{os.path.basename(path)} holds\n{got!r}\nnot\n{expected!r}")

        question, dy = self.start_questionnaire()
        self.open_file(question, "fileA.qev", 5)
        sheet = list(a_codes)
        sheet[4] = 3 - sheet[4]  # item 5 changed, never saved
        self.change_answer(question, dy, 5, sheet[4])
        file_a, file_b = sheet_bytes(5, a_codes), sheet_bytes(9, b_codes)

        # Cancel: nothing is saved and nothing is loaded.
        asked = self.open_over_unsaved("fileB.qev")
        self.shoot(asked, "open-over-unsaved")
        self.desktop.key("Escape")
        self.gone(asked)
        self.back_to(question, 6)
        on_disk(file_a, file_b)

        # Save (the default, by Enter), but the save dialog cancelled: the same.
        asked = self.open_over_unsaved("fileB.qev")
        self.desktop.key("Return")
        self.gone(asked)
        dialog = self.window(SAVE_DIALOG)
        self.desktop.key("Escape")
        self.gone(dialog)
        self.back_to(question, 6)
        on_disk(file_a, file_b)

        # Save, and Enter on the name the save dialog offers: the file the sheet came from,
        # not the one being opened. Then the chosen file loads.
        asked = self.open_over_unsaved("fileB.qev")
        self.desktop.key("Return")
        self.gone(asked)
        dialog = self.window(SAVE_DIALOG)
        self.shoot(dialog, "save-offers-the-sheets-file")
        self.desktop.key("Return")
        self.gone(dialog)
        self.retitled(question, question_title(9))
        self.back_to(question, 9)
        file_a = sheet_bytes(6, sheet)
        on_disk(file_a, file_b)

        # Discard (the next button, by Tab): fileA loads as it is now on disk.
        sheet = list(b_codes)
        sheet[8] = 3 - sheet[8]
        self.change_answer(question, dy, 9, sheet[8])
        asked = self.open_over_unsaved("fileA.qev")
        self.desktop.key("Tab")
        self.desktop.key("Return")
        self.gone(asked)
        self.retitled(question, question_title(6))
        self.back_to(question, 6)
        on_disk(file_a, file_b)

        # Save over the very file being opened, typed over the offered name: not the sheet's
        # own file, so replacing it asks first. Enter says No (the default): back in the save
        # dialog, nothing written; Alt+Y then replaces it, and the sheet loads what that file
        # holds now, which is what the window shows.
        sheet = [int(c) for c in file_a.split(b"\r\n")[1:QUESTION_COUNT + 1]]
        sheet[5] = 3 - sheet[5]
        self.change_answer(question, dy, 6, sheet[5])
        asked = self.open_over_unsaved("fileB.qev")
        self.desktop.key("Return")
        self.gone(asked)
        dialog = self.window(SAVE_DIALOG)
        self.desktop.type(path_b)
        self.desktop.key("Return")
        replace = self.window(SAVE_DIALOG, exclude=dialog.id)
        self.shoot(replace, "replace-question")
        self.desktop.key("Return")  # No
        self.gone(replace)
        dialog.expect_keyboard()
        self.no_popups()
        on_disk(file_a, file_b)
        self.desktop.key("Return")  # the same name again
        replace = self.window(SAVE_DIALOG, exclude=dialog.id)
        self.desktop.key("alt+y")
        self.gone(replace)
        self.gone(dialog)
        self.back_to(question, 7)
        file_b = sheet_bytes(7, sheet)
        on_disk(file_a, file_b)

        # What the window holds is in fileB: Exit asks nothing.
        self.desktop.key("ctrl+x")
        self.expect_exit()

    def run_no_wm(self):
        """No window manager: every window the program opens takes the keyboard, and when it
        closes the window beneath has it again, without a click."""
        # The disclaimer's buttons by keyboard: Tab twice from OK to About, and back.
        disclaimer = self.window(DISCLAIMER)
        self.desktop.key("Tab", "Tab", "Return")
        about = self.window(ABOUT)
        self.desktop.key("Return")
        self.gone(about)
        self.back_to(disclaimer)
        self.desktop.key("shift+Tab", "shift+Tab")
        question, dy = self.start_questionnaire_from(disclaimer)

        self.desktop.key("ctrl+j")
        jump = self.window(JUMP)
        self.desktop.key("ctrl+a")
        self.desktop.type("12")
        self.desktop.key("Return")
        self.gone(jump)
        self.retitled(question, question_title(12))
        self.back_to(question, 12)

        self.desktop.key("ctrl+i")
        instructions = self.window(INSTRUCTIONS)
        self.desktop.key("Return")
        self.gone(instructions)
        self.back_to(question, 12)

        for menu, key, title in (("alt+h", "a", ABOUT), ("alt+s", "b", BELLS),
                                 ("alt+s", "w", WHISTLES)):
            shown = self.from_menu(menu, key, title)
            self.desktop.key("Return")
            self.gone(shown)
            self.back_to(question, 12)

        # Files: a message box about a bad one, then a complete sheet, its results.
        self.open_refused(question, 12, "diary.qev")
        codes = [answer_for(i) for i in range(1, QUESTION_COUNT + 1)]
        with open(os.path.join(self.outdir, "complete.qev"), "wb") as f:
            f.write(sheet_bytes(3, codes))
        self.open_file(question, "complete.qev", 3)
        question.click_twips(*TABULATE, dy=dy)
        results = self.window(RESULTS)
        self.check_bars(results)
        self.desktop.key("Return")
        self.gone(results)
        self.back_to(question, 3)

        # The question before unsaved answers are lost, then the save dialog.
        self.change_answer(question, dy, 3, 3 - codes[2])
        self.desktop.key("ctrl+x")
        asked = self.window(ASKED)
        self.desktop.key("Escape")
        self.gone(asked)
        self.back_to(question, 4)
        self.desktop.key("ctrl+s")
        self.enter_name(self.window(SAVE_DIALOG), "changed.qev")
        self.back_to(question, 4)
        codes[2] = 3 - codes[2]
        if read(os.path.join(self.outdir, "changed.qev")) != sheet_bytes(4, codes):
            raise Failure("changed.qev does not hold the answers shown")
        self.desktop.key("ctrl+x")
        self.expect_exit()
