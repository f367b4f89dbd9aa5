#!/usr/bin/env python3
"""Calibrates the probabilities of cezar kryptoanaliza's answer: cuts snippets
of 10 to 200 letters out of the part of the held-out text kept for it (the
items 1 modulo 4; bench/trafnosc.py measures on the items 3 modulo 4),
encrypts them (their digits shifted too as often as the answer expects),
adds random text as often as the answer expects noise, asks
bench/werdykty.cpp for the answers, and fits, for each class of the text's
letters, a logistic curve of each probability's two log-odds (against the
other readings and against noise; the text's and the language's) to whether
it was right, by maximum likelihood. Writes the table
into cryptanalysis/kalibracja.cpp, between its markers.

    python3 tools/jezyki.py --wstrzymane /tmp/wstrzymane
    python3 tools/kalibruj.py build/bench/cezar_werdykty /tmp/wstrzymane"""

import argparse
import math
import os
import random
import re
import sys

KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KORZEN, "bench"))
import trafnosc  # noqa: E402

DLUGOSCI = [10, 15, 20, 30, 50, 100, 200]
# The classes by the letters of the text written: from each of these on.
KLASY = [0, 15, 25, 40, 70]
PLIK = os.path.join(KORZEN, "cryptanalysis", "kalibracja.cpp")


# The pull towards (1, 0), the identity: a Gaussian prior of this precision
# on a - 1 and b, so that a class whose answers are nearly all right (the
# log-odds at their cap of 40) does not run to infinity.
PRZYCIAGANIE = 1.0
NADSZUM = 6


def wiarygodnosc(trojki, w):
    """The penalised log-likelihood of p = 1 / (1 + exp(-(a x + c z + b)))
    at w = (a, c, b)."""
    a, c, b = w
    suma = -0.5 * PRZYCIAGANIE * ((a - 1.0) ** 2 + (c - 1.0) ** 2 + b ** 2)
    for x, z, y in trojki:
        t = a * x + c * z + b
        # log p and log(1 - p), stable for any t.
        logp = -math.log1p(math.exp(-t)) if t > -30 else t
        log1p = -math.log1p(math.exp(t)) if t < 30 else -t
        suma += y * logp + (1 - y) * log1p
    return suma


def rozwiaz(h, g):
    """x of h x = g, h symmetric 3 x 3, by Gaussian elimination."""
    m = [row[:] + [g[i]] for i, row in enumerate(h)]
    for i in range(3):
        p = max(range(i, 3), key=lambda r: abs(m[r][i]))
        m[i], m[p] = m[p], m[i]
        for r in range(3):
            if r != i:
                f = m[r][i] / m[i][i]
                m[r] = [m[r][k] - f * m[i][k] for k in range(4)]
    return [m[i][3] / m[i][i] for i in range(3)]


def dopasuj(trojki):
    """(a, c, b) of p = 1 / (1 + exp(-(a x + c z + b))), x and z the two
    log-odds, that make the outcomes most likely, with the pull towards
    (1, 1, 0), by Newton's method, each step halved until it gains."""
    w = [1.0, 1.0, 0.0]
    teraz = wiarygodnosc(trojki, w)
    srodek = [1.0, 1.0, 0.0]
    for _ in range(100):
        g = [-PRZYCIAGANIE * (w[i] - srodek[i]) for i in range(3)]
        h = [[PRZYCIAGANIE if i == j else 0.0 for j in range(3)] for i in range(3)]
        for x, z, y in trojki:
            t = w[0] * x + w[1] * z + w[2]
            p = 1.0 / (1.0 + math.exp(-t)) if t > -700 else 0.0
            v = (x, z, 1.0)
            q = p * (1 - p)
            for i in range(3):
                g[i] += (y - p) * v[i]
                for j in range(3):
                    h[i][j] += q * v[i] * v[j]
        d = rozwiaz(h, g)
        krok = 1.0
        while krok > 1e-6:
            nowe = [w[i] + krok * d[i] for i in range(3)]
            nowa = wiarygodnosc(trojki, nowe)
            if nowa >= teraz:
                break
            krok /= 2
        if krok <= 1e-6:
            break
        w, teraz = nowe, nowa
        if max(abs(krok * x) for x in d) < 1e-9:
            break
    return w


def main():
    argumenty = argparse.ArgumentParser()
    argumenty.add_argument("werdykty")
    argumenty.add_argument("wstrzymane")
    argumenty.add_argument("--dane", default=os.path.join(KORZEN, "dane"))
    argumenty.add_argument("--proby", type=int, default=300)
    argumenty.add_argument("--ziarno", type=int, default=7)
    opcje = argumenty.parse_args()
    wyniki = trafnosc.zbierz(os.path.abspath(opcje.werdykty), opcje.dane, opcje.wstrzymane, DLUGOSCI, opcje.proby,
                             opcje.ziarno, 0, zcyframi=True)
    tekst = [[] for _ in KLASY]
    jezyk = [[] for _ in KLASY]
    for _, _, odp in wyniki:
        for p in odp:
            a = p.odp
            if a[0] == "-":
                continue
            k = max(i for i, od in enumerate(KLASY) if a[8] >= od)
            tekst[k].append((a[2], a[10], 1.0 if p.dobrze else 0.0))
            # A snippet that shows no language (names, commands) cannot
            # tell whether the answer's is right.
            if p.pokazuje:
                jezyk[k].append((a[5], a[11], 1.0 if p.jezyk else 0.0))
    # Random text among them, each of its answers wrong: else the curve,
    # fitted on real ciphertexts alone, would take the little that the noise
    # leaves to a text for a sure one. NADSZUM times as often as the answer
    # expects noise, so that random text that happens to read as a language
    # is not given 90%.
    szum = NADSZUM * (trafnosc.stala("WAGASZUMULITER") + trafnosc.stala("WAGASZUMUBAJTOW"))
    los = random.Random("kalibracja-szum-%d" % opcje.ziarno)
    razem = sum(len(t) for t in tekst)
    losowe = trafnosc.losowe_teksty(los, 1, dlugosci=(10, 20, 50, 100))
    losowe = trafnosc.losowe_teksty(los, max(1, int(razem * szum / len(losowe))), dlugosci=(10, 20, 50, 100))
    for a in trafnosc.odpowiedzi(os.path.abspath(opcje.werdykty), opcje.dane,
                                  [w for grupa in losowe.values() for w in grupa]):
        if a[0] == "-":
            continue
        k = max(i for i, od in enumerate(KLASY) if a[8] >= od)
        tekst[k].append((a[2], a[10], 0.0))
        jezyk[k].append((a[5], a[11], 0.0))
    wiersze = []
    for i, od in enumerate(KLASY):
        t = dopasuj(tekst[i])
        j = dopasuj(jezyk[i])
        wiersze.append("    {%d, {%.6f, %.6f, %.6f}, {%.6f, %.6f, %.6f}}," % (od, *t, *j))
        print("from %d letters: %d answers, text a=%.4f c=%.4f b=%.4f, language a=%.4f c=%.4f b=%.4f"
              % (od, len(tekst[i]), *t, *j), file=sys.stderr)
    with open(PLIK, encoding="utf-8") as f:
        zrodlo = f.read()
    nowe = re.sub(r"(// KALIBRACJA-OD[^\n]*\n).*?(// KALIBRACJA-DO)",
                  lambda m: m.group(1) + "constexpr kalibracja TABELA[] = {\n" + "\n".join(wiersze) + "\n};\n" +
                  m.group(2), zrodlo, flags=re.S)
    with open(PLIK, "w", encoding="utf-8") as f:
        f.write(nowe)


if __name__ == "__main__":
    main()
