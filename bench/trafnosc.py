#!/usr/bin/env python3
"""Key-recovery rate of cezar's key search on held-out text. For every shipped
language and each length L it cuts snippets with exactly L letters out of the
held-out half of the language's corpus (the half its weights were not counted
on), encrypts each with a random key from 1 to N-1, feeds all of one language
to one cezar process (many menu-3 dialogues, then 0) and counts the reported
keys that are right.

A second table asks `cezar kryptoanaliza` without -j (one process a snippet)
for the language and the key of snippets of 30, 50 and 100 letters: right
when the language it names is the snippet's (any of that language's files)
and its decryption is the snippet.

    python3 tools/jezyki.py --wstrzymane /tmp/wstrzymane
    python3 bench/trafnosc.py build/console/cezar /tmp/wstrzymane"""

import argparse
import concurrent.futures
import os
import random
import re
import subprocess
import sys
import tempfile

KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KORZEN, "tools"))
import jezyki  # noqa: E402

DLUGOSCI = [5, 10, 15, 20, 30, 50, 100]
DLUGOSCI_JEZYKA = [30, 50, 100]


def tekst_pliku(sciezka, kodowanie):
    """The held-out text, characters that the file's encoding lacks dropped,
    everything on one line."""
    with open(sciezka, encoding="utf-8") as f:
        tekst = " ".join(f.read().split())
    return tekst.encode(kodowanie, errors="ignore").decode(kodowanie)


def wycinki(tekst, litery, dlugosc, ile, los):
    """Snippets that start at a word and hold exactly `dlugosc` letters."""
    poczatki = [m.start() for m in re.finditer(r"(?<![^ ])[^ ]", tekst)]
    wynik = []
    while len(wynik) < ile:
        p = los.choice(poczatki)
        k, n = p, 0
        while k < len(tekst) and n < dlugosc:
            n += tekst[k] in litery
            k += 1
        if n == dlugosc:
            wynik.append(tekst[p:k])
    return wynik


def szyfruj(tekst, male, duze, klucz):
    n = len(male)
    obraz = {}
    for j in range(n):
        obraz[ord(duze[j])] = duze[(j + klucz) % n]
    for j in range(n):
        obraz[ord(male[j])] = male[(j + klucz) % n]
    return tekst.translate(obraz)


def main():
    argumenty = argparse.ArgumentParser()
    argumenty.add_argument("cezar")
    argumenty.add_argument("wstrzymane", help="folder written by tools/jezyki.py --wstrzymane")
    argumenty.add_argument("--proby", type=int, default=1000, help="snippets per language and length")
    argumenty.add_argument("--ziarno", type=int, default=1)
    argumenty.add_argument("--proby-jezyka", type=int, default=200,
                           help="snippets per language and length for the language table (0: no table)")
    argumenty.add_argument("--wyrocznia", action="store_true",
                           help="add a row per file with weights counted on the held-out text itself: "
                                "what that text allows")
    opcje = argumenty.parse_args()
    cezar = os.path.abspath(opcje.cezar)
    wyrocznia = tempfile.TemporaryDirectory()
    os.mkdir(os.path.join(wyrocznia.name, "dane"))

    print("keys found, %d snippets per cell, seed %d\n" % (opcje.proby, opcje.ziarno))
    print("| file | N |" + "".join(" L=%d |" % d for d in DLUGOSCI))
    print("|---|---|" + "---|" * len(DLUGOSCI))
    for nazwa, alfabet, kodowanie, _, _, _ in jezyki.JEZYKI:
        los = random.Random("%s-%d" % (nazwa, opcje.ziarno))
        male = alfabet
        duze = "".join(jezyki.wielka(c) for c in alfabet)
        litery = set(male) | set(duze)
        tekst = tekst_pliku(os.path.join(opcje.wstrzymane, nazwa + ".txt"), kodowanie)
        wejscie, klucze = [], []
        for dlugosc in DLUGOSCI:
            for w in wycinki(tekst, litery, dlugosc, opcje.proby, los):
                klucz = los.randint(1, len(male) - 1)
                klucze.append(klucz)
                wejscie.append(b"3\n" + szyfruj(w, male, duze, klucz).encode(kodowanie) + b"\n" +
                               nazwa.encode() + b"\n")
        wejscie.append(b"0\n")
        wejscie = b"".join(wejscie)
        print("| `%s` | %d |" % (nazwa, len(male)) + trafnosc(cezar, KORZEN, wejscie, klucze, opcje.proby))
        if opcje.wyrocznia:
            with open(os.path.join(wyrocznia.name, "dane", nazwa + ".txt"), "wb") as f:
                f.write(jezyki.plik_jezyka(alfabet, kodowanie, jezyki.zaokraglij(
                    jezyki.policz([tekst], alfabet))))
            print("| (its held-out text's own weights) | |" +
                  trafnosc(cezar, wyrocznia.name, wejscie, klucze, opcje.proby))
    if opcje.proby_jezyka:
        jezyk_i_klucz(cezar, opcje)


def jezyk_rodzina(nazwa):
    return nazwa.split("-")[0]


def jezyk_i_klucz(cezar, opcje):
    print("\nlanguage and key both right (`cezar kryptoanaliza` without -j, every shipped file tried), "
          "%d snippets per cell, seed %d\n" % (opcje.proby_jezyka, opcje.ziarno))
    print("| file |" + "".join(" L=%d |" % d for d in DLUGOSCI_JEZYKA))
    print("|---|" + "---|" * len(DLUGOSCI_JEZYKA))
    env = dict(os.environ)
    env.pop("CEZAR_DANE", None)

    def sprobuj(zadanie):
        nazwa, jawny, szyfr = zadanie
        wynik = subprocess.run([cezar, "kryptoanaliza", "-d", os.path.join(KORZEN, "dane")], input=szyfr,
                               capture_output=True, env=env)
        jezyk = re.search(rb"^jezyk: (.*)$", wynik.stderr, re.M)
        return (wynik.returncode == 0 and wynik.stdout == jawny and jezyk is not None and
                jezyk_rodzina(jezyk.group(1).decode()) == jezyk_rodzina(nazwa))

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pula:
        for nazwa, alfabet, kodowanie, _, _, _ in jezyki.JEZYKI:
            los = random.Random("jezyk-%s-%d" % (nazwa, opcje.ziarno))
            male = alfabet
            duze = "".join(jezyki.wielka(c) for c in alfabet)
            tekst = tekst_pliku(os.path.join(opcje.wstrzymane, nazwa + ".txt"), kodowanie)
            komorki = []
            for dlugosc in DLUGOSCI_JEZYKA:
                zadania = []
                for w in wycinki(tekst, set(male) | set(duze), dlugosc, opcje.proby_jezyka, los):
                    klucz = los.randint(1, len(male) - 1)
                    zadania.append((nazwa, w.encode(kodowanie), szyfruj(w, male, duze, klucz).encode(kodowanie)))
                trafione = sum(pula.map(sprobuj, zadania))
                komorki.append(" %.1f%% |" % (100.0 * trafione / len(zadania)))
            print("| `%s` |" % nazwa + "".join(komorki), flush=True)


def trafnosc(cezar, katalog, wejscie, klucze, proby):
    """The table cells: the share of right keys per length, cezar run in katalog."""
    wynik = subprocess.run([cezar], input=wejscie, cwd=katalog, capture_output=True, check=True).stdout
    znalezione = [int(k) for k in re.findall(rb"\nUZYTY KLUCZ: (-?\d+)\.\n", wynik)]
    assert len(znalezione) == len(klucze), (len(znalezione), len(klucze))
    komorki = []
    for i, _ in enumerate(DLUGOSCI):
        od = i * proby
        trafione = sum(a == b for a, b in zip(znalezione[od:od + proby], klucze[od:od + proby]))
        komorki.append(" %.1f%% |" % (100.0 * trafione / proby))
    return "".join(komorki)


if __name__ == "__main__":
    main()
