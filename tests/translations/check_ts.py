#!/usr/bin/env python3
"""The translations against the program's sources.

check_ts.py LUPDATE SOURCE_LIST INCLUDE_DIR current|complete|style TS...

current:  lupdate, run over the sources into a copy of each .ts file, leaves the copy as it
          was: no text of the sources is missing from the file, none is left over in it.
complete: every entry has its translation, none is marked unfinished, vanished or obsolete.
style:    every translation keeps its language's register and typography, as
          translations/GLOSSARY.md sets them out: du and tú, never Sie or usted; the
          language's quotation marks, "…" for three dots, "–" between numbers and between
          poles, single spaces, and a no-break space between a count and what it counts.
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
    (r"\d-\d", 'a hyphen in a range, where "–" belongs'),
    (r" - ", 'a hyphen between words, where "–" belongs'),
    (r"(?:\d|%\d)(?: (?:von|der|de|de las)[ \u00a0]|\u00a0(?:von|der|de|de\u00a0las) )\d+"
     r"[ \u00a0](?:Fragen|preguntas)\b",
     "a break allowed inside a count of questions"),
    (r"(?:\d|%\d) (?:Fragen|Frage|Bytes|preguntas|pregunta|bytes)\b",
     "a break allowed between a number and the word it counts"),
]
RULES = {
    "de": COMMON + [
        # Mid-sentence capitals are the formal address; at a sentence's start "Sie" is
        # formal when a verb of address or an imperative stands with it.
        (r"(?<![.!?:]\s)(?<!^)(?<!„)\b(?:Sie|Ihnen|Ihr|Ihre|Ihren|Ihrem|Ihrer|Ihres)\b",
         "the formal address (Sie, Ihr)"),
        (r"\b\w+en Sie\b", "a formal imperative (… Sie)"),
        (r"^Sie (?:können|möchten|müssen|sollten|haben|werden)\b", "the formal address (Sie)"),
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
                for pattern, meaning in rules:
                    m = re.search(pattern, text, re.M)
                    if m:
                        problems.append(f"{where}: {meaning}: ...{text[max(0, m.start() - 20):m.end() + 20]!r}...")
                if language == "de" and text.count("„") != text.count("“"):
                    problems.append(f"{where}: „ and “ do not pair up")
                if language == "es" and text.count("«") != text.count("»"):
                    problems.append(f"{where}: « and » do not pair up")
    return problems


def main():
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
