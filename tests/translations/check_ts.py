#!/usr/bin/env python3
"""The translations against the program's sources.

check_ts.py LUPDATE SOURCE_LIST INCLUDE_DIR current|complete|style TS...
check_ts.py qt LCONVERT QT_TRANSLATIONS_DIR QT_LIBRARY... -- TS...

current:  lupdate, run over the sources into a copy of each .ts file, leaves the copy as it
          was: no text of the sources is missing from the file, none is left over in it.
complete: every entry has its translation, none is marked unfinished, vanished or obsolete.
style:    every translation keeps its language's register and typography, as
          translations/GLOSSARY.md sets them out: du and tú, never Sie or usted; the
          language's quotation marks, "…" for three dots, "–" between numbers and between
          poles, single spaces, and a no-break space between a count and what it counts.
qt:       the texts of Qt's file and print dialogs that this Qt's libraries use and that
          Qt's own translation (qtbase_LANG.qm) says formally or in other names ("Sie",
          "Verzeichnis", "fichero"), or does not translate at all, are translated in the
          program's .ts files, which the program asks first.
"""
import difflib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def current(lupdate, sources, include, ts):
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(ts))
        shutil.copyfile(ts, copy)
        result = subprocess.run(
            [lupdate, "-I", include, "@" + sources, "-no-obsolete", "-locations", "none",
             "-source-language", "en", "-ts", copy],
            capture_output=True, text=True)
        if result.returncode != 0:
            return [f"lupdate failed:\n{result.stdout}{result.stderr}"]
        problems = [f"lupdate: {line}" for line in result.stderr.splitlines()
                    if "warning" in line.lower() or "error" in line.lower()
                    or "Qualifying" in line]
        with open(ts, encoding="utf-8") as f:
            before = f.read().splitlines()
        with open(copy, encoding="utf-8") as f:
            after = f.read().splitlines()
        if before != after:
            diff = "\n".join(difflib.unified_diff(before, after, ts, "lupdate", lineterm="", n=2))
            problems.append(f"{ts} is behind the sources; run the update_translations target:\n"
                            + diff)
        return problems


def complete(ts):
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            where = f"{os.path.basename(ts)}: {name}: {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if kind:
                problems.append(f"{where} is {kind}")
            elif not (translation.text or translation.findall("numerusform")):
                problems.append(f"{where} has an empty translation")
    return problems


NBSP = "\u00a0"

# Each rule: a pattern that must not match a translation, and what it means. Patterns are
# searched with re.M in the translation text, its plural forms one by one.
COMMON = [
    (r"\.\.\.", 'three full stops where "…" belongs'),
    (r"\S  +\S", "more than one space between words or after a full stop"),
    # A range the person types ("3,5-7,9") keeps the hyphen the program reads.
    (r"\d-\d", 'a hyphen in a range, where "–" belongs', "unless in the source"),
    (r" - ", 'a hyphen between words, where "–" belongs'),
    (r"(?:\d|%\d)(?: (?:von|der|de|de las)[ \u00a0]|\u00a0(?:von|der|de|de\u00a0las) )\d+"
     r"[ \u00a0](?:Fragen|preguntas)\b",
     "a break allowed inside a count of questions"),
    (r"(?:\d|%\d) (?:Fragen|Frage|Bytes|preguntas|pregunta|bytes)\b",
     "a break allowed between a number and the word it counts"),
    # The titles ("QEVA: Frage %1 von 70") do not wrap.
    (r"(?<!QEVA: )\b(?:Zeile|Fragen?|[Ll]ínea|[Pp]reguntas?) (?:\d|%\d)",
     "a break allowed between a line or question and its number"),
    (r" QEVA:\s*$", 'a break allowed before a closing "QEVA:", which would stand alone'),
]
RULES = {
    "de": COMMON + [
        # Mid-sentence capitals are the formal address; at a sentence's start "Sie" is
        # formal when a verb of address or an imperative stands with it.
        (r"(?<![.!?:]\s)(?<!^)(?<!„)\b(?:Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\b",
         "the formal address (Sie, Ihr)"),
        (r"\b\w+en Sie\b", "a formal imperative (… Sie)"),
        (r"^Sie (?:können|möchten|müssen|sollten|haben|werden)\b", "the formal address (Sie)"),
        (r"\bVerzeichnis", '"Verzeichnis", where the glossary says "Ordner"'),
        (r'["\u201d\u00ab\u00bb]', "quotation marks that are not German („…“)"),
        (r"„[^“]*(?:„|$)", "„ without its “"),
    ],
    "es": COMMON + [
        (r"\b(?:[Uu]sted|[Uu]stedes|Ud|Uds|Vd|Vds)\b", "the formal address (usted)"),
        (r"\b(?:[Pp]ruebe|[Ee]lija|[Gg]uarde|[Ss]eleccione|[Ii]ntroduzca|[Ee]scriba|[Pp]ulse|"
         r"[Hh]aga|[Vv]uelva|[Ii]ntente|[Cc]ompruebe|[Ee]spere|[Aa]bra|[Cc]ierre|[Uu]tilice|"
         r"[Aa]segúrese|[Rr]esponda|[Ll]ea|[Ee]nvíe|[Pp]uede seguir)\b",
         "a formal imperative (usted)"),
        (r"\bsus? (?:respuestas?|archivos?|resultados?)\b", '"su", where the person\'s things are "tu"'),
        (r"\b[Ff]icheros?\b", '"fichero", where the glossary says "archivo"'),
        (r"\b[Dd]irectorios?\b", '"directorio", where the glossary says "carpeta"'),
        (r'["\u201c\u201d\u201e]', "quotation marks that are not Spanish («…»)"),
        (r"«[^»]*(?:«|$)", "« without its »"),
    ],
}


def texts_of(message):
    translation = message.find("translation")
    if translation is None:
        return []
    forms = translation.findall("numerusform")
    return [f.text or "" for f in forms] if forms else [translation.text or ""]


def style(ts):
    language = ET.parse(ts).getroot().get("language", "")[:2]
    rules = RULES.get(language)
    if rules is None:
        return [f"{os.path.basename(ts)}: no rules for the language {language!r}"]
    problems = []
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(ts)}: {name}: {source[:60]!r}"
            for text in texts_of(message):
                for pattern, meaning, *unless in rules:
                    m = re.search(pattern, text, re.M)
                    if m and unless and m.group(0) in source:
                        continue
                    if m:
                        problems.append(f"{where}: {meaning}: ...{text[max(0, m.start() - 20):m.end() + 20]!r}...")
                if language == "de" and text.count("„") != text.count("“"):
                    problems.append(f"{where}: „ and “ do not pair up")
                if language == "es" and text.count("«") != text.count("»"):
                    problems.append(f"{where}: « and » do not pair up")
    return problems


# The contexts of the dialogs a person reaches from the program: the file dialogs, and the print
# dialog with its properties, page setup, job options, its own file dialog and the printer's
# password question; and Qt's reasons for a file that could not be written, which the program's
# messages show.
DIALOG_CONTEXTS = r"QFileDialog|QFileSystemModel|QAbstractFileIconProvider|QPrintDialog|" \
    r"QPrintWidget|QPrintSettingsOutput|QPrintPropertiesDialog|QPrintPropertiesWidget|" \
    r"QPageSetupWidget|QCupsJobWidget|QCupsPrinterSupport|QIODevice|QSaveFile"
# What a dialog's text must not say, in the rules above: the register and the names.
REGISTER = ("formal", '"su"', "Verzeichnis", "fichero", "directorio")


def messages(ts):
    """(context, source) -> the translation's texts, of the translated entries."""
    found = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            texts = [t for t in texts_of(message) if t]
            translation = message.find("translation")
            if texts and (translation is None or not translation.get("type")):
                found[(name, message.findtext("source") or "")] = texts
    return found


def qt_dialogs(lconvert, qt_translations, libraries, files):
    code = b"".join(open(path, "rb").read() for path in libraries)
    problems = []
    qt = {}
    with tempfile.TemporaryDirectory() as folder:
        for ts in files:
            language = ET.parse(ts).getroot().get("language", "")[:2]
            qm = os.path.join(qt_translations, f"qtbase_{language}.qm")
            if not os.path.exists(qm):
                problems.append(f"{qm} is missing: Qt's dialogs would be in English")
                continue
            out = os.path.join(folder, f"qtbase_{language}.ts")
            subprocess.run([lconvert, "-i", qm, "-o", out], check=True)
            qt[language] = {k: v for k, v in messages(out).items()
                            if re.fullmatch(DIALOG_CONTEXTS, k[0])}
    # The texts the dialogs show: those of Qt's German translation, which keeps up with Qt's
    # texts (its Spanish one also carries older Qts' texts, and lacks newer ones), that this
    # Qt's code holds.
    shown = {k for k in qt.get("de", {}) if k[1].encode("utf-8") + b"\0" in code}
    for ts in files:
        language = ET.parse(ts).getroot().get("language", "")[:2]
        if language not in qt:
            continue
        ours = messages(ts)
        rules = [(p, meaning) for p, meaning, *_ in RULES[language]
                 if any(word in meaning for word in REGISTER)]
        for context, source in sorted(shown):
            if (context, source) in ours:
                continue
            where = f"{os.path.basename(ts)}: {context}: {source[:60]!r}"
            texts = qt[language].get((context, source))
            if texts is None:
                problems.append(f"{where}: Qt's translation has none, so the dialog shows the "
                                "English; translate it here and list it in QtTextsSaidOtherwise")
                continue
            for text in texts:
                for pattern, meaning in rules:
                    if re.search(pattern, text, re.M):
                        problems.append(f"{where}: Qt's translation {text[:60]!r} has {meaning}; "
                                        "translate it here and list it in QtTextsSaidOtherwise")
                        break
    return problems


def main():
    if sys.argv[1] == "qt":
        lconvert, qt_translations, *rest = sys.argv[2:]
        split = rest.index("--")
        problems = qt_dialogs(lconvert, qt_translations, rest[:split], rest[split + 1:])
        for p in problems:
            print(p)
        return 1 if problems else 0
    lupdate, sources, include, mode, *files = sys.argv[1:]
    problems = []
    for ts in files:
        if mode == "current":
            problems += current(lupdate, sources, include, ts)
        elif mode == "style":
            problems += style(ts)
        else:
            problems += complete(ts)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
