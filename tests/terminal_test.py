#!/usr/bin/env python3
"""The menu at a real terminal (a pseudo-terminal from Python's pty): line
editing, a line longer than the terminal's 4095-byte limit, hints on standard
error and a line end at the end of input; and a full disk on standard output,
in both modes. Usage: terminal_test.py CEZAR (run in tests/, beside dane/)."""

import os
import pty
import select
import subprocess
import sys
import termios
import time
import unittest

CEZAR = None
URUCHOMIONE = []  # the programs started, for tearDown
LEWO = b"\x1b[D"


class Terminal:
    """cezar with its standard input and output on a pseudo-terminal and its
    standard error on a pipe."""

    def __init__(self, *args):
        self.master, slave = pty.openpty()
        env = dict(os.environ, LANG="C.UTF-8", TERM="xterm")
        env.pop("CEZAR_DANE", None)
        self.proc = subprocess.Popen([CEZAR, *args], stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                                     env=env, close_fds=True)
        os.close(slave)
        URUCHOMIONE.append(self.proc)
        self.screen = b""
        self.seen = 0  # what read_until has already waited past

    def read_until(self, text, timeout=10):
        """Waits until `text` appears after what was waited for last."""
        end = time.time() + timeout
        while text not in self.screen[self.seen:]:
            left = end - time.time()
            if left <= 0 or not select.select([self.master], [], [], left)[0]:
                raise AssertionError("%r not shown; the screen: %r" % (text, self.screen[-500:]))
            try:
                self.screen += os.read(self.master, 65536)
            except OSError:
                raise AssertionError("%r not shown before the end; the screen: %r" % (text, self.screen[-500:]))
        self.seen += self.screen[self.seen:].index(text) + len(text)

    def type(self, data, prompt=None):
        # In pieces, as a person or a paste delivers them.
        for i in range(0, len(data), 512):
            os.write(self.master, data[i:i + 512])
        if prompt is not None:
            self.read_until(prompt)

    def end_input(self, timeout=10):
        """Ctrl-D once the line editor reads: typed while the terminal is
        still in its own line mode, the driver would take it, not cezar."""
        end = time.time() + timeout
        while termios.tcgetattr(self.master)[3] & termios.ICANON:
            if time.time() > end:
                raise AssertionError("the line editor never took the terminal")
            time.sleep(0.01)
        os.write(self.master, b"\x04")

    def encrypt(self, text, language=b"abc", key=b"1"):
        """Choice 1 at the menu, through to the menu again."""
        self.type(b"1\r", b"PODAJ TEKST: ")
        self.type(text + b"\r", b"TEKST: ")
        self.type(language + b"\r", b"KLUCZ: ")
        self.type(key + b"\r", b"0.Wyjscie.")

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
            status = self.proc.wait(10)
        finally:
            if self.proc.poll() is None:
                self.proc.kill()
                self.proc.wait()
            err = self.proc.stderr.read()
            self.proc.stderr.close()
            os.close(self.master)
        return status, err


class MenuAtTerminal(unittest.TestCase):
    def tearDown(self):
        # A failed wait leaves the program running: it is killed here.
        while URUCHOMIONE:
            proc = URUCHOMIONE.pop()
            if proc.poll() is None:
                proc.kill()
                proc.wait()
            proc.stderr.close()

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
        t = Terminal()
        t.read_until(b"0.Wyjscie.")
        t.type(b"1\r", b"PODAJ TEKST: ")
        t.type(b"abc\r", b"TEKST: ")
        t.type(b"abc.txt\r", b"ISTNIEJA!")
        t.type(b"abc\r", b"KLUCZ: ")
        t.type(b"trzy\r", b"KLUCZ: ")
        t.type(b"1\r", b"0.Wyjscie.")
        t.end_input()
        status, err = t.finish()
        self.assertEqual(status, 0)
        self.assertNotIn(b"cezar:", t.screen)
        lines = err.decode().split("\n")
        self.assertTrue(lines[0].startswith("cezar: dostepne jezyki: abc, abc_crlf, angielski,"), lines[0])
        self.assertIn("bez .txt", lines[1])
        self.assertTrue(lines[2].startswith("cezar: klucz to liczba calkowita"), lines[2])
        # The end of input: a line end, so that the shell's prompt starts a line.
        self.assertEqual(lines[3:], ["", ""])


@unittest.skipUnless(os.path.exists("/dev/full"), "needs /dev/full")
class FullDisk(unittest.TestCase):
    def run_full(self, args, data):
        with open("/dev/full", "wb") as full:
            return subprocess.run([CEZAR, *args], input=data, stdout=full, stderr=subprocess.PIPE, timeout=30)

    def test_a_lost_write_is_a_failure_in_every_mode(self):
        for args, data in [([], b"1\nabc\nabc\n1\n0\n"),
                           ([], b""),
                           (["szyfruj", "-j", "abc", "-k", "1"], b"abc\n"),
                           (["kryptoanaliza", "-j", "angielski"], b"the text\n"),
                           (["jezyki"], b""),
                           (["--help"], b"")]:
            with self.subTest(args=args):
                run = self.run_full(args, data)
                self.assertEqual(run.returncode, 1)
                self.assertRegex(run.stderr, rb"(^|\n)cezar: blad zapisu na standardowe wyjscie: .+\n$")


if __name__ == "__main__":
    CEZAR = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
