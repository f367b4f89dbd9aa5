#!/usr/bin/env python3
# One 16 MiB line through cezar's menu next to tr doing a shift over the same
# bytes and cat copying them, in interleaved rounds with the output to
# /dev/null and to a pipe: encryption (menu 1) and the key search (menu 3)
# with the 26-letter angielski, then a line of Polish prose in UTF-8 with
# polski-utf8. Peak memory is held against the line's size.
# Usage: bench/dlugiwiersz.py [CEZAR] (an installed one, as make bench makes); ROZMIAR (bytes), PROBY (rounds), BENCH_CPU.
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pomiar  # noqa: E402
import teksty  # noqa: E402
from pomiar import przebieg  # noqa: E402

rozmiar = int(os.environ.get("ROZMIAR", 16 << 20))
proby = int(os.environ.get("PROBY", 5))

with pomiar.stanowisko() as (cezar, tmp):
    def plik(nazwa):
        return os.path.join(tmp, nazwa)

    def zapisz(nazwa, dane):
        with open(plik(nazwa), "wb") as f:
            f.write(dane)

    # Letters drawn with the weights of dane/angielski.txt, one in ten
    # uppercase, and blanks: a text whose key search must answer 0.
    rng = random.Random(1)
    litery, wagi = [], []
    for wpis in open("dane/angielski.txt", "rb").read().split(b"\n"):
        if wpis:
            m, d, w = wpis.split()
            litery += [m[0], d[0]]
            wagi += [int(w) * 9, int(w)]
    litery.append(32)
    wagi.append(sum(wagi) // 5)
    wiersz = bytes(rng.choices(litery, weights=wagi, k=rozmiar))
    am, ad = teksty.litery("dane/angielski.txt", "ascii")
    zapisz("wiersz", wiersz)
    zapisz("wiersz3", teksty.przesun(wiersz.decode(), am, ad, 3).encode())

    # Polish prose on one line, repeated to the size, cut at a character.
    pl = " ".join(teksty.polski().split()).encode()
    pl = ((pl + b" ") * (rozmiar // len(pl) + 1))[:rozmiar].decode("utf-8", errors="ignore")
    pm, pd = teksty.litery("dane/polski-utf8.txt", "utf-8")
    zapisz("polski", pl.encode())
    pl3 = teksty.przesun(pl, pm, pd, 3).encode()
    zapisz("polski3", pl3)
    rozmiar8 = len(pl.encode())

    zapisz("szyfrowanie.in", b"1\n" + wiersz + b"\nangielski\n3\n0\n")
    zapisz("kryptoanaliza.in", b"3\n" + wiersz + b"\nangielski\n0\n")
    zapisz("szyfrowanie8.in", b"1\n" + pl.encode() + b"\npolski-utf8\n3\n0\n")
    zapisz("kryptoanaliza8.in", b"3\n" + pl3 + b"\npolski-utf8\n0\n")

    def wynik(wzor):
        """The menu's result after its heading must be the reference's bytes."""
        with open(wzor, "rb") as f:
            oczekiwane = f.read()

        def sprawdzenie(wyjscie, _):
            naglowek = b"ZASZYFROWANY TEKST BRZMI: "
            i = wyjscie.find(naglowek)
            if i < 0 or wyjscie[i + len(naglowek):].split(b"\n", 1)[0] != oczekiwane:
                return "the menu's result differs from the reference"
        return sprawdzenie

    def klucz(k):
        def sprawdzenie(wyjscie, _):
            if f"UZYTY KLUCZ: {k}.".encode() not in wyjscie.split(b"\n"):
                return f"the key search did not report key {k}"
        return sprawdzenie

    tr = ["tr", "a-zA-Z", "d-za-cD-ZA-C"]
    linia, linia8 = rozmiar / 1048576, rozmiar8 / 1048576
    przebiegi = [
        przebieg("cat", ["cat"], plik("wiersz"), wzor=plik("wiersz"), odniesienie="tr, 26 letters"),
        przebieg("tr, 26 letters", tr, plik("wiersz"), wzor=plik("wiersz3")),
        przebieg("menu encryption, angielski", [cezar], plik("szyfrowanie.in"), sprawdzenie=wynik(plik("wiersz3")),
                 odniesienie="tr, 26 letters", cel=1.1, celpamieci=2.5 * linia),
        przebieg("menu key search, angielski", [cezar], plik("kryptoanaliza.in"), sprawdzenie=klucz(0),
                 odniesienie="tr, 26 letters", cel=1.35, celpamieci=2.5 * linia),
        przebieg("tr, Polish UTF-8", tr, plik("polski")),
        przebieg("menu encryption, polski-utf8", [cezar], plik("szyfrowanie8.in"),
                 sprawdzenie=wynik(plik("polski3")), odniesienie="tr, Polish UTF-8", cel=1.6,
                 celpamieci=2.5 * linia8),
        przebieg("menu key search, polski-utf8", [cezar], plik("kryptoanaliza8.in"), sprawdzenie=klucz(3),
                 odniesienie="tr, Polish UTF-8", cel=2.3, celpamieci=2.5 * linia8),
    ]
    # cezar runs away from the source's dane/ (text models only), so that it
    # reads the installed data beside it, as users' cezar does.
    os.chdir(tmp)
    pomiar.sprawdz(przebiegi)
    pomiar.zmierz(przebiegi, proby)
    chybione = pomiar.wypisz(przebiegi, f"one line of {linia:.0f} MiB, median of {proby} interleaved rounds, "
                                        f"seconds; ratio to tr with the same output; memory targets 2.5x the line")
    if chybione:
        print("targets missed: " + "; ".join(chybione))
