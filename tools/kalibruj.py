#!/usr/bin/env python3
"""Calibrates the fit of every shipped model: cuts snippets of 10 to 100
letters out of the held-out half of its language's corpus (the half the model
was not counted on), scores each by the model (bench/dopasowanie.cpp) and
writes the line "cezar-dopasowanie A B S" after the model file's header: a
real text of n letters scores A + B / n per letter on average, with a spread
of S / sqrt(n), all in thousandths of a nat.

    python3 tools/jezyki.py --wstrzymane /tmp/wstrzymane
    python3 tools/kalibruj.py build/bench/cezar_dopasowanie /tmp/wstrzymane [dane]"""

import argparse
import math
import os
import random
import subprocess
import sys

KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KORZEN, "tools"))
sys.path.insert(0, os.path.join(KORZEN, "bench"))
import jezyki  # noqa: E402
import trafnosc  # noqa: E402

DLUGOSCI = [10, 15, 20, 30, 50, 100]
WIERSZ = "cezar-dopasowanie"


def oceny(program, dane, nazwa, wycinki, kodowanie):
    """Per snippet: its letters and its log-probability as it is."""
    wejscie = b"".join(w.encode(kodowanie) + b"\n" for w in wycinki)
    wynik = subprocess.run([program, os.path.join(dane, nazwa + ".txt"), os.path.join(dane, nazwa + ".ngramy")],
                           input=wejscie, capture_output=True, check=True).stdout.split(b"\n")
    return [(int(w.split()[0]), float(w.split()[1])) for w in wynik if w]


def kalibracja(pary_dlugosci):
    """A, B, S from each length's mean and spread per letter: the mean fitted
    as A + B / n by least squares, S the largest spread times sqrt(n), so that
    no length is judged more strictly than its texts."""
    xs, ys, rozrzuty = [], [], []
    for dlugosc, pary in pary_dlugosci:
        na = [o / n for n, o in pary if n > 0]
        m = sum(na) / len(na)
        s = math.sqrt(sum((x - m) ** 2 for x in na) / (len(na) - 1))
        xs.append(1.0 / dlugosc)
        ys.append(m)
        rozrzuty.append(s * math.sqrt(dlugosc))
    mx, my = sum(xs) / len(xs), sum(ys) / len(ys)
    b = sum((x - mx) * (y - my) for x, y in zip(xs, ys)) / sum((x - mx) ** 2 for x in xs)
    return my - b * mx, b, max(rozrzuty)


def zapisz(sciezka, a, b, s):
    with open(sciezka, "rb") as f:
        wiersze = f.read().split(b"\n")
    wiersze = [w for w in wiersze if not w.startswith(WIERSZ.encode())]
    naglowek = next(i for i, w in enumerate(wiersze) if w.startswith(b"cezar-ngramy"))
    wiersze.insert(naglowek + 1, ("%s %d %d %d" % (WIERSZ, round(a * 1000), round(b * 1000),
                                                    round(s * 1000))).encode())
    with open(sciezka, "wb") as f:
        f.write(b"\n".join(wiersze))


def main():
    argumenty = argparse.ArgumentParser()
    argumenty.add_argument("program", help="bench/dopasowanie.cpp built")
    argumenty.add_argument("wstrzymane", help="folder written by tools/jezyki.py --wstrzymane")
    argumenty.add_argument("dane", nargs="?", default=os.path.join(KORZEN, "dane"))
    argumenty.add_argument("--proby", type=int, default=1000, help="snippets per model and length")
    opcje = argumenty.parse_args()
    program = os.path.abspath(opcje.program)
    for nazwa, alfabet, kodowanie, *_ in jezyki.JEZYKI:
        model = os.path.join(opcje.dane, nazwa + ".ngramy")
        if not os.path.exists(model):
            continue
        los = random.Random("kalibracja-" + nazwa)
        litery = set(alfabet) | {jezyki.wielka(c) for c in alfabet}
        tekst = trafnosc.tekst_pliku(os.path.join(opcje.wstrzymane, nazwa + ".txt"), kodowanie)
        pary = [(d, oceny(program, opcje.dane, nazwa, trafnosc.wycinki(tekst, litery, d, opcje.proby, los),
                          kodowanie)) for d in DLUGOSCI]
        a, b, s = kalibracja(pary)
        zapisz(model, a, b, s)
        print("%s: %s %.3f %.3f %.3f" % (nazwa, WIERSZ, a, b, s))


if __name__ == "__main__":
    main()
