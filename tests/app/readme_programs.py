#!/usr/bin/env python3
"""Every program the READMEs and the pages in docs/ tell a person to start from a build folder
is where this build puts it: a path such as build/release/bin/qeva or <build>/bin/qeva_artwork
must name a program in this build folder after the same part (bin/qeva).

    readme_programs.py SOURCE_DIR BUILD_DIR"""

import glob
import os
import re
import sys

# build/NAME/... or <build>/...; a path ending in / is a folder a test writes, not a program.
PATH = re.compile(r"(?:\bbuild/[\w.-]+|<build>)/((?:[\w.-]+/)*[\w.-]*\w)(?![\w./-])")


def main():
    source, build = sys.argv[1:3]
    named = 0
    faults = []
    docs = ["README.md", "assets/src/README.md"] + sorted(
        os.path.relpath(p, source) for p in glob.glob(os.path.join(source, "docs", "*.md")))
    for doc in docs:
        with open(os.path.join(source, doc)) as f:
            for number, line in enumerate(f, 1):
                for m in PATH.finditer(line):
                    named += 1
                    program = os.path.join(build, m.group(1))
                    if not (os.path.isfile(program) and os.access(program, os.X_OK)):
                        faults.append(f"{doc}:{number}: {m.group(0)} is no program of the build "
                                      f"({m.group(1)} is not in {build})")
    if named == 0:
        faults.append("the READMEs and docs/ name no program in a build folder at all")
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
