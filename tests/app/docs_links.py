#!/usr/bin/env python3
"""Every relative link of the README and of the pages in docs/ leads somewhere: to a file or
folder of the tree and, with a #part, to a heading of that page.

    docs_links.py SOURCE_DIR"""

import glob
import os
import re
import sys

# [text](target) and ![text](target); a target of the web or of mail is not ours to check.
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)\)")
EXTERNAL = re.compile(r"^[a-z][a-z0-9+.-]*:", re.IGNORECASE)
HEADING = re.compile(r"^#{1,6}\s+(.*?)\s*#*\s*$")
FENCE = re.compile(r"^\s*(```|~~~)")


def prose(path):
    """The page's lines outside code blocks, numbered; indented code is left out as well."""
    inside = False
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if FENCE.match(line):
                inside = not inside
                continue
            if not inside and not line.startswith("    "):
                yield number, line


def anchor(heading):
    """The id a Markdown renderer gives a heading, as GitHub and GitLab make it."""
    text = re.sub(r"`|\*|_(?=\W)|(?<=\W)_", "", heading.strip().lower())
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    seen = {}
    found = set()
    for _, line in prose(path):
        m = HEADING.match(line)
        if m:
            base = anchor(m.group(1))
            n = seen.get(base, 0)
            seen[base] = n + 1
            found.add(base if n == 0 else f"{base}-{n}")
    return found


def main():
    source = sys.argv[1]
    pages = [os.path.join(source, "README.md")] + sorted(
        glob.glob(os.path.join(source, "docs", "*.md")))
    faults = []
    links = 0
    for page in pages:
        name = os.path.relpath(page, source)
        for number, line in prose(page):
            for m in LINK.finditer(line):
                target = m.group(1)
                if EXTERNAL.match(target):
                    continue
                links += 1
                file, _, part = target.partition("#")
                path = os.path.normpath(os.path.join(os.path.dirname(page), file)) if file else page
                if not os.path.exists(path):
                    faults.append(f"{name}:{number}: {target}: no such file in the tree")
                elif part and path.endswith(".md") and part not in anchors(path):
                    faults.append(f"{name}:{number}: {target}: "
                                  f"{os.path.relpath(path, source)} has no heading #{part}")
    if links == 0:
        faults.append("the README and docs/ link to nothing at all")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
