#!/usr/bin/env python3
"""Keeping the result through the real results window: its context menu, Save As to a PNG
(checked pixel by pixel against the screen) and a PDF (checked for its text), and Print on a
machine without a printer, cancelled and then printed to a PDF file.

    results_export.py QEVA OUTDIR"""

import os
import re
import shutil
import subprocess
import sys

sys.dont_write_bytecode = True  # nothing is written into the source tree
import runner
from desktop import Failure, Image, wait_for
from runner import log
from session import Session
from sheet import *  # noqa: F403 (the program's titles, places and colours)


class Results(Session):
    def open_results(self):
        self.through_opening_windows()
        question = self.window(question_title(70))
        dy = self.menu_offset(question)
        question.click_twips(*TABULATE, dy=dy)
        return self.window(RESULTS)

    def menu_item(self, results, key):
        """Opens the context menu with a right click on the title text and picks an item by
        its access key."""
        results.click_twips(*RESULTS_TITLE, button=3)
        self.desktop.wait_for_menu(self.process.pid)
        self.desktop.key(key)

    def save_as(self, results, name):
        """Save As from the context menu, under `name` in the folder the program runs in."""
        self.menu_item(results, "a")
        dialog = self.window(SAVE_RESULTS)
        self.shoot(dialog, "save-results")
        path = os.path.join(self.outdir, name)
        self.desktop.key("ctrl+a")  # over the name the dialog suggests, in the home folder
        self.enter_name(dialog, path)
        self.back_to(results)
        return wait_for(f"{path} to be written", lambda: os.path.exists(path) and read(path))

    def maps_print_support(self):
        with open(f"/proc/{self.process.pid}/maps") as maps:
            return "libQt6PrintSupport" in maps.read()

    def run(self, outdir):
        results = self.open_results()
        self.shoot(results, "results")
        screen = results.grab()

        png = os.path.join(outdir, "result.png")
        self.save_as(results, "result.png")
        saved = Image(self.desktop.run_bytes("convert", png, "-depth", "8", "ppm:-"))
        if (saved.width, saved.height) != (screen.width, screen.height):
            raise Failure(f"the PNG is {saved.width}x{saved.height}, the window {screen.width}x{screen.height}")
        # The same pixels, but where the OK button is: the window's white instead.
        button = tuple(px(v) for v in RESULTS_OK)

        def in_button(i):
            x, y = i % screen.width, i // screen.width
            return button[0] <= x < button[0] + button[2] and button[1] <= y < button[1] + button[3]
        pairs = enumerate(zip(saved.pixels(0, 0, saved.width, saved.height),
                              screen.pixels(0, 0, screen.width, screen.height)))
        differ = sum(1 for i, (a, b) in pairs if a != (WHITE if in_button(i) else b))
        if differ:
            raise Failure(f"the PNG differs from the window (the OK button left out) in {differ} pixels")
        self.check_bars(results)

        pdf = os.path.join(outdir, "result.pdf")
        self.save_as(results, "result.pdf")
        check_pdf(pdf)

        # Printing is loaded on the first Print, not at start.
        if self.maps_print_support():
            raise Failure("Qt Print Support is loaded before the first Print")
        # Print, cancelled: nothing happens and the window stays.
        self.desktop.key("ctrl+p")
        dialog = self.window(PRINT_RESULTS)
        self.shoot(dialog, "print")
        if not self.maps_print_support():
            raise Failure("the print dialog is shown without Qt Print Support loaded")
        self.desktop.key("Escape")
        self.gone(dialog)
        self.back_to(results)
        # Printed: with no printer set up, the dialog offers a PDF file in the home folder,
        # named after the document, and Enter takes it.
        printed = os.path.join(self.desktop.home, "QEVA Results.pdf")
        self.desktop.key("ctrl+p")
        dialog = self.window(PRINT_RESULTS)
        self.desktop.key("Return")
        self.gone(dialog)
        self.back_to(results)
        wait_for("the printed file", lambda: os.path.exists(printed) and os.path.getsize(printed) > 0)
        check_pdf(printed)

        # Escape still closes the results window.
        self.desktop.key("Escape")
        self.gone(results)


def check_pdf(path):
    if not shutil.which("pdftotext"):
        raise Failure("pdftotext (poppler-utils) is not installed (./dev test installs it)")
    text = wait_for(f"{path} to hold the result", lambda: subprocess.run(
        ["pdftotext", path, "-"], capture_output=True, text=True).stdout)
    for expected in ("Your QEVA type is", "ISXP", "extroversion", "introversion", "sensing",
                     "intuition", "thinking", "feeling", "judgement", "perception"):
        if expected not in text:
            raise Failure(f"{expected!r} is not in the text of {path}:\n{text}")
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True).stdout
    if not re.search(r"^Pages:\s+1$", info, re.M):
        raise Failure(f"{path} is not one page:\n{info}")
    log(f"{os.path.basename(path)}: the result as text, one page")


def steps(desktop, args):
    sheet = os.path.join(args.outdir, "answered.qev")
    with open(sheet, "wb") as f:
        f.write(answered_sheet())
    Results(desktop, args.qeva, args.outdir, None, [sheet]).run(args.outdir)


if __name__ == "__main__":
    sys.exit(runner.main(steps, "results export", clean=(".png", ".pdf", ".qev", ".txt")))
