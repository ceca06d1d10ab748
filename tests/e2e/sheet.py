"""What the sessions know of the program: its design unit, its window titles and sizes, the places
of the controls they use, the colours they look for, the answers they give, and answer files as
the program writes them. Every session takes these from here."""

import os

TWIPS_PER_PIXEL = 15


def px(twips):
    """Design units to pixels, rounded as the program rounds them."""
    return (twips + TWIPS_PER_PIXEL // 2) // TWIPS_PER_PIXEL


QUESTION_COUNT = 70

# The language of the session's desktop, and with it of the program: "" for English, "de" or
# "es" (QEVA_SESSION_LANGUAGE, which ctest sets for the sessions in other languages).
LANGUAGE = os.environ.get("QEVA_SESSION_LANGUAGE", "")

# The locale the program is started in: the desktop's own (C.UTF-8) for English.
PROGRAM_LOCALE = {
    "": {},
    "de": {"LANG": "de_DE.UTF-8", "LC_ALL": "de_DE.UTF-8", "LANGUAGE": "de"},
    "es": {"LANG": "es_ES.UTF-8", "LC_ALL": "es_ES.UTF-8", "LANGUAGE": "es"},
}[LANGUAGE]

# Window titles.
DISCLAIMER, ABOUT, INSTRUCTIONS, JUMP, ASKED, SAVE_DIALOG, OPEN_DIALOG, OPEN_REFUSED, RESULTS, \
    SAVE_RESULTS, PRINT_RESULTS, BELLS, WHISTLES = {
        "": ("QEVA Calculator Disclaimer", "About QEVA", "QEVA: Instructions", "Jump To",
             "QEVA",  # the unsaved-answers question and the recovery offer
             "Choose a save file", "Choose an file to open", "QEVA: Open", "QEVA Results",
             "Save the results", "Print the results", "Bells", "Whistles"),
        "de": ("QEVA-Rechner: Haftungsausschluss", "Über QEVA", "QEVA: Anleitung", "Zu Frage",
               "QEVA", "Datei zum Speichern wählen", "Datei zum Öffnen wählen", "QEVA: Öffnen",
               "QEVA-Ergebnis", "Ergebnis speichern", "Ergebnis drucken", "Glocken", "Pfeifen"),
        "es": ("Calculadora QEVA: aviso legal", "Créditos de QEVA", "QEVA: instrucciones", "Saltar a",
               "QEVA", "Elegir archivo donde guardar", "Elegir archivo que abrir", "QEVA: Abrir",
               "Resultados de QEVA", "Guardar los resultados", "Imprimir los resultados",
               "Campanas", "Silbatos"),
    }[LANGUAGE]

# The access keys of the Stuff menu and of its two items, the bells and the whistles.
STUFF_KEYS = {"": ("alt+s", "b", "w"), "de": ("alt+k", "g", "p"), "es": ("alt+c", "c", "s")}[LANGUAGE]


def question_title(n):
    return {"": f"QEVA : Question #{n} of 70", "de": f"QEVA: Frage {n} von 70",
            "es": f"QEVA: pregunta {n} de 70"}[LANGUAGE]


def is_question_title(title):
    return any(title == question_title(n) for n in range(1, QUESTION_COUNT + 1))


# Client areas in twips, (width, height); the questionnaire's menu bar comes on top of its own.
SIZES = {DISCLAIMER: (7095, 3735), ABOUT: (5055, 2175), INSTRUCTIONS: (8430, 4950),
         "question": (6690, 1665), RESULTS: (5535, 4560), BELLS: (1740, 2145),
         WHISTLES: (1800, 2520)}

# Controls by their design place in twips: (left, top, width, height) in the window's client
# area (below the menu bar on the questionnaire).
DISCLAIMER_OK = (1440, 3240, 855, 375)
DISCLAIMER_CANCEL = (3120, 3240, 855, 375)
DISCLAIMER_ABOUT = (4800, 3240, 855, 375)
ABOUT_OK = (480, 1680, 975, 375)
INSTRUCTIONS_OK = (7080, 4440, 1215, 375)
CHOICES = {1: (1920, 960, 4695, 255), 2: (1920, 1245, 4695, 255)}
TABULATE = (1680, 120, 2295, 495)
FIRST, BACK, FORWARD, LAST = ((left, 120, 480, 480) for left in (4080, 4545, 5520, 6000))
RESULTS_OK = (2160, 4080, 975, 375)
RESULTS_TITLE = (120, 120, 5055, 855)
NOVELTY_OK = {BELLS: (120, 1680, 1500, 375), WHISTLES: (120, 2040, 1575, 375)}

# The results' bars: the middle of each scale's row, and the left and right bars' spans.
BAR_ROWS = {"E/I": 1080, "S/N": 1440, "T/F": 1800, "J/P": 2160}
BAR_HEIGHT = 255
BAR_LEFTS = {"left": 1200, "right": 2760}
BAR_WIDTH = 1335

WHITE = (255, 255, 255)
GREEN = (0, 128, 0)

# What the bars show for the answers below, each scale's left and right bar at 25 % and 75 %
# of its width.
ANSWERED_BARS = {"E/I": ((WHITE, WHITE), (GREEN, GREEN)), "S/N": ((GREEN, GREEN), (WHITE, WHITE)),
                 "T/F": ((WHITE, WHITE), (WHITE, WHITE)), "J/P": ((WHITE, WHITE), (GREEN, WHITE))}



def bar_faults(img):
    """How the results' bars in `img` (the results window's client area) differ from
    ANSWERED_BARS: a line for each point that shows the wrong colour."""
    faults = []
    for scale, top in BAR_ROWS.items():
        y = px(top) + px(BAR_HEIGHT) // 2 - 2  # clear of the strip along the sensing bar's foot
        for (side, left), colours in zip(BAR_LEFTS.items(), ANSWERED_BARS[scale]):
            for share, colour in zip((0.25, 0.75), colours):
                got = img.pixel(px(left) + int(px(BAR_WIDTH) * share), y)
                if got != colour:
                    faults.append(f"{scale} {side} bar at {share:.0%}: {got}, expected {colour}")
    return faults


NOT_AN_ANSWER_FILE = b"Dear diary,\r\ntoday I answered seventy questions.\r\n"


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


def read(path):
    with open(path, "rb") as f:
        return f.read()


def sheet_bytes(current, codes):
    """An answer file as the program writes it."""
    return b"%d\r\n" % current + b"".join(b"%d\r\n" % c for c in codes)


def answered_sheet(current=QUESTION_COUNT):
    """Every item answered as answer_for() says."""
    return sheet_bytes(current, [answer_for(i) for i in range(1, QUESTION_COUNT + 1)])
