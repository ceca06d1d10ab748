"""Orca, Debian's screen reader, listening on a throw-away desktop: the accessibility bus of the
D-Bus session this runs in, Xvfb and openbox (desktop.Desktop), and Orca with settings of its
own, whose debug file tells what it speaks ("SPEECH OUTPUT: '...'" lines)."""

import json
import os
import pty
import re
import shutil
import threading
import tty

from desktop import Failure, wait_for

# "SPEECH OUTPUT: 'text'", then maybe the voice's name and its settings ("{'established': ...}").
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)?[ \t]*(?:\[?\{[^\n]*\}\]?)?\s*$", re.S)
# Orca's own settings for the session: speech on, no braille display asked for, nothing else
# changed from what a new user of Orca gets.
SETTINGS = {"enableSpeech": True, "enableBraille": False, "enableBrailleMonitor": False,
            "enableSound": False}


class Speech:
    """What Orca says, line by line, as its debug file tells it.

    Orca writes the file through a buffer of its own, which it empties only now and then; a
    terminal it writes line by line. So its debug file is the far end of a pseudo-terminal,
    whose lines a thread here copies to a file of the session's and into `lines`."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)  # no echo, no CR before every LF
        self.path = os.ttyname(slave)
        self.slave = slave
        self.lines = []  # everything spoken, in order
        self.lock = threading.Lock()
        self.copy = open(copy_path, "w", encoding="utf-8", errors="replace")
        self.thread = threading.Thread(target=self.read, daemon=True)
        self.thread.start()
        self.mark = 0

    def read(self):
        pending = b""
        unfinished = None  # an utterance whose closing quote has not come yet
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                break
            if not chunk:
                break
            pending += chunk
            *complete, pending = pending.split(b"\n")
            for raw in complete:
                line = raw.decode(errors="replace")
                self.copy.write(line + "\n")
                # A text of several lines (a message's paragraphs) goes on in lines of its own.
                if unfinished is not None:
                    unfinished += "\n" + line
                elif "SPEECH OUTPUT: '" in line:
                    unfinished = line
                else:
                    continue
                m = SPOKEN.search(unfinished)
                if m:
                    unfinished = None
                    with self.lock:
                        self.lines.append(m.group(1))
                elif unfinished.count("\n") > 100:
                    unfinished = None
            self.copy.flush()

    def close(self):
        for fd in (self.slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass
        self.thread.join(timeout=5)
        self.copy.close()

    def since_mark(self):
        with self.lock:
            return list(self.lines[self.mark:])

    def set_mark(self):
        with self.lock:
            self.mark = len(self.lines)


def start_orca(desktop, outdir):
    """Starts Orca on the desktop and waits until it has started listening. Returns Speech."""
    orca = shutil.which("orca")
    if not orca:
        raise Failure("orca is not installed (./dev test installs it)")
    prefs = os.path.join(desktop.home, "orca")
    os.makedirs(prefs, exist_ok=True)
    with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
        json.dump({"general": dict(SETTINGS), "pronunciations": {}, "keybindings": {},
                   "profiles": {"default": dict(SETTINGS, profile=["Default", "default"])}},
                  f, indent=4)
    # --debug-file logs everything, tree dumps and all; what it speaks is logged at its INFO
    # level. Logging less keeps Orca quick to answer each key, which Qt waits a mere 100 ms for
    # before it hands the key on by itself.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("import orca.debug\norca.debug.debugLevel = orca.debug.LEVEL_INFO\n")
    speech = Speech(os.path.join(outdir, "orca-debug.txt"))
    desktop.at_stop.append(speech.close)
    env = {}
    if not os.environ.get("QEVA_ORCA_SPEAKS"):
        # No synthesizer: Orca finds no speech server and only writes what it would say. Nor
        # may it start speech-dispatcher, or reach the one of a person's own desktop.
        env.update(SPEECHD_CMD="/nonexistent/speech-dispatcher",
                   SPEECHD_ADDRESS=f"unix_socket:{desktop.home}/no-speech-dispatcher")
    argv = [orca, f"--debug-file={speech.path}", "-u", prefs]
    # Orca will not start while another Orca of the same user runs (and --replace would end
    # every one of them): in a process namespace of its own it sees only itself.
    if os.geteuid() == 0 and shutil.which("unshare"):
        argv = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child", *argv]
    output = os.path.join(outdir, "orca-output.txt")
    process = desktop.launch(argv, output=output, env=env)

    def started():
        if any("Screen reader on" in s for s in speech.since_mark()):
            return True
        if process.poll() is not None:
            # Told at once and with the reason, rather than after the whole wait.
            with open(output, "rb") as f:
                said = f.read().decode(errors="replace").strip()
            raise Failure(f"Orca ended with code {process.returncode} before it started:\n{said}")
        return False
    wait_for("Orca to start (it says \"Screen reader on.\")", started, timeout=30)
    return speech
