#!/usr/bin/env python3
"""Random command lines (szyfruj, odszyfruj, kryptoanaliza -j) run by cezar and
worked out by the plain model in cezar_model.py on the inputs joined in order;
standard output, standard error and the status must agree. Some inputs are
long, so that UTF-8 characters fall across read blocks and across files.
Usage: losowe_polecenia.py CEZAR [COUNT [SEED]]"""

import os
import random
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import cezar_model  # noqa: E402
import losowe_sesje  # noqa: E402

KEYS = [0, 1, -1, 3, -3, 2147483647, -2147483648, 35, 36, 99, -100]


def key(rng):
    return rng.choice(KEYS) if rng.random() < 0.5 else rng.randint(-2**31, 2**31 - 1)


def piece(rng, big):
    if big:
        # Past a read block, with multi-byte characters everywhere.
        words = ["Zażółć", "gęślą", "jaźń", "Straße", "𝔞𝔄", "ą", "\n", "abc", "\xff"]
        n = rng.randint(200_000, 700_000)
        out = bytearray()
        while len(out) < n:
            w = rng.choice(words)
            out += b"\xff" if w == "\xff" else w.encode()
        return bytes(out[: n + rng.randint(0, 3)])
    return b"\n".join(losowe_sesje.text(rng) for _ in range(rng.randint(0, 4)))


def main():
    program = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    failures = 0
    with tempfile.TemporaryDirectory() as root:
        dane = os.path.join(root, "dane")
        os.mkdir(dane)
        for n in range(count):
            files = losowe_sesje.language_files(rng)
            for name, content in files.items():
                with open(os.path.join(dane, name + ".txt"), "wb") as f:
                    f.write(content)
            big = n % 10 == 0
            name = rng.choice(["polski8", "znaki8", "abc"] if big else list(files))
            job = rng.choice(["szyfruj", "odszyfruj", "kryptoanaliza"] if not big else ["szyfruj", "odszyfruj"])
            inputs, pieces, stdin = [], [], b""
            for i in range(rng.randint(0, 3)):
                data = piece(rng, big)
                if rng.random() < 0.25 and "-" not in inputs:
                    inputs.append("-")
                    stdin = data
                else:
                    path = os.path.join(root, "w%d" % i)
                    with open(path, "wb") as f:
                        f.write(data)
                    inputs.append(path)
                pieces.append(data)
            if not inputs:
                stdin = piece(rng, big)
                pieces.append(stdin)
            text = b"".join(pieces)

            jezyk = cezar_model.Alphabet()
            cezar_model.load(jezyk, os.path.join(dane, name + ".txt"))
            args = [program, "-d", dane, job, "-j", name]
            err = b""
            if job == "kryptoanaliza":
                table = bytearray()
                k = cezar_model.find_key(jezyk, text, table)
                want = cezar_model.decrypt(jezyk, text, k)
                if rng.random() < 0.5:
                    args.append("-t")
                    err += bytes(table[1:])
                err += b"klucz: %d\n" % k
            else:
                k = key(rng)
                args += ["-k", str(k)]
                want = (cezar_model.encrypt if job == "szyfruj" else cezar_model.decrypt)(jezyk, text, k)
            args += inputs
            run = subprocess.run(args, input=stdin, capture_output=True, timeout=60)
            if run.returncode != 0 or run.stdout != want or run.stderr != err:
                failures += 1
                print("DIFFERS:", " ".join(args[1:]), "status", run.returncode, run.stderr[:300])
                if failures >= 5:
                    break
    print("%d command lines, %d differ" % (count, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
