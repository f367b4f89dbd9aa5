#!/usr/bin/env python3
"""cezar.exe at a console of wine, driven through a pseudo-terminal: wine
makes the terminal the program's console (GetConsoleMode accepts its
handles) and carries the terminal's UTF-8 to and from the console's
wide characters, as a Windows console does with what is typed and shown.
Polish typed at the menu must be read and shown as UTF-8, a hint on standard
error too, and a character that two writes cut in two must be shown whole.
(^Z cannot be tried: wine's console drops it from the line.)
Usage: konsola_test.py WINE CEZAR.EXE (run in the project's folder)"""

import os
import pty
import re
import select
import shutil
import signal
import sys
import tempfile
import termios
import time

WINE, PROGRAM = sys.argv[1], os.path.abspath(sys.argv[2])
# Only a bound on a hang: every wait ends as soon as the awaited text shows.
LIMIT = int(os.environ.get("LIMIT", "120"))


class Console:
    def __init__(self, args, cwd):
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(cwd)
            env = dict(os.environ, LC_ALL="C.UTF-8", WINEDEBUG="-all")
            env.pop("CEZAR_DANE", None)
            os.execvpe(WINE, [WINE, PROGRAM] + args, env)
        self.raw = b""
        self.seen = 0
        self.eof = False

    def screen(self):
        """What the console shows: cursor moves forward as blanks, the other
        escape sequences and the CRs dropped."""
        text = re.sub(rb"\x1b\[(\d*)C", lambda m: b" " * int(m.group(1) or 1), self.raw)
        text = re.sub(rb"\x1b\[[0-9;?]*[A-Za-z]|\x1b\][^\x07]*\x07|\r", b"", text)
        return text.decode("utf-8", "replace")

    def read(self, deadline):
        ready, _, _ = select.select([self.fd], [], [], max(0, deadline - time.monotonic()))
        if not ready:
            return False
        try:
            data = os.read(self.fd, 65536)
        except OSError:
            data = b""
        self.eof = not data
        self.raw += data
        return bool(data)

    def wait_for(self, text):
        """Reads until the text shows after what was awaited before."""
        deadline = time.monotonic() + LIMIT
        while True:
            at = self.screen().find(text, self.seen)
            if at >= 0:
                self.seen = at + len(text)
                return True
            if time.monotonic() > deadline or not self.read(deadline):
                return False

    def type(self, line):
        # wine's console switches the terminal out of its line mode once it
        # runs, and drops what was typed before: type after that.
        deadline = time.monotonic() + LIMIT
        while termios.tcgetattr(self.fd)[3] & termios.ICANON and time.monotonic() < deadline:
            self.read(time.monotonic() + 0.05)
        os.write(self.fd, line.encode() + b"\r")

    def finish(self):
        """The exit status, or None when it hangs. The terminal may stay
        open after the program ends (wineserver, started from it, keeps it),
        so the end is the program's exit, not the terminal's."""
        deadline = time.monotonic() + LIMIT
        status = None
        while status is None and time.monotonic() < deadline:
            pid, wait = os.waitpid(self.pid, os.WNOHANG)
            if pid:
                status = os.waitstatus_to_exitcode(wait)
            elif self.eof:
                time.sleep(0.05)  # a poll of the exit: nothing is left to read
            else:
                self.read(min(deadline, time.monotonic() + 0.1))
        if status is None:
            os.kill(self.pid, signal.SIGKILL)
            os.waitpid(self.pid, 0)
        os.close(self.fd)
        return status


failures = []
sessions = 0


def check(name, ok, console):
    if not ok:
        failures.append(name)
        print("FAILED:", name, "\n--- screen ---\n" + console.screen()[-2000:])


def session(name, args, cwd, steps, status=0):
    """steps: (text to await, line to type or None)."""
    global sessions
    sessions += 1
    start = time.monotonic()
    c = Console(args, cwd)
    for awaited, line in steps:
        if not c.wait_for(awaited):
            check("%s: no %r" % (name, awaited), False, c)
            c.finish()
            return
        if line is not None:
            c.type(line)
    got = c.finish()
    check("%s: exit status %r, expected %d" % (name, got, status), got == status, c)
    print("%s: %.1f s" % (name, time.monotonic() - start))


menu = "0.Wyjscie."
project = os.getcwd()
session("Polish typed and shown", [], project, [
    (menu, "1"), ("PODAJ TEKST: ", "Zażółć gęślą jaźń"),
    ("PODAJ JEZYK W JAKIM ZAPISALES TEKST: ", "polski-utf8"), ("PODAJ KLUCZ: ", "3"),
    ("ZASZYFROWANY TEKST BRZMI: Acbrńę jhvnć łcąp", None), (menu, "2"),
    ("PODAJ TEKST: ", "Acbrńę jhvnć łcąp"), ("TEKST: ", "polski-utf8"), ("KLUCZ: ", "3"),
    ("BRZMI: Zażółć gęślą jaźń", None), (menu, "0")])

with tempfile.TemporaryDirectory() as root:
    dane = os.path.join(root, "dane")
    os.mkdir(dane)
    shutil.copy(os.path.join(project, "dane", "polski-utf8.txt"), os.path.join(dane, "żółw.txt"))
    session("a hint on standard error in UTF-8", ["-d", dane], root, [
        (menu, "1"), ("PODAJ TEKST: ", "Łódź"), ("TEKST: ", "zolw"),
        ("NIE ISTNIEJA!", None), ("cezar: ", None), ("żółw", None), ("TEKST: ", "żółw"), ("KLUCZ: ", "1"),
        ("BRZMI: Mpeż", None), (menu, "0")])

    # An 8-bit alphabet passes UTF-8 through as bytes, and the block that
    # the filter writes ends inside the character.
    tekst = os.path.join(root, "tekst.txt")
    with open(tekst, "wb") as f:
        f.write(b"." * ((1 << 18) - 1) + "żółw\n".encode())
    session("a character cut by two writes", ["szyfruj", "-j", "angielski", "-k", "1", tekst], project, [
        ("żółx", None)])

print("%d passed, %d failed" % (sessions - len(failures), len(failures)))
sys.exit(1 if failures else 0)
