"""What the sessions know of the questionnaire: its size, the window titles, the answers they
give, and answer files as the program writes them."""

QUESTION_COUNT = 70


def answer_for(item):
    """The answers the session gives: every E/I item the second choice, every S/N item the
    first, half of the T/F items the second, and 15 of the 20 J/P items the second. That
    reads I, S, X and P, with bars full, full, empty and half."""
    r = item % 7
    if r == 1:
        return 2
    if r in (2, 3):
        return 1
    if r == 4:
        return 2
    if r == 5:
        return 1
    if r == 6:
        return 2
    return 2 if item <= 35 else 1


def question_title(n):
    return f"QEVA : Question #{n} of 70"


def read(path):
    with open(path, "rb") as f:
        return f.read()


def sheet_bytes(current, codes):
    """An answer file as the program writes it."""
    return b"%d\r\n" % current + b"".join(b"%d\r\n" % c for c in codes)
