#!/usr/bin/env python3
"""The translations against the program's sources.

check_ts.py LUPDATE SOURCE_LIST INCLUDE_DIR current|complete TS...

current:  lupdate, run over the sources into a copy of each .ts file, leaves the copy as it
          was: no text of the sources is missing from the file, none is left over in it.
complete: every entry has its translation, none is marked unfinished, vanished or obsolete.
"""
import difflib
import os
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


def main():
    lupdate, sources, include, mode, *files = sys.argv[1:]
    problems = []
    for ts in files:
        problems += current(lupdate, sources, include, ts) if mode == "current" else complete(ts)
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
