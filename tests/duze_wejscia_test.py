#!/usr/bin/env python3
"""kryptoanaliza without -j on inputs too large to be scored whole, with the
shipped languages: the sample is taken from pieces spread over all the
inputs as one, each cut to whole words, so that a start and an end in
another language, or words cut at a piece's edges, do not decide; and a
UTF-8 text with a character across every block edge is broken and decrypted
whole. As a file, as several files and on standard input.
What is checked is the language, the key and the decryption: status 3
(nothing fits well, the decryption written anyway) is an answer too, as a
text partly in another language may well get it.
Usage: duze_wejscia_test.py CEZAR (run in the project's folder, beside dane/)"""

import os
import subprocess
import sys
import tempfile

POLISH = (
    "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie, "
    "kto cię stracił. Dziś piękność twą w całej ozdobie widzę i opisuję, bo tęsknię po tobie. "
    "Panno święta, co jasnej bronisz Częstochowy i w Ostrej świecisz Bramie! Ty, co gród zamkowy "
    "nowogródzki ochraniasz z jego wiernym ludem! Jak mnie dziecko do zdrowia powróciłaś cudem, "
    "tak nas powrócisz cudem na Ojczyzny łono. Tymczasem przenoś moją duszę utęsknioną do tych "
    "pagórków leśnych, do tych łąk zielonych, szeroko nad błękitnym Niemnem rozciągnionych. "
)
ENGLISH = (
    "It was the best of times, it was the worst of times, it was the age of wisdom, it was the "
    "age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it was the "
    "season of Light, it was the season of Darkness, it was the spring of hope, it was the winter "
    "of despair, we had everything before us, we had nothing before us, we were all going direct "
    "to Heaven, we were all going direct the other way. "
)
KEY = 7


def alphabet():
    lower, upper = "", ""
    with open("dane/polski-utf8.txt", encoding="utf-8") as f:
        for line in f:
            if line.strip():
                m, d, _ = line.split()
                lower, upper = lower + m, upper + d
    return lower, upper


def encrypt(text, key):
    lower, upper = alphabet()
    table = {ord(c): lower[(i + key) % len(lower)] for i, c in enumerate(lower)}
    table.update({ord(c): upper[(i + key) % len(upper)] for i, c in enumerate(upper)})
    return text.translate(table)


def repeated(text, size):
    """Whole repeats of the text, to about `size` bytes."""
    data = text.encode()
    return data * max(1, size // len(data))


def aligned_pieces():
    """Units of 256 bytes, each a few Polish words (encrypted) between two
    runs of 100 English letters with no blank among them. 16 pieces of 256
    bytes evenly spaced from the start to the end fall on units' starts when
    the units between two pieces are a whole number: each piece is one
    unit, and cut to whole words it is its Polish words alone."""
    letters = "".join(c for c in ENGLISH if c.isalpha()).encode()
    words = encrypt(POLISH, KEY).encode().split()
    units, w = [], 0
    for u in range(15 * 12 + 1):
        phrase = b""
        while len(phrase) + 1 + len(words[w % len(words)]) <= 54:
            phrase += b" " + words[w % len(words)]
            w += 1
        start = (u * 100) % (len(letters) - 200)
        run = letters[start:start + 200]
        units.append(run[:100] + phrase.ljust(56) + run[100:])
    assert all(len(u) == 256 for u in units)
    return b"".join(units)


def block_edges(size):
    """Encrypted Polish in UTF-8 with a two-byte character across every
    multiple of 4096 bytes: whatever power of two the reading takes as its
    block, from 4 KiB to `size`, some character is cut by a block's end."""
    words = encrypt(POLISH, KEY).encode().split()
    across = next(word for word in words if word[0] >= 0xC0)
    out, w = bytearray(), 0
    for edge in range(4096, size + 1, 4096):
        while len(out) + len(words[w]) + 1 < edge - 1:
            out += words[w] + b" "
            w = (w + 1) % len(words)
        out += b" " * (edge - 1 - len(out)) + across + b" "
    return bytes(out)


def main():
    program = os.path.abspath(sys.argv[1])
    env = {k: v for k, v in os.environ.items() if k != "CEZAR_DANE"}
    failures = []

    def check(what, inputs, expected_key, plain=None, stdin=None, part=False):
        """The language and the key on stderr; `plain` is what stdout must
        be, or with `part` hold."""
        with tempfile.TemporaryDirectory() as root:
            names = []
            for i, data in enumerate(inputs):
                names.append(os.path.join(root, f"{i}.txt"))
                with open(names[-1], "wb") as f:
                    f.write(data)
            args = [program, "kryptoanaliza", *(["-"] if stdin is not None else names)]
            got = subprocess.run(args, input=stdin, capture_output=True, env=env, timeout=120)
        lines = got.stderr.decode(errors="replace").splitlines()
        found = any(line.startswith("jezyk: polski-utf8 (") for line in lines) and any(
            line.split(" (")[0] == f"klucz: {expected_key}" for line in lines)
        if got.returncode not in (0, 3) or not found:
            failures.append(f"{what}: status {got.returncode}, stderr {got.stderr[:300]!r}")
        elif plain is not None and ((plain not in got.stdout) if part else got.stdout != plain):
            failures.append(f"{what}: not decrypted right")

    # English at the start and at the end, an eighth each; the Polish
    # between them is encrypted (the English comes out as the key makes it).
    english = repeated(ENGLISH, 8192)
    polish = repeated(POLISH, 6 * len(english))
    secret = encrypt(polish.decode(), KEY).encode()
    whole = english + secret + english
    check("English around the Polish, one file", [whole], KEY, polish, part=True)
    # The files taken as one: the Polish is the last three quarters.
    check("English, English and the Polish, three files", [english, english, secret], KEY, polish, part=True)
    check("English around the Polish, standard input", [], KEY, polish, stdin=whole, part=True)

    check("pieces whose edges cut runs of English letters", [aligned_pieces()], KEY)

    edges = block_edges(1 << 21)
    plain = encrypt(edges.decode(), -KEY).encode()
    check("UTF-8 characters across read blocks, a file", [edges], KEY, plain)
    check("UTF-8 characters across read blocks, standard input", [], KEY, plain, stdin=edges)

    for f in failures:
        print(f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
