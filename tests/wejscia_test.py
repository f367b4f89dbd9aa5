#!/usr/bin/env python3
"""The command line's inputs as the file system gives them: more files than
descriptors, pipes and FIFOs longer than what kryptoanaliza keeps in memory,
files whose size says 0, files that vanish after the check, a temporary
folder that cannot be used; and running out of memory. English prose from the
project's dane/, whose models find the key.
Usage: wejscia_test.py CEZAR [--sanitizers] [--zwarty MAKER] (--sanitizers:
the build reserves address space of its own, so limits on it say nothing;
MAKER makes a model's compact form, for a model replaced while it is used)."""

import fcntl
import os
import random
import resource
import subprocess
import sys
import tempfile
import threading
import time
import unittest

CEZAR = None
SANITIZERS = False
ZWARTY = None
DANE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "dane")
MIB = 1 << 20
KEY = 5

WORDS = ("the of and to in that it was he for on are with as his they be at one have this from or had "
         "by word but what some we can out other were all there when up use your how said an each she "
         "which do their time if will way about many then them write would like so these her long make "
         "thing see him two has look more day could go come did number sound no most people my over "
         "know water than call first who may down side been now find any new work part take get place "
         "made live where after back little only round man year came show every good me give our under").split()


def prose(rng, size):
    """About `size` bytes of English words, sentences and line ends."""
    out, n = [], 0
    while n < size:
        sentence = " ".join(rng.choice(WORDS) for _ in range(rng.randint(4, 14)))
        sentence = sentence[0].upper() + sentence[1:] + rng.choice([". ", ".\n", ", ", "?\n"])
        out.append(sentence)
        n += len(sentence)
    return "".join(out).encode()[:size]


def shift(data, key):
    """The plain Latin alphabet of angielski, shifted."""
    lower = bytes(range(97, 123))
    upper = bytes(range(65, 91))
    k = key % 26
    table = bytes.maketrans(lower + upper, lower[k:] + lower[:k] + upper[k:] + upper[:k])
    return data.translate(table)


def run(args, **kw):
    if "input" not in kw:
        kw.setdefault("stdin", subprocess.DEVNULL)
    kw.setdefault("timeout", 120)
    return subprocess.run([CEZAR, *args], stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)


def few_descriptors():
    """Far fewer descriptors than the tests give files."""
    resource.setrlimit(resource.RLIMIT_NOFILE, (16, 16))


def feed(path, data, pieces=None):
    """Writes data into the FIFO at path from a thread: at once, or in
    writes of the sizes `pieces` draws, so that reads end where they fall."""
    def write():
        with open(path, "wb", buffering=0) as fifo:
            rest = memoryview(data)
            while rest:
                n = len(rest) if pieces is None else pieces()
                fifo.write(rest[:n])
                rest = rest[n:]
    thread = threading.Thread(target=write, daemon=True)
    thread.start()
    return thread


class Folder(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        self.rng = random.Random(20261223)

    def tearDown(self):
        self.folder.cleanup()

    def file(self, name, data):
        path = os.path.join(self.root, name)
        with open(path, "wb") as f:
            f.write(data)
        return path


class ManyFiles(Folder):
    def test_more_files_than_descriptors_are_read_like_cat(self):
        # Each input is open during its turn alone, so that 400 files pass
        # under a limit of 16 descriptors; some are empty, one is longer than
        # a read block.
        sizes = [self.rng.choice([0, 1, 40, 300]) for _ in range(400)]
        sizes[200] = 600_000
        plain = [prose(self.rng, n) for n in sizes]
        plainfiles = [self.file(f"p{i}", p) for i, p in enumerate(plain)]
        cipherfiles = [self.file(f"c{i}", shift(p, KEY)) for i, p in enumerate(plain)]
        everything = b"".join(plain)

        for args, files, out, err in [
                (["szyfruj", "-j", "angielski", "-k", str(KEY)], plainfiles, shift(everything, KEY), b""),
                (["kryptoanaliza", "-j", "angielski"], cipherfiles, everything, b"klucz: 5 ("),
                (["kryptoanaliza"], cipherfiles, everything, b"jezyk: angielski (pewnosc ")]:
            with self.subTest(args=args):
                result = run([*args, "-d", DANE, *files], preexec_fn=few_descriptors)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stdout == out, "the output differs from the inputs joined")
                self.assertTrue(result.stderr.startswith(err), result.stderr)

    def test_the_sample_takes_pieces_from_every_file(self):
        # A long first file without a letter, then 2000 files of 32 bytes of
        # the ciphertext: only pieces from the later files can find the key,
        # and each piece opens several of them, one at a time.
        digits = b"".join(b"%d " % self.rng.randint(0, 99999) for _ in range(12000))
        plain = [prose(self.rng, 32) for _ in range(2000)]
        files = [self.file("cyfry", digits)] + [self.file(f"c{i}", shift(p, KEY)) for i, p in enumerate(plain)]
        result = run(["kryptoanaliza", "-d", DANE, "-j", "angielski", *files], preexec_fn=few_descriptors)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stderr.startswith(b"klucz: 5 ("), result.stderr)
        self.assertTrue(result.stdout == digits + b"".join(plain))


class LongPipes(Folder):
    def test_inputs_longer_than_the_memory_kept_come_back_whole(self):
        # Pipes and FIFOs are spooled past their first MiB; standard input
        # that is a file is read again from where it stood. Each input is
        # (kind, plaintext): "pipe" and "file@N" (a file from offset N) are
        # standard input, "again" is a second "-" that finds it at its end,
        # as cat does.
        big = [prose(self.rng, n) for n in (3 * MIB, 1536 * 1024, 700_000, 5)]
        cases = {
            "a pipe": [("pipe", big[0])],
            "a file on standard input": [("file@0", big[0])],
            "a file on standard input, from its middle": [("file@1000", big[1])],
            "a file on standard input, named twice": [("file@1000", big[1]), ("again", b"")],
            "a pipe between files": [("file", big[2]), ("pipe", big[1]), ("file", big[3])],
            "FIFOs, a pipe and files": [("fifo", big[1]), ("file", big[2]), ("pipe", big[1]),
                                        ("fifo", big[2]), ("again", b""), ("fifo", big[3])],
            "a FIFO written in odd pieces": [("fifo in pieces", big[1])],
        }
        for name, inputs in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmpdir:
                args, threads, expected = [], [], b""
                stdin = {"stdin": subprocess.DEVNULL}
                for i, (kind, plain) in enumerate(inputs):
                    cipher = shift(plain, KEY)
                    if kind == "pipe":
                        args.append("-")
                        stdin = {"input": cipher}
                    elif kind.startswith("file@"):
                        args.append("-")
                        start = int(kind[5:])
                        stdin = {"stdin": open(self.file(f"wejscie{i}", cipher), "rb")}
                        stdin["stdin"].seek(start)
                        plain = plain[start:]
                    elif kind == "again":
                        args.append("-")
                    elif kind.startswith("fifo"):
                        args.append(os.path.join(self.root, f"fifo{len(os.listdir(self.root))}"))
                        os.mkfifo(args[-1])
                        pieces = (lambda: self.rng.randint(1, 70_000)) if kind == "fifo in pieces" else None
                        threads.append(feed(args[-1], cipher, pieces))
                    else:
                        args.append(self.file(f"plik{i}", cipher))
                    expected += plain
                result = run(["kryptoanaliza", "-d", DANE, "-j", "angielski", *args],
                             env=dict(os.environ, TMPDIR=tmpdir), **stdin)
                if "stdin" in stdin and stdin["stdin"] is not subprocess.DEVNULL:
                    stdin["stdin"].close()
                for thread in threads:
                    thread.join(timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stderr.startswith(b"klucz: 5 ("), result.stderr)
                self.assertEqual(len(result.stdout), len(expected))
                self.assertTrue(result.stdout == expected, "the output differs from the inputs joined")
                # The spool has no name: nothing is left behind.
                self.assertEqual(os.listdir(tmpdir), [])

    def test_a_closed_standard_output_is_not_taken_for_the_spool(self):
        # Its number is free when cezar starts; the spool of a long pipe must
        # not take it, or the output would go into the spool with status 0.
        data = shift(prose(self.rng, 2 * MIB), KEY)
        result = run(["kryptoanaliza", "-d", DANE, "-j", "angielski"], input=data,
                     preexec_fn=lambda: os.close(1))
        self.assertEqual(result.returncode, 1, result.stderr)
        self.assertTrue(result.stderr.endswith(b"\ncezar: blad zapisu na standardowe wyjscie: Bad file descriptor\n"),
                        result.stderr)

    @unittest.skipUnless(hasattr(fcntl, "F_GETPIPE_SZ"), "a pipe's buffer has no size to ask for here")
    def test_pipes_that_a_stream_fills_get_a_larger_buffer(self):
        # A long stream crosses a larger pipe in fewer turns between the
        # programs; a short one leaves its pipes as they were, since the
        # system counts a user's pipe buffers against a limit. The pipes
        # outlive cezar here, so their sizes can be asked after. A pipe
        # holds 64 KiB unless it was made larger: the input is written whole
        # before cezar starts, and the output fits too.
        for size, expected in ((4096, 64 * 1024), (64 * 1024, MIB)):
            with self.subTest(size=size):
                data = shift(prose(self.rng, size), KEY)
                into, feeder = os.pipe()
                out_reader, out = os.pipe()
                try:
                    self.assertEqual(fcntl.fcntl(into, fcntl.F_GETPIPE_SZ), 64 * 1024)
                    os.write(feeder, data)
                    os.close(feeder)
                    feeder = None
                    result = subprocess.run([CEZAR, "szyfruj", "-d", DANE, "-j", "angielski", "-k", "21"],
                                            stdin=into, stdout=out, stderr=subprocess.PIPE, timeout=120)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(os.read(out_reader, 2 * len(data)), shift(data, 21))
                    self.assertEqual(fcntl.fcntl(into, fcntl.F_GETPIPE_SZ), expected)
                    self.assertEqual(fcntl.fcntl(out, fcntl.F_GETPIPE_SZ), expected)
                finally:
                    for d in (into, feeder, out_reader, out):
                        if d is not None:
                            os.close(d)
        # The menu reads its input as it goes: a line that fills the pipe.
        ending = b"\nangielski\n3\n0\n"
        line = shift(prose(self.rng, 64 * 1024), KEY).replace(b"\n", b" ")[:64 * 1024 - 2 - len(ending)]
        into, feeder = os.pipe()
        try:
            os.write(feeder, b"1\n" + line + ending)
            os.close(feeder)
            feeder = None
            result = subprocess.run([CEZAR, "-d", DANE], stdin=into, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, timeout=120)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertIn(shift(line, 3), result.stdout)
            self.assertEqual(fcntl.fcntl(into, fcntl.F_GETPIPE_SZ), MIB)
        finally:
            for d in (into, feeder):
                if d is not None:
                    os.close(d)

    def test_a_temporary_folder_that_cannot_be_used_fails_before_any_output(self):
        missing = os.path.join(self.root, "nie ma")
        tab = os.path.join(self.root, "z\ttabulatorem")
        long_text = shift(prose(self.rng, 2 * MIB), KEY)
        short_text = shift(prose(self.rng, 2000), KEY)
        cannot = "cezar: nie mozna utworzyc pliku tymczasowego w"
        cases = [(missing, long_text, 1, f"{cannot} {missing} (z TMPDIR): No such file or directory\n"),
                 (tab, long_text, 1, f"{cannot} {self.root}/z\\ttabulatorem (z TMPDIR): No such file or directory\n")]
        # A folder that is there, of a file system that takes no files.
        if os.path.isdir("/proc/self"):
            cases.append(("/proc", long_text, 1, f"{cannot} /proc (z TMPDIR): nie da sie w nim tworzyc plikow\n"))
        for tmpdir, data, status, err in cases + [
                # A text shorter than the memory kept needs no file.
                (missing, short_text, 0, "klucz: 5 (")]:
            with self.subTest(tmpdir=tmpdir, size=len(data)):
                result = run(["kryptoanaliza", "-d", DANE, "-j", "angielski"], input=data,
                             env=dict(os.environ, TMPDIR=tmpdir))
                self.assertEqual(result.returncode, status, result.stderr)
                if status:
                    self.assertEqual(result.stderr.decode(), err)
                    self.assertEqual(result.stdout, b"")
                else:
                    self.assertTrue(result.stderr.decode().startswith(err), result.stderr)
                    self.assertEqual(result.stdout, shift(data, -KEY))


class Lines(Folder):
    def test_each_line_of_a_stream_is_broken_on_its_own(self):
        # -l reads the inputs as cat joins them: a line may begin in one
        # file and end in the next, and a line of 3 MiB goes to the spool
        # and back in blocks. Each line has its own key.
        keys = [3, 11, 20, 7]
        lines = [prose(self.rng, n).replace(b"\n", b" ") + b"\n" for n in (300, 3 * MIB, 200, 250)]
        cipher = b"".join(shift(line, k) for line, k in zip(lines, keys))
        cut = len(lines[0]) // 2
        first = self.file("a", cipher[:cut])
        result = run(["kryptoanaliza", "-d", DANE, "-j", "angielski", "-l", first, "-"], input=cipher[cut:])
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(result.stdout == b"".join(lines), "the lines differ from the plaintext")
        want = [b"wiersz %d: klucz %d (" % (n + 1, k) for n, k in enumerate(keys)]
        self.assertEqual([line[:len(w)] for line, w in zip(result.stderr.splitlines(), want)], want)
        self.assertEqual(len(result.stderr.splitlines()), len(keys), result.stderr)


    def test_a_long_line_is_judged_by_pieces_from_all_of_it(self):
        # 5 KB of Polish, then 20 KB of English, on one line: judged as a
        # whole input is, by pieces spread over it, the line is English.
        polish = ("ale jak nie tak to jest byl mam ona oni jego jej ich sie czy juz tylko jeszcze bardzo przez "
                  "przed kiedy gdzie dlaczego wiec nawet teraz potem zawsze nigdy dom kot pies woda ogien ziemia "
                  "czlowiek ludzie dzien noc miasto wies droga rzeka las gora morze niebo slonce gwiazda").split()
        head = " ".join(self.rng.choice(polish) for _ in range(900)).encode()[:5000]
        line = head + b" " + prose(self.rng, 20000).replace(b"\n", b" ") + b"\n"
        cipher = shift(line, 7)
        whole = run(["kryptoanaliza", "-d", DANE], input=cipher)
        self.assertTrue(whole.stderr.startswith(b"jezyk: angielski (pewnosc "), whole.stderr)
        result = run(["kryptoanaliza", "-d", DANE, "-l"], input=cipher)
        self.assertTrue(result.stderr.startswith(b"wiersz 1: jezyk angielski (pewnosc "), result.stderr)
        self.assertIn(b", klucz 7 (", result.stderr)
        self.assertEqual(result.stdout, line)

    def test_a_line_piped_in_as_it_comes_is_written_at_once(self):
        # Written in blocks to a pipe, but flushed whenever the input would
        # make cezar wait: tail -f | cezar kryptoanaliza -l shows each line.
        proc = subprocess.Popen([CEZAR, "kryptoanaliza", "-d", DANE, "-j", "angielski", "-l"],
                                stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        try:
            for n in range(3):
                line = prose(self.rng, 120).replace(b"\n", b" ") + b"\n"
                proc.stdin.write(shift(line, KEY + n))
                proc.stdin.flush()
                got = b""
                ready = threading.Event()

                def read():
                    nonlocal got
                    got = proc.stdout.readline()
                    ready.set()
                threading.Thread(target=read, daemon=True).start()
                self.assertTrue(ready.wait(60), f"line {n + 1} not written while the input stays open")
                self.assertEqual(got, line)
        finally:
            proc.stdin.close()
            proc.wait(60)

    def test_keys_and_lines_in_one_file_keep_their_order(self):
        # With standard error where standard output is (2>&1), each line's
        # key comes before the line, as written to a terminal.
        lines = [prose(self.rng, 150).replace(b"\n", b" ") + b"\n" for _ in range(40)]
        cipher = b"".join(shift(line, KEY + i) for i, line in enumerate(lines))
        out = os.path.join(self.root, "razem.txt")
        with open(out, "wb") as f:
            result = subprocess.run([CEZAR, "kryptoanaliza", "-d", DANE, "-j", "angielski", "-l"], input=cipher,
                                    stdout=f, stderr=subprocess.STDOUT, timeout=120)
        self.assertEqual(result.returncode, 0)
        got = open(out, "rb").read().splitlines(keepends=True)
        self.assertEqual(got[1::2], lines)
        self.assertEqual([k[:len(b"wiersz %d: klucz %d (" % (i + 1, (KEY + i) % 26))] for i, k in enumerate(got[0::2])],
                         [b"wiersz %d: klucz %d (" % (i + 1, (KEY + i) % 26) for i in range(40)])

    def test_lines_written_before_the_spool_fails_stay_before_its_message(self):
        # A line longer than the memory kept needs the spool's file; when
        # none can be made, the lines before it are written, with their
        # keys, and the message comes after them (2>&1 keeps the order).
        lines = [prose(self.rng, 150).replace(b"\n", b" ") + b"\n" for _ in range(3)]
        long_line = prose(self.rng, 2 * MIB).replace(b"\n", b" ")
        cipher = b"".join(shift(line, KEY) for line in lines) + shift(long_line, KEY)
        missing = os.path.join(self.root, "nie ma")
        out = os.path.join(self.root, "razem.txt")
        with open(out, "wb") as f:
            result = subprocess.run([CEZAR, "kryptoanaliza", "-d", DANE, "-j", "angielski", "-l"], input=cipher,
                                    stdout=f, stderr=subprocess.STDOUT, timeout=120,
                                    env=dict(os.environ, TMPDIR=missing))
        self.assertEqual(result.returncode, 1)
        got = open(out, "rb").read().splitlines(keepends=True)
        self.assertEqual(got[1:6:2], lines)
        self.assertEqual(got[6:], [f"cezar: nie mozna utworzyc pliku tymczasowego w {missing} (z TMPDIR): "
                                   "No such file or directory\n".encode()])

    def test_lines_read_before_an_input_fails_are_written_on_every_thread_count(self):
        # The lines read before a read or the spool fails are written, with
        # their keys, before the message, as one thread writes them: with
        # every language tried, the workers are still at them when it fails.
        lines = b"".join(shift(prose(self.rng, 60).replace(b"\n", b" "), i) + b"\n" for i in range(12))
        path = os.path.join(self.root, "wiersze.txt")
        with open(path, "wb") as f:
            f.write(lines)
        missing = os.path.join(self.root, "nie ma")
        cases = [("spool", [], lines + prose(self.rng, 2 * MIB).replace(b"\n", b" "), dict(TMPDIR=missing)),
                 ("read", [path, "/proc/self/mem"], b"", {})]
        for name, files, data, env in cases:
            outputs = set()
            for threads in ["1", "2", "8"]:
                with self.subTest(name, threads=threads):
                    out = os.path.join(self.root, "razem.txt")
                    with open(out, "wb") as f:
                        result = subprocess.run([CEZAR, "kryptoanaliza", "-d", DANE, "-l", "-T", threads, *files],
                                                input=data, stdout=f, stderr=subprocess.STDOUT, timeout=120,
                                                env=dict(os.environ, **env))
                    got = open(out, "rb").read()
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(got.count(b"\nwiersz ") + got.startswith(b"wiersz "), 12)
                    self.assertEqual(got.count(b"cezar: "), 1)
                    outputs.add(got)
            self.assertEqual(len(outputs), 1, name)


    def test_lines_broken_on_several_threads_come_out_as_on_one(self):
        # Lines of several languages, with lines nothing fits, empty ones,
        # bytes that are no UTF-8, CR LF, a line spooled past a MiB and a
        # last line without its end: every language tried, as without -j.
        polish = "Zażółć gęślą jaźń, pchnąć w tę łódź jeża lub ośm skrzyń fig".encode()
        russian = "Съешь же ещё этих мягких французских булок да выпей чаю".encode()
        parts = []
        for i in range(40):
            parts.append(shift(prose(self.rng, self.rng.randint(20, 120)).replace(b"\n", b" "), i) + b"\n")
            if i % 5 == 0:
                parts.append(bytes(self.rng.choice(b"qxzjkvwy") for _ in range(30)) + b"\n")
            if i % 7 == 0:
                parts += [b"\n", b"\xff\xfe caf\xe9 \xc5\n", polish + b"\r\n", russian + b"\n", b"12 34 -- !!\n"]
        parts.append(shift(prose(self.rng, MIB + 4096).replace(b"\n", b" "), 3) + b"\n")
        parts.append(shift(b"and the last line ends without its end", 9))
        data = b"".join(parts)
        one = run(["kryptoanaliza", "-d", DANE, "-l", "-T", "1"], input=data, timeout=600)
        self.assertEqual(one.returncode, 3, one.stderr)
        self.assertIn(b"; nic nie pasuje\n", one.stderr)
        self.assertEqual(len(one.stdout), len(data))
        for threads in ("2", "5"):
            many = run(["kryptoanaliza", "-d", DANE, "-l", "--threads", threads], input=data, timeout=600)
            self.assertEqual((many.returncode, many.stderr), (one.returncode, one.stderr), threads)
            self.assertEqual(many.stdout, one.stdout, threads)
        # Keys and lines in one file keep their order on several threads too.
        together = []
        for threads in ("1", "4"):
            out = os.path.join(self.root, f"razem{threads}.txt")
            with open(out, "wb") as f:
                subprocess.run([CEZAR, "kryptoanaliza", "-d", DANE, "-l", "-T", threads], input=data[:20000],
                               stdout=f, stderr=subprocess.STDOUT, timeout=600)
            together.append(open(out, "rb").read())
        self.assertEqual(together[1], together[0])


class ModelReplaced(Folder):
    @unittest.skipUnless(os.path.isdir("/proc/self/fd"), "needs /proc")
    def test_a_model_that_cannot_be_read_again_is_named(self):
        # The compact model's tables are read when a score needs them: when
        # by then its file was written over and its text too, the search
        # says so once instead of silently knowing nothing; with -l on
        # several threads, once, before the key of the first line.
        if ZWARTY is None:
            self.skipTest("no compact model maker given")
        for options in ([], ["-l", "-T", "4"]):
            with self.subTest(options=options):
                self.replaced(options)

    def replaced(self, options):
        dane = os.path.join(self.root, "dane" + "".join(options))
        os.mkdir(dane)
        for nazwa in ("angielski.txt", "angielski.ngramy"):
            with open(os.path.join(DANE, nazwa), "rb") as z, open(os.path.join(dane, nazwa), "wb") as d:
                d.write(z.read())
        tekst, zwarty = os.path.join(dane, "angielski.ngramy"), os.path.join(dane, "angielski.ngramyb")
        subprocess.run([ZWARTY, tekst, zwarty], check=True, timeout=60)
        proc = subprocess.Popen([CEZAR, "kryptoanaliza", "-d", dane, "-j", "angielski", *options], stdin=subprocess.PIPE,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        try:
            # The first part is read, and the file kept open, before the input.
            fd = f"/proc/{proc.pid}/fd"
            for _ in range(600):
                if any(os.path.realpath(os.path.join(fd, n)) == os.path.realpath(zwarty) for n in os.listdir(fd)):
                    break
                time.sleep(0.05)
            else:
                self.fail("the compact model was never opened")
            for sciezka in (zwarty, tekst):
                with open(sciezka, "r+b") as f:
                    f.write(b" " * os.path.getsize(sciezka))
            out, err = proc.communicate(shift(prose(self.rng, 2000), KEY), timeout=120)
        finally:
            if proc.poll() is None:
                proc.kill()
                proc.wait()
        wiersze = [w for w in err.decode().splitlines() if "tablic modelu nie dalo sie doczytac" in w]
        self.assertEqual(wiersze, [f"cezar: {tekst}: tablic modelu nie dalo sie doczytac (plik zmienil sie albo nie "
                                   "da sie go przeczytac, a jego tekstu tez nie): model nie rozroznial kluczy"], err)
        if options:
            self.assertTrue(err.startswith(b"cezar: "), err)
            self.assertGreater(err.count(b"\nwiersz "), 3, err)


class ZeroSize(Folder):
    @unittest.skipUnless(os.path.exists("/proc/self/environ"), "needs /proc")
    def test_a_file_whose_size_says_0_is_read_as_a_pipe(self):
        # The program's own environment, from a file of size 0.
        plain = b"The quick brown fox jumps over the lazy dog and then the dog sleeps under the old tree"
        after = prose(self.rng, 3000)
        environ = b"X=" + shift(plain, KEY) + b"\0"
        for files, expected in [(["/proc/self/environ"], environ),
                                (["/proc/self/environ", self.file("potem", shift(after, KEY))],
                                 environ + shift(after, KEY))]:
            with self.subTest(files=files):
                result = subprocess.run(["env", "-i", b"X=" + shift(plain, KEY), CEZAR, "kryptoanaliza",
                                         "-d", DANE, "-j", "angielski", *files],
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=60)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertTrue(result.stderr.startswith(b"klucz: 5 ("), result.stderr)
                self.assertEqual(result.stdout, shift(expected, -KEY))

    @unittest.skipUnless(os.path.exists("/proc/self/environ"), "needs /proc")
    def test_what_such_a_file_gave_is_kept_for_the_output(self):
        # Another program's environment, which is gone once that program
        # ends: it ends after the first reading (a long write into the FIFO
        # that follows is read then), before the output is written.
        plain = b"The quick brown fox jumps over the lazy dog and then the dog sleeps under the old tree"
        text = prose(self.rng, 4 * MIB)
        other = subprocess.Popen(["env", "-i", b"X=" + shift(plain, KEY), "cat"], stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL)
        environ = f"/proc/{other.pid}/environ"
        fifo = os.path.join(self.root, "fifo")
        os.mkfifo(fifo)
        try:
            proc = subprocess.Popen([CEZAR, "kryptoanaliza", "-d", DANE, "-j", "angielski", environ, fifo],
                                    stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            with open(fifo, "wb") as writer:
                writer.write(shift(text, KEY))
                other.stdin.close()
                other.wait(timeout=60)
            out, err = proc.communicate(timeout=120)
        finally:
            if other.poll() is None:
                other.kill()
        self.assertEqual(proc.returncode, 0, err)
        self.assertTrue(err.startswith(b"klucz: 5 ("), err)
        self.assertTrue(out == shift(b"X=", -KEY) + plain + b"\0" + text)


class Vanishing(Folder):
    def test_a_file_gone_before_its_turn_is_an_error(self):
        # The FIFOs order the steps: a writer's open returns once the check
        # has reached its FIFO, a long write once the reading has.
        text = shift(prose(self.rng, 4 * MIB), KEY)
        for job, when in [("szyfruj", "check"), ("kryptoanaliza", "check"), ("kryptoanaliza", "second")]:
            with self.subTest(job=job, when=when):
                gone = self.file("znika\x1b", b"abc\n")
                first, last = os.path.join(self.root, "pierwsza"), os.path.join(self.root, "ostatnia")
                os.mkfifo(first)
                os.mkfifo(last)
                args = ["-j", "angielski"] + (["-k", "1"] if job == "szyfruj" else [])
                inputs = [first, gone, last] if when == "check" else [gone, first, last]
                proc = subprocess.Popen([CEZAR, job, "-d", DANE, *args, *inputs], stdin=subprocess.DEVNULL,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE)
                if when == "check":
                    with open(first, "wb") as writer:
                        with open(last, "wb"):
                            pass
                        os.unlink(gone)
                else:
                    feed(last, b"")
                    with open(first, "wb") as writer:
                        writer.write(text)
                        os.unlink(gone)
                out, err = proc.communicate(timeout=120)
                os.unlink(first)
                os.unlink(last)
                self.assertEqual(proc.returncode, 1, err)
                self.assertEqual(err.decode(), f"cezar: {self.root}/znika\\x1B: No such file or directory\n")
                self.assertEqual(out, b"")


class OutOfMemory(unittest.TestCase):
    def limited(self, kib, args, data):
        def limit():
            resource.setrlimit(resource.RLIMIT_AS, (kib * 1024, kib * 1024))
        return subprocess.run([CEZAR, *args], input=data, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                              preexec_fn=limit, timeout=120, cwd=os.path.dirname(os.path.abspath(__file__)))

    def test_running_out_of_memory_is_a_message_and_status_1(self):
        if SANITIZERS:
            self.skipTest("the sanitizers reserve address space of their own")
        # The least address space in which the program starts at all, found
        # by halving; every language's model does not fit in it.
        low, high = 1024, 1 << 20
        while high - low > 256:
            middle = (low + high) // 2
            if self.limited(middle, ["--version"], b"").returncode == 0:
                high = middle
            else:
                low = middle
        for name, kib, args, data in [
                ("the menu's line", 64 * 1024, [], b"1\n" + b"a" * (96 * MIB) + b"\nabc\n1\n0\n"),
                ("every model", high, ["kryptoanaliza", "-d", DANE], b"Wkh txlfn eurzq ira\n")]:
            with self.subTest(name):
                result = self.limited(kib, args, data)
                self.assertEqual((result.returncode, result.stderr), (1, b"cezar: brak pamieci\n"))


if __name__ == "__main__":
    CEZAR = os.path.abspath(sys.argv.pop(1))
    if "--sanitizers" in sys.argv:
        sys.argv.remove("--sanitizers")
        SANITIZERS = True
    if "--zwarty" in sys.argv:
        i = sys.argv.index("--zwarty")
        ZWARTY = os.path.abspath(sys.argv[i + 1])
        del sys.argv[i:i + 2]
    unittest.main(verbosity=2)
