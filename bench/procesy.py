#!/usr/bin/env python3
# What a short message costs a whole process, next to the process floor (a
# program that does nothing, and cezar --version), and the per-line key
# search (-l) on 10,000 lines of about 30 letters, each of English or Polish
# prose shifted by a key of its own, without -j: on one core with one thread,
# and on four with four.
# Usage: bench/procesy.py [CEZAR] (an installed one, as make bench makes); PROBY (runs of each short command), BENCH_CPU.
import os
import random
import statistics
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pomiar  # noqa: E402
import teksty  # noqa: E402
from pomiar import przebieg  # noqa: E402

proby = int(os.environ.get("PROBY", 5)) * 20

with pomiar.stanowisko() as (cezar, tmp):
    def plik(nazwa):
        return os.path.join(tmp, nazwa)

    with open(plik("krotka"), "wb") as f:
        f.write(b"Wkh txlfn eurzq ira mxpsv ryhu wkh odcb grj\n")
    with open(plik("krotka.jawna"), "wb") as f:
        f.write(b"The quick brown fox jumps over the lazy dog\n")

    # Lines of 25 to 35 letters cut from the prose at blanks, half English
    # (angielski), half Polish (polski-utf8), each shifted by a random key.
    rng = random.Random(1)
    alfabety = [(teksty.angielski(), teksty.litery("dane/angielski.txt", "ascii")),
                (teksty.polski(), teksty.litery("dane/polski-utf8.txt", "utf-8"))]
    slowa = [tekst.split() for tekst, _ in alfabety]
    jawne, szyfry = [], []
    for i in range(10000):
        j = i % 2
        ciag = slowa[j]
        start = rng.randrange(len(ciag) - 20)
        wiersz = []
        while sum(c.isalpha() for c in " ".join(wiersz)) < 25:
            wiersz.append(ciag[start + len(wiersz)])
        wiersz = " ".join(wiersz)
        male, duze = alfabety[j][1]
        jawne.append(wiersz)
        szyfry.append(teksty.przesun(wiersz, male, duze, rng.randrange(1, len(male))))
    with open(plik("wiersze"), "w", encoding="utf-8") as f:
        f.write("\n".join(szyfry) + "\n")

    trafione = []

    def trafnosc(wyjscie, _):
        wynik = wyjscie.decode("utf-8", errors="replace").split("\n")[:-1]
        trafione.append(sum(a == b for a, b in zip(wynik, jawne)))
        if len(wynik) != len(jawne):
            return f"{len(wynik)} lines out of {len(jawne)}"

    przebiegi = [
        przebieg("true (the process floor)", ["true"]),
        przebieg("cezar --version", [cezar, "--version"]),
        przebieg("short message, -j angielski", [cezar, "kryptoanaliza", "-j", "angielski"], plik("krotka"),
                 wzor=plik("krotka.jawna")),
        przebieg("short message, every language", [cezar, "kryptoanaliza"], plik("krotka"),
                 wzor=plik("krotka.jawna")),
    ]
    # The per-line search on one core, and on four with a thread each
    # (the first cores of BENCH_CPU's, or of the machine's).
    rdzenie = sorted(os.sched_getaffinity(0))
    wiersze = [przebieg(f"10,000 lines, -l, every language, {n} core{'s' if n > 1 else ''}",
                        ["taskset", "-c", ",".join(map(str, rdzenie[:n])), cezar, "kryptoanaliza", "-l", "-T", str(n)],
                        plik("wiersze"), sprawdzenie=trafnosc)
               for n in (1, 4) if n <= len(rdzenie)]
    celewierszy = {1: 5000, 4: 10000}
    # cezar runs away from the source's dane/ (text models only), so that it
    # reads the installed data beside it, as users' cezar does.
    os.chdir(tmp)
    pomiar.sprawdz(przebiegi + wiersze)
    pomiar.zmierz(przebiegi, proby, ("null",))
    pomiar.zmierz(wiersze, max(1, proby // 20), ("null",))
    print(f"a process each, median of {proby} interleaved runs\n")
    print(f"{'run':<46} {'ms':>8} {'peak MiB':>9}  target")
    chybione = []
    # Start-up: a short message costs little more than the process floor
    # when the search prepares and checks only what it reaches.
    cele = {"short message, -j angielski": 4.0, "short message, every language": 8.0}
    for p in przebiegi:
        ms = statistics.median(p.czasy["null"]) * 1000
        cel = cele.get(p.nazwa)
        uwaga = "" if cel is None else f"<= {cel:g} ms" + ("" if ms <= cel else " MISSED")
        if cel is not None and ms > cel:
            chybione.append(p.nazwa)
        print(f"{p.nazwa:<46} {ms:8.2f} {p.pamiec / 1024:9.1f}  {uwaga}")
    print()
    for w, n in zip(wiersze, celewierszy):
        na_sekunde = len(jawne) / statistics.median(w.czasy["null"])
        cel = celewierszy[n]
        uwaga = "" if na_sekunde >= cel else " MISSED"
        if uwaga:
            chybione.append(w.nazwa)
        print(f"{w.nazwa}: {na_sekunde:,.0f} lines a second, {w.pamiec / 1024:.1f} MiB peak, "
              f"{trafione[0] / len(jawne):.1%} decrypted right  target: >= {cel:,} lines a second{uwaga}")
    if len(wiersze) < len(celewierszy):
        print("fewer than 4 cores to run on: the 4-core row is not measured")
    if chybione:
        print("targets missed: " + "; ".join(chybione))
