#!/usr/bin/env python3
"""Random command lines (szyfruj, odszyfruj, kryptoanaliza -j, each command and
option in its Polish or English spelling) run by cezar and
worked out by the plain model in cezar_model.py on the inputs joined in order;
standard output, standard error and the status must agree, for languages that
are refused too. Now and then `cezar jezyki` lists the random files. Some inputs are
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

# Each command and option is typed in one of its spellings, Polish or English.
SPELLINGS = {
    "szyfruj": ["szyfruj", "encrypt"],
    "odszyfruj": ["odszyfruj", "decrypt"],
    "kryptoanaliza": ["kryptoanaliza", "break", "crack"],
    "-d": ["-d", "--dane", "--data"],
    "-j": ["-j", "--jezyk", "--language"],
    "-k": ["-k", "--klucz", "--key"],
    "-t": ["-t", "--tabela", "--table"],
}


def spelled(rng, args):
    """The command and the options respelled; values and files as they are."""
    out = args[:1]
    for a in args[1:]:
        value = out[-1] in SPELLINGS["-d"] + SPELLINGS["-j"] + SPELLINGS["-k"]
        out.append(rng.choice(SPELLINGS[a]) if a in SPELLINGS and not value else a)
    return out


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


def languages_agree(program, dane):
    """cezar jezyki on the folder: the files that can be used listed, each
    refusal and warning on standard error, as the model reads them."""
    listed, err = [], b""
    for entry in sorted(os.listdir(os.fsencode(dane))):
        path = os.path.join(os.fsencode(dane), entry)
        if not entry.endswith(b".txt") or not os.path.exists(path):
            continue
        jezyk = cezar_model.Alphabet()
        refusal, warnings = cezar_model.load(jezyk, path)
        shown = b"cezar: " + cezar_model.visible(path) + b": "
        if refusal is not None:
            err += shown + refusal + b"\n"
            continue
        err += b"".join(shown + w + b"\n" for w in warnings)
        listed.append((entry[:-4], jezyk))
    width = max((len(name) for name, _ in listed), default=0)
    # A file of a language of the table: its code and names after the folder.
    names = cezar_model.language_names()
    english = max((len(names[n.split(b"-")[0]][1]) for n, _ in listed if n.split(b"-")[0] in names), default=0)
    want = b""
    for name, j in listed:
        want += name.ljust(width) + b" %3d  %-8s  " % (j.ile, b"UTF-8" if j.utf8 else b"8-bitowy") + \
            os.fsencode(dane) + b"/"
        if name.split(b"-")[0] in names:
            code, en, pl = names[name.split(b"-")[0]]
            want += b"  " + code + b"  " + en.ljust(english) + b"  " + pl
        want += b"\n"
    run = subprocess.run([program, "-d", dane, "jezyki"], capture_output=True, timeout=60)
    if run.stdout == want and run.stderr == err and run.returncode == (0 if listed else 1):
        return True
    print("DIFFERS: jezyki, status", run.returncode, run.stdout[:300], run.stderr[:600], want[:300], err[:600])
    return False


def main():
    program = os.path.abspath(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    failures = 0
    with tempfile.TemporaryDirectory() as root:
        dane = os.path.join(root, "dane")
        os.mkdir(dane)
        # Entries that exist but are no language files: refused, and the
        # FIFO without waiting for a writer.
        os.mkdir(os.path.join(dane, "katalog.txt"))
        os.mkfifo(os.path.join(dane, "potok.txt"))
        for n in range(count):
            files = losowe_sesje.language_files(rng)
            for name, content in files.items():
                with open(os.path.join(dane, name + ".txt"), "wb") as f:
                    f.write(content)
            if n % 10 == 5:
                failures += not languages_agree(program, dane)
            big = n % 10 == 0
            name = rng.choice(["polski8", "znaki8", "abc"] if big else list(files) + ["katalog", "potok"])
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
            path = os.path.join(dane, name + ".txt")
            refusal, _ = cezar_model.load(jezyk, path)
            args = [program, "-d", dane, job, "-j", name]
            err = b""
            status = 0
            if refusal is not None:
                want = b""
                err = b"cezar: " + cezar_model.visible(os.fsencode(path)) + b": " + refusal + b"\n"
                status = 1
                if job != "kryptoanaliza":
                    args += ["-k", "1"]
            elif job == "kryptoanaliza" and not cezar_model.has_letter(jezyk, text):
                want = text
                err = b"cezar: nie ma czego lamac: tekst nie ma liter zadnego alfabetu\n"
                if rng.random() < 0.5:
                    args.append("-t")
            elif job == "kryptoanaliza":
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
            args = spelled(rng, args)
            run = subprocess.run(args, input=stdin, capture_output=True, timeout=60)
            if run.returncode != status or run.stdout != want or run.stderr != err:
                failures += 1
                print("DIFFERS:", " ".join(args[1:]), "status", run.returncode, run.stderr[:300])
                if failures >= 5:
                    break
    print("%d command lines, %d differ" % (count, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
