#!/usr/bin/env python3
"""Runs the built qeva from its command line the way a terminal or a script does, with no
display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset), and checks what it
prints and the status it ends with.

    command_line.py QEVA MANPAGE VERSION CASE

CASE is one of: help, usage, score, json, no-display, manual, manual-de, manual-es (the
translated manual page beside MANPAGE, qeva.de.1 for qeva.1, against --help in its language),
languages."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True


class Failure(Exception):
    pass


def bare_environment(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE")}
    env.update(LANG="C.UTF-8", LC_ALL="C.UTF-8")
    env.update(extra)
    return env


def run(qeva, *args, env=None, cwd=None):
    try:
        r = subprocess.run([qeva, *args], env=env or bare_environment(), cwd=cwd,
                           capture_output=True, timeout=30)
    except subprocess.TimeoutExpired:
        raise Failure(f"qeva {' '.join(args)} did not end within 30 s")
    return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")


def expect(condition, what):
    if not condition:
        raise Failure(what)


def sheet(current, answers):
    """An answer file's bytes: line 1 the current item, then the 70 codes."""
    return b"".join(b"%d\r\n" % v for v in [current, *answers])


def answers_for(scores):
    """Second choice on the first scores[s] items of each scale (E/I, S/N, T/F, J/P)."""
    left = list(scores)
    out = []
    for item in range(1, 71):
        r = item % 7
        s = 0 if r == 1 else 1 if r in (2, 3) else 2 if r in (4, 5) else 3
        out.append(2 if left[s] > 0 else 1)
        left[s] -= 1
    return out


# Scored files: (name, scores per scale, expected line after the name).
GOOD = [
    ("all-first.qev", (0, 0, 0, 0),
     "ESTJ extroversion 100 introversion 0 sensing 100 intuition 0 thinking 100 feeling 0 "
     "judgement 100 perception 0"),
    ("leaning.qev", (4, 3, 11, 19),
     "ESFP extroversion 20 introversion 0 sensing 70 intuition 0 thinking 0 feeling 10 "
     "judgement 0 perception 90"),
    ("balanced.qev", (5, 10, 10, 10),
     "XXXX extroversion 0 introversion 0 sensing 0 intuition 0 thinking 0 feeling 0 "
     "judgement 0 perception 0"),
]


def write_refused(folder):
    """Files that are refused, each with a pattern its one line on stderr must match."""
    full = answers_for((0, 0, 0, 0))
    three = list(full)
    for item in (12, 40, 41):
        three[item - 1] = 0
    files = {
        "empty.qev": (b"", r"could not be opened as an answer file: Line 1 is missing"),
        "short.qev": (sheet(1, full)[:20], r"could not be opened as an answer file: Line \d+ is missing"),
        "line-one.qev": (sheet(71, full), r"could not be opened as an answer file: Line 1 reads as 71"),
        "code.qev": (sheet(1, full[:7] + [3] + full[8:]),
                     r"could not be opened as an answer file: Line 9 reads as 3"),
        "binary.qev": (b"\x7fELF\x02\x01\x01\x00" * 40,
                       r"could not be opened as an answer file: Line 1 holds the control character"),
        "endless-line.qev": (b"1" * 5000, r"could not be opened as an answer file: Line 1 does not end"),
        "three-unanswered.qev": (sheet(5, three),
                                 r"cannot be scored: 3 of the 70 questions have no answer \(questions 12, 40, 41\)\.$"),
        "fresh.qev": (sheet(1, [0] * 70), r"cannot be scored: 70 of the 70 questions have no answer \(questions 1-70\)\.$"),
    }
    patterns = {}
    for name, (data, pattern) in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        patterns[name] = pattern
    os.mkdir(os.path.join(folder, "folder.qev"))
    patterns["folder.qev"] = r"could not be opened as an answer file: It is a folder, not a file\.$"
    os.mkfifo(os.path.join(folder, "pipe.qev"))  # would stall a reader that waits on it
    patterns["pipe.qev"] = r"could not be opened as an answer file: It is not a regular file\.$"
    patterns["missing.qev"] = r"could not be opened as an answer file: No such file or directory\.$"
    return patterns


def write_good(folder):
    for name, scores, _ in GOOD:
        with open(os.path.join(folder, name), "wb") as f:
            f.write(sheet(70, answers_for(scores)))


def case_help(qeva, manpage, version):
    for args in (["--help"], ["-h"], ["--help", "--score", "x.qev"], ["--version", "--help"]):
        code, out, err = run(qeva, *args)
        expect(code == 0, f"qeva {' '.join(args)} ended with {code}: {err}")
        expect(err == "", f"qeva {' '.join(args)} wrote to stderr: {err!r}")
        expect(re.search(r"^Usage: \S*qeva \[options\] \[FILE\.\.\.\]$", out, re.M),
               f"no usage line in the help:\n{out}")
        for option in ("-h, --help", "-v, --version", "--score", "--json"):
            expect(re.search(rf"^  {re.escape(option)}\s", out, re.M), f"the help lacks {option}:\n{out}")
        expect("platform" not in out, "the help lists Qt's pass-through options")
    for args in (["--version"], ["-v"]):
        code, out, err = run(qeva, *args)
        expect((code, out, err) == (0, f"qeva {version}\n", ""),
               f"qeva {args[0]} gave {code}, {out!r}, {err!r}")
    # A help or version that never reached its reader is no success.
    for args, what in ((["--help"], "help"), (["--version"], "version")):
        with open("/dev/full", "wb") as full:
            r = subprocess.run([qeva, *args], env=bare_environment(), stdout=full,
                               stderr=subprocess.PIPE, timeout=30)
        err = r.stderr.decode(errors="replace")
        expect(r.returncode == 1 and err == f"qeva: the {what} could not be written: No space left on device.\n",
               f"qeva {args[0]} into a full disk ended with {r.returncode}: {err!r}")
    # Into a pipe whose reader has gone (`| head`): ended quietly by SIGPIPE, as cat is.
    for args in (["--help"], ["--version"]):
        expect_sigpipe(qeva, args)


def expect_sigpipe(qeva, args, cwd=None):
    reader, writer = os.pipe()
    os.close(reader)
    try:
        r = subprocess.run([qeva, *args], env=bare_environment(), cwd=cwd, stdout=writer,
                           stderr=subprocess.PIPE, timeout=30)
    finally:
        os.close(writer)
    expect(r.returncode == -signal.SIGPIPE and r.stderr == b"",
           f"qeva {' '.join(args)} into a closed pipe ended with {r.returncode}: {r.stderr!r}")


def case_usage(qeva, manpage, version):
    folder = tempfile.mkdtemp(prefix="qeva-cli-")
    try:
        write_good(folder)
        good = os.path.join(folder, GOOD[0][0])
        cases = [
            (["--bogus"], r"Unknown option '--bogus'\."),
            (["--bogus=3"], r"Unknown option '--bogus'\."),
            (["-x"], r"Unknown option '-x'\."),
            (["x.qev", "-x.qev"], r"Unknown option '-x\.qev'\."),
            (["--score", "--bogus", good], r"Unknown option '--bogus'\."),
            (["--score", "-a", good, "--b"], r"Unknown options: -a, --b\."),
            (["--bogus", "-platform"], r"Missing value after '-platform'"),
            (["--score"], r"--score needs at least one answer file"),
            (["--json"], r"--json goes with --score"),
            (["--json", good], r"--json goes with --score"),
            ([good, good], r"one answer file at a time"),
            (["-platform"], r"Missing value after '-platform'"),
        ]
        for args, pattern in cases:
            code, out, err = run(qeva, *args)
            shown = " ".join(args)
            expect(code == 2, f"qeva {shown} ended with {code}, not 2 (usage): {err!r}")
            expect(out == "", f"qeva {shown} wrote to stdout: {out!r}")
            lines = err.splitlines()
            expect(len(lines) == 1 and lines[0].startswith("qeva: ") and re.search(pattern, lines[0])
                   and lines[0].endswith("Try 'qeva --help'."),
                   f"qeva {shown}: expected one line matching {pattern!r}, got {err!r}")
    finally:
        shutil.rmtree(folder)


def scored_lines(out):
    return out.splitlines()


def case_score(qeva, manpage, version):
    folder = tempfile.mkdtemp(prefix="qeva-cli-")
    try:
        write_good(folder)
        patterns = write_refused(folder)
        names = [g[0] for g in GOOD]

        # Every file scored: status 0, one line each in the order given, names as given.
        code, out, err = run(qeva, "--score", *names, cwd=folder)
        expect(code == 0, f"scoring good files ended with {code}: {err}")
        expect(err == "", f"scoring good files wrote to stderr: {err!r}")
        expect(scored_lines(out) == [f"{n}: {line}" for n, _, line in GOOD],
               f"the scores read:\n{out}")

        # Refused files among them: status 1, each refused on one line of stderr with its
        # reason, the others still scored.
        mixed = [names[0], *patterns, names[1]]
        code, out, err = run(qeva, "--score", *mixed, cwd=folder)
        expect(code == 1, f"scoring with refused files ended with {code}, not 1")
        expect(scored_lines(out) == [f"{names[0]}: {GOOD[0][2]}", f"{names[1]}: {GOOD[1][2]}"],
               f"the files that could be scored read:\n{out}")
        lines = err.splitlines()
        expect(len(lines) == len(patterns), f"expected {len(patterns)} refusals, got:\n{err}")
        for line, (name, pattern) in zip(lines, patterns.items()):
            prefix = f"qeva: {name}: "
            expect(line.startswith(prefix) and re.search(pattern, line[len(prefix):]),
                   f"{name}: expected a refusal matching {pattern!r}, got {line!r}")

        # Scores that cannot be written are no success.
        with open("/dev/full", "wb") as full:
            r = subprocess.run([qeva, "--score", names[0]], env=bare_environment(), cwd=folder,
                               stdout=full, stderr=subprocess.PIPE, timeout=30)
        expect(r.returncode == 1 and b"could not be written" in r.stderr,
               f"scoring into a full disk ended with {r.returncode}: {r.stderr!r}")

        expect_sigpipe(qeva, ["--score", names[0]], cwd=folder)

        # A name with a line break in it still takes one line.
        odd = "two\nlines.qev"
        shutil.copy(os.path.join(folder, names[1]), os.path.join(folder, odd))
        code, out, err = run(qeva, "--score", odd, cwd=folder)
        expect((code, out) == (0, f"two?lines.qev: {GOOD[1][2]}\n"), f"a name with a line break: {out!r}")

        # Names that are not valid UTF-8 are the files they name, byte for byte: 0xfe is not
        # 0xff (the value of Qt's -style), nor the file whose name is U+FFFD in UTF-8.
        shutil.copy(os.path.join(folder, names[1]), os.path.join(folder.encode(), b"\xfe"))
        shutil.copy(os.path.join(folder, names[0]), os.path.join(folder.encode(), "\ufffd".encode()))
        for args, scored in (([b"-style", b"\xff", b"\xfe"], [GOOD[1][2]]),
                             ([b"\xfe", "\ufffd".encode(), b"\xfe"], [GOOD[1][2], GOOD[0][2], GOOD[1][2]])):
            r = subprocess.run([qeva, "--score", *args], env=bare_environment(), cwd=folder,
                               capture_output=True, timeout=30)
            lines = [line.split(": ", 1)[1] for line in r.stdout.decode(errors="replace").splitlines()]
            expect((r.returncode, lines) == (0, scored),
                   f"qeva --score {args}: {r.returncode} {r.stdout!r} {r.stderr!r}")

        # A file named like an option, after "--".
        shutil.copy(os.path.join(folder, names[0]), os.path.join(folder, "--json"))
        code, out, err = run(qeva, "--score", "--", "--json", cwd=folder)
        expect((code, out) == (0, f"--json: {GOOD[0][2]}\n"), f"a file called --json: {code} {out!r} {err!r}")
    finally:
        shutil.rmtree(folder)


def case_json(qeva, manpage, version):
    folder = tempfile.mkdtemp(prefix="qeva-cli-")
    try:
        write_good(folder)
        patterns = write_refused(folder)
        names = [g[0] for g in GOOD]
        given = [names[0], "code.qev", names[1], "missing.qev", names[2]]
        code, out, err = run(qeva, "--score", "--json", *given, cwd=folder)
        expect(code == 1, f"--json with refused files ended with {code}, not 1")
        try:
            scores = json.loads(out)
        except json.JSONDecodeError as e:
            raise Failure(f"--json printed no JSON ({e}):\n{out}")
        expect(isinstance(scores, list) and [s.get("file") for s in scores] == given,
               f"the array does not hold the files in the order given:\n{out}")
        # The same scores as the plain lines, in the same order.
        _, plain, _ = run(qeva, "--score", *names, cwd=folder)
        plain_by_name = dict(line.split(": ", 1) for line in plain.splitlines())
        refusals = {line.split(": ", 2)[1]: line.split(": ", 2)[2] for line in err.splitlines()}
        for s in scores:
            name = s["file"]
            if name in plain_by_name:
                fields = plain_by_name[name].split()
                pairs = list(zip(fields[1::2], map(int, fields[2::2])))
                expect(s.get("type") == fields[0] and list(s.get("shares", {}).items()) == pairs,
                       f"{name}: JSON {s} differs from the line {plain_by_name[name]!r}")
            else:
                expect(set(s) == {"file", "refused"} and s["refused"] == refusals.get(name)
                       and re.search(patterns[name], s["refused"]),
                       f"{name}: the JSON refusal {s} differs from the message {refusals.get(name)!r}")

        code, out, err = run(qeva, "--json", "--score", *names, cwd=folder)
        expect(code == 0 and err == "" and len(json.loads(out)) == 3, f"--json on good files: {code} {err!r}")
    finally:
        shutil.rmtree(folder)


def free_display():
    """A display number with no server: no socket and no lock file for it."""
    for n in range(990, 1000):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return f":{n}"
    raise Failure("no unused display number in :990 to :999")


def case_no_display(qeva, manpage, version):
    folder = tempfile.mkdtemp(prefix="qeva-cli-")
    try:
        write_good(folder)
        dead = free_display()
        cases = [
            ([], bare_environment(), r"^qeva: no display could be opened, as neither DISPLAY nor WAYLAND_DISPLAY is set\.$"),
            ([GOOD[0][0]], bare_environment(), r"^qeva: no display could be opened"),
            ([], bare_environment(DISPLAY=dead), rf"^qeva: no display could be opened: the X display \"{dead}\" did not answer\.$"),
            (["-display", dead], bare_environment(DISPLAY=":0.invalid"), rf"the X display \"{dead}\""),
            # Qt takes its own options out of the command line before it fails to connect.
            (["-platform", "xcb"], bare_environment(),
             r"^qeva: no display could be opened, as neither DISPLAY nor WAYLAND_DISPLAY is set\.$"),
            (["-platform", "xcb", "-display", dead, GOOD[0][0]], bare_environment(),
             rf"^qeva: no display could be opened: the X display \"{dead}\" did not answer\.$"),
            (["--platform", "nosuch", "-style", "fusion"], bare_environment(),
             r"^qeva: no display could be opened: the \"nosuch\" platform did not answer\.$"),
        ]
        for args, env, pattern in cases:
            code, out, err = run(qeva, *args, env=env, cwd=folder)
            shown = f"DISPLAY={env.get('DISPLAY', '(unset)')} qeva {' '.join(args)}"
            expect(code == 1, f"{shown} ended with {code}, not 1: {err!r}")
            lines = err.splitlines()
            expect(len(lines) == 1 and re.search(pattern, lines[0]),
                   f"{shown}: expected one sentence matching {pattern!r}, got {err!r}")
    finally:
        shutil.rmtree(folder)


# Per language: the locale it runs in, the heading of --help's options, the manual's sections.
LANGUAGES = {
    "en": ("C.UTF-8", "Options:",
           ("NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "EXAMPLES",
            "SEE ALSO")),
    "de": ("de_DE.UTF-8", "Optionen:",
           ("BEZEICHNUNG", "ÜBERSICHT", "BESCHREIBUNG", "OPTIONEN", "EXIT-STATUS", "DATEIEN",
            "BEISPIELE", "SIEHE AUCH")),
    "es": ("es_ES.UTF-8", "Opciones:",
           ("NOMBRE", "SINOPSIS", "DESCRIPCIÓN", "OPCIONES", "ESTADO DE SALIDA", "ARCHIVOS",
            "EJEMPLOS", "VÉASE TAMBIÉN")),
}


def man_options(manpage, heading="OPTIONS"):
    """The manual's options section as {spelling: first sentence}."""
    def plain(line):
        m = re.match(r"\.(B|I|BR|RB|IR|RI|BI|IB)\s+(.*)", line)
        if m:
            args = re.findall(r'"([^"]*)"|(\S+)', m.group(2))
            args = [a or b for a, b in args]
            line = (" " if len(m.group(1)) == 1 else "").join(args)
        return line.replace("\\-", "-").replace("\\%", "").replace("\\&", "").replace("\\c", "")

    with open(manpage, encoding="utf-8") as f:
        text = f.read()
    section = text.split(f".SH {heading}\n", 1)[1].split("\n.SH ", 1)[0]
    options = {}
    for entry in section.split(".TP\n")[1:]:
        lines = entry.split("\n")
        spelling = plain(lines[0])
        body = ""
        for line in lines[1:]:
            if line.startswith((".RS", ".PP", ".IP")):
                break
            # A line that ends in \c runs on into the next one without a space.
            body += plain(line) + ("" if line.endswith("\\c") else " ")
        options[spelling] = re.split(r"(?<=\.)\s", body.strip(), 1)[0]
    return options, text


def case_manual(qeva, manpage, version, language="en"):
    locale, options_heading, sections = LANGUAGES[language]
    code, out, _ = run(qeva, "--help", env=bare_environment(LC_ALL=locale, LANG=locale))
    expect(code == 0, "--help failed")
    expect(f"\n{options_heading}\n" in out, f"--help is not in the manual's language:\n{out}")
    if language != "en":
        manpage = re.sub(r"\.1$", f".{language}.1", manpage)
    helped = {}
    current = None
    for line in out.split(f"\n{options_heading}\n", 1)[1].split("\n\n", 1)[0].splitlines():
        m = re.match(r"  (\S.*?)\s{2,}(.*)", line)
        if m:
            current = m.group(1)
            helped[current] = m.group(2)
        elif current:
            helped[current] += " " + line.strip()
    documented, text = man_options(manpage, sections[3])
    expect(set(helped) == set(documented),
           f"--help lists {sorted(helped)}, the manual {sorted(documented)}")
    for option, description in helped.items():
        expect(documented[option] == description,
               f"{option}: --help says {description!r}, the manual {documented[option]!r}")
    expect(f'"qeva {version}"' in text.split("\n", 2)[1], f"the manual's title line is not of qeva {version}")
    for section in sections:
        expect(re.search(rf'\n\.SH "?{section}"?\n', text.replace("\\-", "-")),
               f"{manpage} has no {section} section")
    # Below the NAME line, which whatis reads, a count keeps to its word and a line to its
    # number on the terminal's lines: "71\\ lines", "line\\ 1".
    below_name = "".join(body for _, body in man_sections(text)[1:])
    loose = re.findall(r"\b\d+ (?:\w+ )?(?:questions|lines|Fragen|Zeilen|preguntas|líneas)\b|"
                       r"\b(?:[Ll]ines?|Zeilen?|líneas?|questions|Fragen|preguntas) \d+\b",
                       below_name)
    expect(not loose, f"{manpage} lets a line break in {loose}")


def man_sections(text):
    """The page's sections in order, as [(heading, body)], with troff's escapes undone."""
    text = text.replace("\\-", "-").replace("\\%", "").replace("\\&", "").replace("\\c", "")
    parts = re.split(r'^\.SH "?([^"\n]*?)"?\n', text, flags=re.M)
    return list(zip(parts[1::2], parts[2::2]))


def kept_as_they_are(body):
    """What a section names that every language writes alike: options, environment
    variables, paths and numbers."""
    words = set(re.findall(r"(?<![\w-])--?[a-z][\w-]*", body))
    words |= set(re.findall(r"\b[A-Z]+_[A-Z_]+\b|\b(?:LANG|LANGUAGE|DISPLAY)\b", body))
    words |= set(re.findall(r"(?<![\w.])[~$][\w./*~-]*|(?<!\w)/[\w./*~-]+|\*\.qev|\.lock", body))
    words |= set(re.findall(r"(?<![\w+])\d+(?![\w+])", body))
    return words


def recovery_buttons(manpage, language):
    """The recovery offer's three buttons as the program labels them, with their Alt keys."""
    sources = ("&Restore", "&Later", "&Discard")
    if language == "en":
        labels = sources
    else:
        import xml.etree.ElementTree as ET
        ts = os.path.join(os.path.dirname(os.path.abspath(manpage)), os.pardir, "translations",
                          f"qeva_{language}.ts")
        found = {}
        for context in ET.parse(ts).getroot().iter("context"):
            if context.findtext("name") == "qeva::LeftAnswersOffer":
                for message in context.iter("message"):
                    found[message.findtext("source")] = message.findtext("translation")
        labels = tuple(found[s] for s in sources)
    return [(label.replace("&", ""), "Alt+" + label[label.index("&") + 1].upper())
            for label in labels]


def case_manual_de(qeva, manpage, version):
    case_manual(qeva, manpage, version, "de")
    manual_in_step(manpage, "de")


def case_manual_es(qeva, manpage, version):
    case_manual(qeva, manpage, version, "es")
    manual_in_step(manpage, "es")


def manual_in_step(manpage, language):
    """The translated page says what the English one says: every section in the same place,
    with as many entries, naming the same options, variables, paths and numbers, and the
    recovery buttons by the program's own labels and keys."""
    with open(manpage, encoding="utf-8") as f:
        english = man_sections(f.read())
    translated_page = re.sub(r"\.1$", f".{language}.1", manpage)
    with open(translated_page, encoding="utf-8") as f:
        translated = man_sections(f.read())
    headings = LANGUAGES["en"][2]
    expect([h for h, _ in english] == list(headings),
           f"{manpage} has the sections {[h for h, _ in english]}; the tests know {headings}: "
           "a new section wants its counterpart in every translated page")
    expect([h for h, _ in translated] == list(LANGUAGES[language][2]),
           f"{translated_page} has the sections {[h for h, _ in translated]}, not "
           f"{LANGUAGES[language][2]}")
    for (heading, body), (counterpart, their) in zip(english, translated):
        for mark in (".TP", ".RS", ".PP", ".IP"):
            expect(body.count(mark) == their.count(mark),
                   f"{heading} has {body.count(mark)} {mark}, {counterpart} "
                   f"{their.count(mark)}")
        missing = kept_as_they_are(body) - kept_as_they_are(their)
        expect(not missing, f"{counterpart} of {translated_page} leaves out {sorted(missing)}")
    files = dict(translated)[LANGUAGES[language][2][5]]
    english_files = dict(english)["FILES"]
    for page, section, lang in ((manpage, english_files, "en"), (translated_page, files, language)):
        for label, key in recovery_buttons(manpage, lang):
            expect(re.search(rf"^\.B {re.escape(label)}\n\([^)]*\b{re.escape(key)}\b", section, re.M),
                   f"{page} does not name the button {label} with its key {key}")


def language_environment(**settings):
    """The environment of a person whose desktop sets only the given locale variables."""
    env = bare_environment()
    for k in ("LANG", "LC_ALL", "LC_MESSAGES", "LANGUAGE"):
        env.pop(k, None)
    env.update(settings)
    return env


GERMAN = dict(LANG="de_DE.UTF-8")
SPANISH = dict(LANG="es_ES.UTF-8")


def case_languages(qeva, manpage, version):
    # The help and the usage errors in the language the locale asks for, gettext's way:
    # LANGUAGE first, then LC_ALL, LC_MESSAGES and LANG; C and POSIX are English whatever
    # LANGUAGE says.
    _, english, _ = run(qeva, "--help")
    helps = {
        "de": ("Aufruf: ", "[Optionen] [DATEI …]", "Diese Hilfe anzeigen und beenden."),
        "es": ("Uso: ", "[opciones] [ARCHIVO…]", "Muestra esta ayuda y termina."),
    }
    settings = [
        (GERMAN, "de"), (SPANISH, "es"), (dict(LANG="de_AT.UTF-8"), "de"),
        # A locale that is set but not installed (no system has this one) is still German.
        (dict(LANG="de_ZZ.UTF-8"), "de"),
        (dict(LANG="de_DE.UTF-8", LANGUAGE="es"), "es"),
        (dict(LANG="de_DE.UTF-8", LC_MESSAGES="es_MX.UTF-8"), "es"),
        (dict(LANG="es_ES.UTF-8", LC_ALL="de_CH.UTF-8"), "de"),
        (dict(LANG="fr_FR.UTF-8", LANGUAGE="fr:de"), "de"),
        (dict(LANG="fr_FR.UTF-8"), "en"), (dict(LC_ALL="C", LANGUAGE="de"), "en"),
        (dict(LANG="de_DE.UTF-8", LANGUAGE="fr"), "en"),
        (dict(LANG="de_DE.UTF-8", LANGUAGE="en_GB:de"), "en"), ({}, "en"),
    ]
    for env, language in settings:
        code, out, err = run(qeva, "--help", env=language_environment(**env))
        expect(code == 0 and err == "", f"{env}: --help ended with {code}: {err!r}")
        if language == "en":
            expect(out == english, f"{env}: the help is not the English one:\n{out}")
            continue
        usage, synopsis, option = helps[language]
        expect(re.search(rf"^{usage}\S*qeva {re.escape(synopsis)}$", out, re.M) and option in out,
               f"{env}: the help is not in {language}:\n{out}")
    errors = {
        "de": "qeva: --score braucht mindestens eine Antwortdatei. Siehe „qeva --help“.\n",
        "es": "qeva: --score necesita al menos un archivo de respuestas. Prueba «qeva --help».\n",
    }
    for env, language in ((GERMAN, "de"), (SPANISH, "es")):
        code, out, err = run(qeva, "--score", env=language_environment(**env))
        expect((code, out, err) == (2, "", errors[language]), f"{env}: --score alone gave {code} {err!r}")
        code, out, err = run(qeva, env=language_environment(**env))
        expect(code == 1 and err.startswith("qeva: ") and "DISPLAY" in err and "display" not in err,
               f"{env}: no display reads {err!r}")

    # What scripts read is the same in every language: the version, the scores and the JSON
    # (refusals included); the refusals on stderr are for a person, each on its one line after
    # the file's name, in the person's language.
    folder = tempfile.mkdtemp(prefix="qeva-cli-")
    try:
        write_good(folder)
        patterns = write_refused(folder)
        names = [g[0] for g in GOOD] + list(patterns)
        for args in (["--version"], ["--score", *names], ["--score", "--json", *names]):
            code, out, err = run(qeva, *args, cwd=folder)
            for env in (GERMAN, SPANISH):
                got = run(qeva, *args, env=language_environment(**env), cwd=folder)
                expect(got[:2] == (code, out),
                       f"{env}: qeva {' '.join(args[:2])} differs from English:\n{got[1]}\n{out}")
                english, translated = err.splitlines(), got[2].splitlines()
                expect(len(translated) == len(english), f"{env}: the refusals read:\n{got[2]}")
                for e, t in zip(english, translated):
                    name = e.split(": ", 2)[:2]
                    expect(t.split(": ", 2)[:2] == name and t != e,
                           f"{env}: the refusal {t!r} is not a translation of {e!r}")
        # The system's reasons name files and folders as the program does, not as the C
        # library's translations do ("fichero", "Verzeichnis").
        reasons = {"de": ("Datei oder Ordner nicht gefunden", "Auf dem Gerät ist kein Platz mehr frei"),
                   "es": ("No existe el archivo o la carpeta", "No queda espacio en el dispositivo")}
        for env, language in ((GERMAN, "de"), (SPANISH, "es")):
            missing, full = reasons[language]
            _, _, err = run(qeva, "--score", "missing.qev", env=language_environment(**env), cwd=folder)
            expect(err.endswith(f": {missing}.\n"), f"{env}: a missing file reads {err!r}")
            for args in (["--help"], ["--score", names[0]]):
                with open("/dev/full", "wb") as disk:
                    r = subprocess.run([qeva, *args], env=language_environment(**env), cwd=folder,
                                       stdout=disk, stderr=subprocess.PIPE, timeout=30)
                err = r.stderr.decode(errors="replace")
                expect(r.returncode == 1 and err.endswith(f": {full}.\n"),
                       f"{env}: qeva {args[0]} into a full disk reads {err!r}")
    finally:
        shutil.rmtree(folder)


def main():
    qeva, manpage, version, case = sys.argv[1:5]
    qeva = os.path.abspath(qeva)
    try:
        globals()["case_" + case.replace("-", "_")](qeva, manpage, version)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"{case}: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
