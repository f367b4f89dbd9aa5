#!/usr/bin/env python3
"""Random sessions fed both to cezar and to the plain model in cezar_model.py;
any difference in standard output or exit status fails, and the session is
saved so that it can be replayed. Usage: losowe_sesje.py CEZAR [COUNT [SEED]]"""

import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cezar_model  # noqa: E402

LANGS = ["abc", "angielski", "powt", "wysokie", "pusty", "urwany", "duzo", "crlf", "zla", "katalog",
         "potok", "polski8", "znaki8", "bom8", "dlugi8"]

# Letters of one to four bytes, two forms of different lengths, and a letter
# that is its own uppercase.
CHARS = ["a", "A", "ą", "Ą", "ß", "ẞ", "ж", "Ж", "€", "𝔞", "𝔄", "1"]
POLSKI = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż"


def weight(rng):
    r = rng.random()
    if r < 0.7:
        return str(rng.randint(0, 3000)).encode()
    if r < 0.8:
        return str(rng.randint(-3000, 30000)).encode()
    if r < 0.9:
        return rng.choice([b"2147483647", b"-2147483648", b"+12", b"007", b"99999999999"])
    return rng.choice([b"x", b"+", b"-", b"", b"1e3"])


def language_files(rng):
    files = {}
    files["abc"] = b"a A 5000\nb B 3000\nc C 2000\n"
    files["angielski"] = b"".join(
        b"%c %c %d\n" % (97 + i, 65 + i, w) for i, w in enumerate(
            [817, 149, 278, 425, 1270, 223, 201, 609, 697, 15, 77, 403, 241,
             675, 751, 193, 9, 599, 633, 906, 276, 98, 236, 15, 197, 7]))
    pool = b"abcABC\x80\xff"
    files["powt"] = b"".join(
        bytes([rng.choice(pool), 32, rng.choice(pool), 32]) + str(rng.randint(0, 5000)).encode() + b"\n"
        for _ in range(rng.randint(1, 8)))
    files["wysokie"] = b"".join(
        bytes([0xe0 + i, 32, 0xc0 + i, 32]) + str(rng.randint(0, 2000)).encode() + b"\n" for i in range(12))
    files["pusty"] = rng.choice([b"", b"  \n\r\n\t"])
    ent = [bytes([rng.randrange(33, 256)]) + rng.choice([b" ", b"", b"\t\r\n"]) +
           bytes([rng.randrange(33, 256)]) + b" " + weight(rng) for _ in range(rng.randint(1, 6))]
    files["urwany"] = b"\n".join(ent)[: rng.randint(0, 40)]
    # Past the 99 letters; letters that are their own uppercase, and now and
    # then an uppercase form that another letter has.
    clash = rng.random() < 0.3
    files["duzo"] = b"".join(
        bytes([33 + i, 32, rng.randrange(33, 256) if clash and rng.random() < 0.05 else 33 + i, 32]) + b"%d\n" % i
        for i in range(rng.randint(95, 130)))
    files["crlf"] = files["abc"].replace(b"\n", b"\r\n")
    files["zla"] = b"\n".join(ent)
    files["polski8"] = "".join("%s %s %d\n" % (c, c.upper(), rng.randint(0, 800))
                               for c in POLSKI).encode()
    files["znaki8"] = "".join("%s %s %d\n" % (rng.choice(CHARS), rng.choice(CHARS), rng.randint(0, 3000))
                              for _ in range(rng.randint(1, 8))).encode()
    # A byte-order mark keeps the file UTF-8 with bytes that begin no
    # character in it: such a field is missing.
    bad = [b"\xff", b"\xc4", b"\x85", b"\xed\xa0\x80", b"\xf4\x90\x80\x80"]
    files["bom8"] = b"\xef\xbb\xbf" + b"".join(
        (rng.choice(CHARS).encode() if rng.random() < 0.85 else rng.choice(bad)) + b" " +
        (rng.choice(CHARS).encode() if rng.random() < 0.85 else rng.choice(bad)) + b" %d\n" % rng.randint(0, 3000)
        for _ in range(rng.randint(1, 6)))
    # Decided on its first 64 KiB: a character cut by the mark, the file
    # going on or not, a bad byte before or after it.
    if rng.random() < 0.1:
        head = "ą Ą 500\nb B 400\n".encode()
        cut = 65536 - 1 - len(head) + rng.choice([0, 0, -1, 1])
        tail = rng.choice([b"\xc5\x82 \xc5\x81 300\n", b"\xc5", b"\xff a A 1\n"])
        files["dlugi8"] = head + (b"\xff" if rng.random() < 0.2 else b" ") + b" " * cut + tail
    else:
        files["dlugi8"] = "ł Ł 10\n".encode()
    return files


def text(rng):
    r = rng.random()
    if r < 0.2:
        words = ["Zażółć", "gęślą", "jaźń", "Straße", "STRAẞE", "жук", "€", "𝔞𝔄", "ąĄ", "Łódź"]
        bad = [b"\xff", b"\xc4", b"\x85", b"\xed\xa0\x80", b"\xf0\x9d", b"\xef\xbb\xbf"]
        return b" ".join(rng.choice(words).encode() if rng.random() < 0.8 else rng.choice(bad)
                         for _ in range(rng.randint(0, 10)))
    if r < 0.3:
        return "".join(rng.choice(CHARS + [" ", "x"]) for _ in range(rng.randint(0, 20))).encode()
    if r < 0.5:
        words = ["the", "quick", "brown", "fox", "jumps", "over", "lazy", "dog", "Ala", "ma", "kota", "abc", "CAB"]
        return " ".join(rng.choice(words) for _ in range(rng.randint(0, 12))).encode()
    alphabet = bytes(b for b in range(256) if b != 10)
    return bytes(rng.choice(alphabet) for _ in range(rng.randint(0, 30)))


def number(rng, valid_choices):
    r = rng.random()
    if r < 0.55:
        return str(rng.choice(valid_choices)).encode()
    if r < 0.7:
        return str(rng.randint(-100, 100)).encode()
    return rng.choice([b"", b"   ", b"abc", b"+", b"-", b"- 3", b"2147483648", b"-2147483649",
                       b"2147483647", b"-2147483648", b"00000000000000000003", b" \t 2 rest", b"1x",
                       b"\r", b"\0", b"+0", b"99999999999999999999999"])


def line_end(rng):
    return rng.choice([b"\n"] * 8 + [b"\r\n", b"\r\r\n", b"\n\n"])


def session(rng):
    parts = []
    for _ in range(rng.randint(0, 6)):
        choice = rng.choice([1, 2, 3, 1, 2, 3, 0, 7])
        parts.append(number(rng, [choice]) + line_end(rng))
        parts.append(text(rng) + line_end(rng))
        for _ in range(rng.choice([0, 0, 0, 1, 2])):
            parts.append(rng.choice([b"brak", b"../model/x", b"abc\0", b"abc ", b"", b"ABC"]) + line_end(rng))
        parts.append(rng.choice(LANGS).encode() + line_end(rng))
        for _ in range(rng.choice([0, 0, 1])):
            parts.append(rng.choice([b"x", b"", b"+", b"99999999999"]) + line_end(rng))
        parts.append(number(rng, [rng.randint(-30, 30)]) + line_end(rng))
    if rng.random() < 0.5:
        parts.append(b"0\n")
    data = b"".join(parts)
    if rng.random() < 0.3:
        data = data[: rng.randint(0, len(data))]
    return data


def main():
    program = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 500
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    rng = random.Random(seed)
    failures = runs = 0
    with tempfile.TemporaryDirectory() as root:
        os.mkdir(os.path.join(root, "dane"))
        os.mkdir(os.path.join(root, "dane", "katalog.txt"))
        os.mkfifo(os.path.join(root, "dane", "potok.txt"))
        for n in range(count):
            for name, content in language_files(rng).items():
                with open(os.path.join(root, "dane", name + ".txt"), "wb") as f:
                    f.write(content)
            data = session(rng)
            runs += 1
            expected, status = cezar_model.run(data, root)
            got = subprocess.run([program], input=data, cwd=root, capture_output=True, timeout=20)
            if got.stdout != expected or got.returncode != status:
                failures += 1
                keep = os.path.join(os.getcwd(), "sesja-%d-%d" % (seed, n))
                os.makedirs(keep, exist_ok=True)
                shutil.copytree(os.path.join(root, "dane"), os.path.join(keep, "dane"), dirs_exist_ok=True)
                for suffix, content in ((".in", data), (".out", expected), (".got", got.stdout)):
                    with open(os.path.join(keep, "sesja" + suffix), "wb") as f:
                        f.write(content)
                print("session %d differs (exit %d): saved in %s" % (n, got.returncode, keep))
                if failures >= 5:
                    break
    print("%d passed, %d failed" % (runs - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
