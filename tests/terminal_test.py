#!/usr/bin/env python3
"""The menu at a real terminal (a pseudo-terminal from Python's pty): line
editing, a line longer than the terminal's 4095-byte limit, hints on standard
error and a line end at the end of input; every character typed reaching the
program in each kind of locale; read errors; and a full disk on standard
output, in both modes. Usage: terminal_test.py CEZAR [--bez-katalogow] (run
in tests/, beside dane/; --bez-katalogow: built without message catalogues)."""

import errno
import fcntl
import locale
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time
import unittest

CEZAR = None
KATALOGI = True  # whether cezar was built with its message catalogues
URUCHOMIONE = []  # the programs started, for TerminalCase.tearDown
LEWO = b"\x1b[D"
CZEKAJ = 60  # seconds: generous, for a busy machine; a passing run never waits them out
MENU = b"Wybierz opcje:\n1.Szyfruj.\n2.Odszyfruj.\n3.Kryptoanaliza.\n0.Wyjscie.\n"


class Terminal:
    """cezar with its standard input and output on a pseudo-terminal and its
    standard error on a pipe. `locale` is LC_ALL (None: no locale variable at
    all, as under env -i); `editing` says whether cezar is to read it with its
    line editor or leave the terminal in its own line mode."""

    def __init__(self, *args, locale="C.UTF-8", editing=True, background=False):
        self.master, slave = pty.openpty()
        env = {k: v for k, v in os.environ.items()
               if not (k.startswith("LC_") or k in ("LANG", "LANGUAGE", "CEZAR_DANE"))}
        env["TERM"] = "xterm"
        if locale is not None:
            env["LC_ALL"] = locale
        self.editing = editing
        command, session = [CEZAR, *args], None
        if background:
            # A job in the background of the terminal's session, with SIGTTIN
            # (and SIGTTOU, for the editor's change of mode) ignored: each
            # read of the terminal fails with EIO, as in an orphaned job.
            command = ["bash", "-c", 'set -m; trap "" TTIN TTOU; "$@" & wait $!', "bash", *command]
            session = Terminal.lead_session
        self.proc = subprocess.Popen(command, stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                                     env=env, close_fds=True, preexec_fn=session)
        os.close(slave)
        URUCHOMIONE.append(self.proc)
        self.screen = b""
        self.seen = 0  # what read_until has already waited past

    def read_until(self, text, timeout=CZEKAJ):
        """Waits until `text` appears after what was waited for last."""
        end = time.monotonic() + timeout
        while text not in self.screen[self.seen:]:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise AssertionError("%r not shown; the screen: %r" % (text, self.screen[-500:]))
            try:
                self.screen += os.read(self.master, 65536)
            except OSError:
                raise AssertionError("%r not shown before the end; the screen: %r" % (text, self.screen[-500:]))
        self.seen += self.screen[self.seen:].index(text) + len(text)

    def wait_for_editor(self, timeout=CZEKAJ):
        """With line editing, until the editor has taken the terminal (its own
        line mode off). Keys typed before that are the terminal driver's: it
        would echo and edit them itself, and take Ctrl-D as the end of input.
        Called once cezar has shown what comes before its next wait: cezar
        gives the terminal its line mode back before it prints anything after
        a line, so the mode seen then is that of the next wait, not the last.
        Without line editing the driver keeps what is typed until cezar reads."""
        if not self.editing:
            return
        end = time.monotonic() + timeout
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.monotonic() > end:
                raise AssertionError("the line editor never took the terminal; the screen: %r"
                                     % self.screen[-500:])
            time.sleep(0.01)  # polling the mode, not waiting for it by time

    def type(self, data, prompt=None):
        """One line (or a key that ends the input), once cezar waits for it;
        then, given `prompt`, waits until that is shown."""
        assert b"\r" not in data[:-1], "one line at a time: the next waits for its own prompt"
        self.wait_for_editor()
        # In pieces, as a person or a paste delivers them.
        for i in range(0, len(data), 512):
            os.write(self.master, data[i:i + 512])
        if prompt is not None:
            self.read_until(prompt)

    def end_input(self):
        """Ctrl-D where cezar waits for a line."""
        self.type(b"\x04")

    def encrypt(self, text, language=b"abc", key=b"1"):
        """Choice 1 at the menu, through to the menu again."""
        self.type(b"1\r", b"PODAJ TEKST: ")
        self.type(text + b"\r", b"TEKST: ")
        self.type(language + b"\r", b"KLUCZ: ")
        self.type(key + b"\r", b"0.Wyjscie.")

    @staticmethod
    def lead_session():
        """In the child: a session of its own, whose terminal this one is."""
        os.setsid()
        fcntl.ioctl(0, termios.TIOCSCTTY, 0)

    def finish(self):
        """The screen's last output, the exit status and standard error; a
        program that does not end is killed and fails the test."""
        try:
            while select.select([self.master], [], [], 5)[0]:
                piece = os.read(self.master, 65536)
                if not piece:
                    break
                self.screen += piece
        except OSError:
            pass
        try:
            status = self.proc.wait(CZEKAJ)
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            err = self.proc.stderr.read()
            self.proc.stderr.close()
            os.close(self.master)
        return status, err


class TerminalCase(unittest.TestCase):
    def tearDown(self):
        # A failed wait leaves the program running: it is killed here.
        while URUCHOMIONE:
            proc = URUCHOMIONE.pop()
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            proc.stderr.close()


class MenuAtTerminal(TerminalCase):
    def test_editing_keys_change_the_line_instead_of_entering_it(self):
        t = Terminal()
        t.read_until(b"0.Wyjscie.")
        # abcd, back over d, delete c, insert X: abXd.
        t.encrypt(b"abcd" + LEWO + b"\x7fX")
        t.end_input()
        status, err = t.finish()
        self.assertEqual(status, 0)
        self.assertIn(b"ZASZYFROWANY TEKST BRZMI: bcXd\r\n", t.screen)
        self.assertNotIn(b"\x1b[D", t.screen.split(b"BRZMI")[1])
        self.assertEqual(err, b"\n")

    def test_history_brings_back_an_earlier_line(self):
        t = Terminal()
        t.read_until(b"0.Wyjscie.")
        t.encrypt(b"cab", key=b"2")
        # Up four times: past 1, 2 and abc to cab.
        t.encrypt(b"\x1b[A" * 4)
        t.type(b"0\r")
        status, _ = t.finish()
        self.assertEqual(status, 0)
        self.assertEqual(t.screen.count(b"ZASZYFROWANY TEKST BRZMI: "), 2)
        self.assertIn(b"BRZMI: bca\r\n", t.screen)

    def test_a_line_longer_than_the_terminal_limit_is_read_whole(self):
        t = Terminal()
        t.read_until(b"0.Wyjscie.")
        t.encrypt(b"a" * 10000)
        t.type(b"0\r")
        status, _ = t.finish()
        self.assertEqual(status, 0)
        self.assertIn(b"BRZMI: " + b"b" * 10000 + b"\r\n", t.screen)

    def test_hints_go_to_standard_error_and_the_screen_keeps_the_menu(self):
        # The hints speak the locale's language (the sources' own texts in
        # C.UTF-8, Polish with its letters in pl_PL.UTF-8); the menu does not.
        for lc_all, hints in [
                ("C.UTF-8", ["cezar: czy chodzi o: abc?",
                             "cezar: nazwe wpisuje sie bez .txt; wielkosc liter i spacje maja znaczenie",
                             "cezar: dostepne jezyki: abc, abc_crlf, angielski,",
                             "cezar: nazwe wpisuje sie bez .txt; wielkosc liter i spacje maja znaczenie",
                             "cezar: klucz to liczba calkowita"]),
                ("pl_PL.UTF-8", ["cezar: czy chodzi o: abc?",
                                 "cezar: nazwę wpisuje się bez .txt; wielkość liter i spacje mają znaczenie",
                                 "cezar: dostępne języki: abc, abc_crlf, angielski,",
                                 "cezar: nazwę wpisuje się bez .txt; wielkość liter i spacje mają znaczenie",
                                 "cezar: klucz to liczba całkowita"])]:
            with self.subTest(locale=lc_all):
                if not installed(lc_all):
                    self.skipTest("locale %s is not installed" % lc_all)
                if lc_all != "C.UTF-8" and not KATALOGI:
                    self.skipTest("built without message catalogues")
                t = Terminal(locale=lc_all)
                t.read_until(b"0.Wyjscie.")
                t.type(b"1\r", b"PODAJ TEKST: ")
                t.type(b"abc\r", b"PODAJ JEZYK W JAKIM ZAPISALES TEKST: ")
                t.type(b"abc.txt\r", b"DANE NA TEMAT PODANEGO JEZYKA NIE ISTNIEJA!")
                t.type(b"zupelnie inny\r", b"DANE NA TEMAT PODANEGO JEZYKA NIE ISTNIEJA!")
                t.type(b"abc\r", b"PODAJ KLUCZ: ")
                t.type(b"trzy\r", b"PODAJ KLUCZ: ")
                t.type(b"1\r", b"0.Wyjscie.")
                t.end_input()
                status, err = t.finish()
                self.assertEqual(status, 0)
                self.assertNotIn(b"cezar:", t.screen)
                self.assertIn(b"ZASZYFROWANY TEKST BRZMI: bca", t.screen)
                lines = err.decode().split("\n")
                # The files closest to the name typed, or every one when none is close.
                for line, hint in zip(lines, hints):
                    self.assertTrue(line.startswith(hint), line)
                # The end of input: a line end, so that the shell's prompt starts a line.
                self.assertEqual(lines[5:], ["", ""])

    def test_the_hints_name_a_languages_files_and_the_letters_left_unshifted(self):
        # The shipped languages: a name near a file's, a language's name and
        # its file with .txt each get the file for the terminal's encoding;
        # then the 26 letters of polski leave the diacritics as they were,
        # and the hint after the result says which file shifts them.
        t = Terminal("-d", "../dane")
        t.read_until(b"0.Wyjscie.")
        t.type(b"1\r", b"PODAJ TEKST: ")
        t.type("Zażółć gęślą jaźń\r".encode(), b"TEKST: ")
        for name in (b"Polski-utf8 ", b"polski.txt", b"pl"):
            t.type(name + b"\r", b"ISTNIEJA!")
        t.type(b"polski\r", b"KLUCZ: ")
        t.type(b"3\r", b"0.Wyjscie.")
        t.end_input()
        status, err = t.finish()
        self.assertEqual(status, 0)
        self.assertIn("BRZMI: Cdżółć jęśoą mdźń\r\n".encode(), t.screen)
        self.assertNotIn(b"cezar:", t.screen)
        lines = err.decode().split("\n")
        self.assertEqual(lines[0:5:2], ["cezar: czy chodzi o: polski-utf8?",
                                        "cezar: czy chodzi o: polski-utf8, polski?",
                                        "cezar: czy chodzi o: polski-utf8?"])
        self.assertEqual(lines[6], "cezar: polski nie przesuwa liter: ż, ó, ł, ć, ę, ś, ą, ź, ń "
                                   "(zostaja jak byly); przesuwa je polski-utf8")
        self.assertEqual(lines[7:], ["", ""])

    def test_a_refused_language_is_missing_and_the_hint_says_why(self):
        t = Terminal()
        t.read_until(b"0.Wyjscie.")
        t.type(b"1\r", b"PODAJ TEKST: ")
        t.type(b"abc\r", b"TEKST: ")
        t.type(b"powtorzona_duza\r", b"ISTNIEJA!")
        t.type(b"abc\r", b"KLUCZ: ")
        t.type(b"1\r", b"0.Wyjscie.")
        t.end_input()
        status, err = t.finish()
        self.assertEqual(status, 0)
        self.assertIn(b"BRZMI: bca\r\n", t.screen)
        self.assertEqual(err.decode().split("\n")[0],
                         "cezar: dane/powtorzona_duza.txt: wiersz 3: 'A' stoi juz w wierszu 1 jako wielka "
                         "litera; takiego szyfru nie da sie odwrocic")


class EditorLoading(unittest.TestCase):
    def test_the_line_editor_is_loaded_only_for_a_terminal(self):
        # Loading libedit (and the libraries it needs) cost every run half a
        # millisecond; only the menu at a terminal edits lines, which the
        # tests above show it still does. The dynamic linker says what it
        # loads (glibc's LD_DEBUG).
        runs = {
            "--version": (["--version"], b""),
            "a command on a pipe": (["szyfruj", "-d", "dane", "-j", "angielski", "-k", "3"], b"abc\n"),
            "the menu on a pipe": (["-d", "dane"], b"1\nabc\nangielski\n3\n0\n"),
        }
        for name, (args, data) in runs.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                env = dict(os.environ, LD_DEBUG="libs", LD_DEBUG_OUTPUT=os.path.join(tmp, "ld"))
                result = subprocess.run([CEZAR, *args], input=data, capture_output=True, env=env, timeout=CZEKAJ)
                self.assertEqual(result.returncode, 0, result.stderr)
                said = b"".join(open(os.path.join(tmp, f), "rb").read() for f in os.listdir(tmp))
                if b"libc.so" not in said:
                    self.skipTest("the dynamic linker says nothing of what it loads")
                self.assertNotIn(b"libedit", said)


def installed(name):
    """Whether the C library knows the locale (None: no locale set at all)."""
    if name is None:
        return True
    saved = locale.setlocale(locale.LC_CTYPE)
    try:
        locale.setlocale(locale.LC_CTYPE, name)
        return True
    except locale.Error:
        return False
    finally:
        locale.setlocale(locale.LC_CTYPE, saved)


class Locales(TerminalCase):
    """What is typed is what cezar reads, in every locale: line editing only
    where the editor carries every character of the locale's encoding, the
    terminal's own line mode elsewhere. The terminal sends UTF-8 in the C
    locale too (as most do), and ISO 8859-2 in pl_PL.ISO-8859-2."""

    # LC_ALL (None: unset, as under env -i), line editing, the terminal's encoding.
    LOCALES = [("C", False, "utf-8"),
               (None, False, "utf-8"),
               ("C.UTF-8", True, "utf-8"),
               ("pl_PL.UTF-8", True, "utf-8"),
               ("pl_PL.ISO-8859-2", True, "iso-8859-2")]
    # The Polish letters alone, in their order, so that a shift by 1 shows
    # each of them read whole: a dropped or split byte changes the result.
    LETTERS = "ąćęłńóśźż"

    def session(self, lc_all, editing, encoding, lines):
        """Each (text, key) encrypted in one session; the results."""
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, "polskie.txt"), "wb") as f:
                for letter in self.LETTERS:
                    f.write(("%s %s 1111\n" % (letter, letter.upper())).encode(encoding))
            t = Terminal("-d", folder, locale=lc_all, editing=editing)
            t.read_until(b"0.Wyjscie.")
            for text, key in lines:
                t.encrypt(text, b"polskie", key)
            t.end_input()
            status, err = t.finish()
        self.assertEqual(status, 0)
        self.assertEqual(err, b"\n")
        return re.findall(rb"ZASZYFROWANY TEKST BRZMI: (.*?)\r\n", t.screen, re.S)

    def test_every_character_typed_reaches_the_program(self):
        for lc_all, editing, encoding in self.LOCALES:
            with self.subTest(locale=lc_all):
                if not installed(lc_all):
                    self.skipTest("locale %s is not installed" % lc_all)
                single_byte = encoding != "utf-8"
                # Every character from 128 to 255 (C1 controls included), as
                # the terminal's encoding writes it; in the C locale, every
                # byte from 128 to 255, UTF-8 or not.
                high = bytes(range(0x80, 0x100)) if single_byte or not editing else \
                    "".join(map(chr, range(0x80, 0x100))).encode()
                lines = [("Zażółć\tgęślą jaźń".encode(encoding), b"1"), (high, b"0")]
                expected = ["Zaąśńę\tgłźlć jażó".encode(encoding), high]
                if not single_byte and editing:
                    # An invalid byte is shown and read as U+FFFD, each byte on its own.
                    lines.append((b"x\xffy\xc5\xbc\xc5", b"0"))
                    expected.append("x\ufffdyż\ufffd".encode())
                self.assertEqual(self.session(lc_all, editing, encoding, lines), expected)


class ReadErrors(TerminalCase):
    """A read error ends the menu as a failure, with its reason; the end of
    input still ends it with status 0."""

    def test_a_read_error_is_a_failure_and_the_end_of_input_is_not(self):
        with tempfile.TemporaryDirectory() as folder:
            for name, command, stdin, status, err in [
                    ("a folder", [CEZAR], folder, 1,
                     "cezar: standardowe wejscie: %s\n" % os.strerror(errno.EISDIR)),
                    ("closed", ["sh", "-c", 'exec "$0" <&-', CEZAR], None, 1,
                     "cezar: standardowe wejscie: %s\n" % os.strerror(errno.EBADF)),
                    ("empty", [CEZAR], os.devnull, 0, "")]:
                with self.subTest(stdin=name):
                    fd = os.open(stdin, os.O_RDONLY) if stdin is not None else None
                    try:
                        run = subprocess.run(command, stdin=fd, capture_output=True, timeout=CZEKAJ)
                    finally:
                        if fd is not None:
                            os.close(fd)
                    self.assertEqual((run.returncode, run.stdout, run.stderr.decode()), (status, MENU, err))

    def test_a_read_error_at_the_terminal_is_a_failure(self):
        for lc_all, editing in [("C.UTF-8", True), ("C", False)]:
            with self.subTest(locale=lc_all):
                t = Terminal(locale=lc_all, editing=editing, background=True)
                t.read_until(b"0.Wyjscie.")
                status, err = t.finish()
                self.assertEqual(status, 1)
                self.assertIn(b"\ncezar: standardowe wejscie: %s\n" % os.strerror(errno.EIO).encode(), err)


class CommandLineAtTerminal(unittest.TestCase):
    def run_at_terminal(self, args, text, lc_all="C.UTF-8"):
        """cezar with standard output and standard error on one terminal,
        standard input from a pipe; what the terminal shows."""
        master, slave = pty.openpty()
        attrs = termios.tcgetattr(slave)
        attrs[1] &= ~termios.OPOST  # the screen as written, without CR before LF
        termios.tcsetattr(slave, termios.TCSANOW, attrs)
        env = {k: v for k, v in os.environ.items()
               if not (k.startswith("LC_") or k in ("LANG", "LANGUAGE", "CEZAR_DANE"))}
        env["LC_ALL"] = lc_all
        proc = subprocess.Popen([CEZAR, *args], stdin=subprocess.PIPE, stdout=slave, stderr=slave, env=env)
        os.close(slave)
        proc.stdin.write(text)
        proc.stdin.close()
        screen = b""
        while True:
            try:
                piece = os.read(master, 65536)
            except OSError:  # the terminal is gone with the program
                break
            if not piece:
                break
            screen += piece
        os.close(master)
        self.assertEqual(proc.wait(CZEKAJ), 0)
        return screen

    def test_a_languages_name_says_its_file_and_a_smaller_file_the_letters_it_leaves(self):
        text = "Zażółć gęślą jaźń\n".encode()
        for args, lc_all, screen in [
                (["-j", "pl"], "C.UTF-8", "cezar: polski: alfabet polski-utf8\nAcbrńę jhvnć łcąp\n"),
                # A language's name is the same file in every locale.
                (["-j", "Polski"], "C", "cezar: polski: alfabet polski-utf8\nAcbrńę jhvnć łcąp\n"),
                (["-j", "polski"], "C.UTF-8", "Cdżółć jęśoą mdźń\ncezar: polski nie przesuwa liter: "
                 "ż, ó, ł, ć, ę, ś, ą, ź, ń (zostaja jak byly); przesuwa je polski-utf8\n"),
                # The C locale's file is that one: nothing to say.
                (["-j", "polski"], "C", "Cdżółć jęśoą mdźń\n"),
                (["-j", "polski-utf8"], "C.UTF-8", "Acbrńę jhvnć łcąp\n"),
                # A language of one file: the name chose nothing.
                (["-j", "en"], "C.UTF-8", "Cdżółć jęśoą mdźń\n")]:
            with self.subTest(args=args, locale=lc_all):
                self.assertEqual(self.run_at_terminal(["szyfruj", "-d", "../dane", *args, "-k", "3"], text, lc_all),
                                 screen.encode())


class ListAtTerminal(unittest.TestCase):
    def test_every_candidate_fits_the_width_of_the_terminal(self):
        # kryptoanaliza -w cuts each decryption's text to the terminal's
        # columns (to 60 characters when standard output is no terminal): at
        # 50 and at 120 columns no line wraps, and the wider shows more.
        text = "Spotkajmy się o północy pod starym dębem i nie spóźnij się, proszę bardzo. " * 3
        lines = {}
        for columns in (50, 120):
            master, slave = pty.openpty()
            fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, columns, 0, 0))
            attrs = termios.tcgetattr(slave)
            attrs[1] &= ~termios.OPOST  # the screen as written, without CR before LF
            termios.tcsetattr(slave, termios.TCSANOW, attrs)
            proc = subprocess.Popen([CEZAR, "kryptoanaliza", "-d", "dane/dwa", "-j", "polski-utf8", "-w"],
                                    stdin=subprocess.PIPE, stdout=slave, stderr=subprocess.PIPE)
            os.close(slave)
            proc.stdin.write(text.encode())
            proc.stdin.close()
            screen = b""
            while True:
                try:
                    piece = os.read(master, 65536)
                except OSError:  # EIO: the program has ended and closed it
                    break
                if not piece:
                    break
                screen += piece
            os.close(master)
            self.assertEqual(proc.wait(CZEKAJ), 0)
            proc.stderr.close()
            lines[columns] = screen.decode().splitlines()
            # A decryption for each of the 35 keys, and its readings under it.
            self.assertEqual(len(lines[columns]), 70)
            self.assertTrue(all(len(line) < columns for line in lines[columns]), lines[columns])
        self.assertTrue(lines[120][0].startswith(lines[50][0].rstrip()), (lines[50][0], lines[120][0]))
        self.assertGreater(len(lines[120][0]), 100)
        self.assertGreater(len(lines[50][0]), 40)


@unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full")
class FullDisk(unittest.TestCase):
    def run_full(self, args, data):
        with open("/dev/full", "wb") as full:
            return subprocess.run([CEZAR, *args], input=data, stdout=full, stderr=subprocess.PIPE, timeout=30)

    def test_a_lost_write_is_a_failure_in_every_mode(self):
        # A long text is written past stdio's buffer, and its write fails
        # there rather than at the flush; the reason is the same.
        long_text = b"abc " * 300000
        for args, data in [([], b"1\nabc\nabc\n1\n0\n"),
                           ([], b"1\n" + long_text + b"\nabc\n1\n0\n"),
                           ([], b""),
                           (["szyfruj", "-j", "abc", "-k", "1"], b"abc\n"),
                           (["szyfruj", "-j", "abc", "-k", "1"], long_text),
                           (["kryptoanaliza", "-j", "angielski"], b"the text\n"),
                           (["jezyki"], b""),
                           (["--help"], b"")]:
            with self.subTest(args=args, size=len(data)):
                run = self.run_full(args, data)
                self.assertEqual(run.returncode, 1)
                reason = os.strerror(errno.ENOSPC).encode()
                self.assertRegex(run.stderr, rb"(^|\n)cezar: blad zapisu na standardowe wyjscie: " + reason + rb"\n$")

    def test_a_job_whose_words_are_lost_on_standard_error_fails(self):
        # kryptoanaliza's key is on standard error; nothing can say it was
        # lost, the status must.
        for args, status in [(["kryptoanaliza", "-j", "angielski"], 1),
                             (["kryptoanaliza", "-j", "angielski", "-t"], 1),
                             (["szyfruj", "-j", "angielski", "-k", "1"], 0)]:
            with self.subTest(args=args):
                with open("/dev/full", "wb") as full:
                    run = subprocess.run([CEZAR, *args], input=b"Wkh txlfn eurzq ira\n", stdout=subprocess.PIPE,
                                         stderr=full, timeout=30)
                self.assertEqual(run.returncode, status)


if __name__ == "__main__":
    CEZAR = os.path.abspath(sys.argv.pop(1))
    if "--bez-katalogow" in sys.argv:
        sys.argv.remove("--bez-katalogow")
        KATALOGI = False
    unittest.main(verbosity=2)
