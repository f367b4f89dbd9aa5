#!/usr/bin/env python3
# The command line on one large file (256 MiB by default) next to tr doing a
# shift over the same bytes and cat copying them, in interleaved rounds with
# the output to /dev/null and to a pipe: szyfruj with the 26-letter
# angielski, a single-byte Polish alphabet and Polish UTF-8, kryptoanaliza
# with -j, without it (every language tried) and of a pipe.
# Usage: bench/duzyplik.py [CEZAR] (an installed one, as make bench makes); ROZMIAR (bytes), PROBY (rounds), BENCH_CPU.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pomiar  # noqa: E402
import teksty  # noqa: E402
from pomiar import przebieg  # noqa: E402

rozmiar = int(os.environ.get("ROZMIAR", 256 << 20))
proby = int(os.environ.get("PROBY", 5))

with pomiar.stanowisko() as (cezar, tmp):
    def plik(nazwa):
        return os.path.join(tmp, nazwa)

    en = teksty.angielski()
    pl = teksty.polski()
    am, ad = teksty.litery("dane/angielski.txt", "ascii")
    pm, pd = teksty.litery("dane/polski-utf8.txt", "utf-8")
    im, idu = teksty.litery("dane/polski-iso88592.txt", "iso-8859-2")
    teksty.zapisz(en, rozmiar, "ascii", [(plik("en"), str),
                                          (plik("en3"), lambda t: teksty.przesun(t, am, ad, 3))])
    teksty.zapisz(pl, rozmiar, "utf-8", [(plik("pl8"), str),
                                          (plik("pl8_3"), lambda t: teksty.przesun(t, pm, pd, 3))])
    # The Polish text in ISO-8859-2, but for the few characters it lacks.
    pl2 = pl.encode("iso-8859-2", errors="ignore").decode("iso-8859-2")
    teksty.zapisz(pl2, rozmiar, "iso-8859-2", [(plik("pl2"), str),
                                                (plik("pl2_3"), lambda t: teksty.przesun(t, im, idu, 3))])

    def jezyk(nazwa):
        def sprawdzenie(_, bledy):
            if not any(w == f"jezyk: {nazwa}".encode() or w.startswith(f"jezyk: {nazwa} (".encode())
                       for w in bledy.split(b"\n")):
                return f"did not find {nazwa}: {bledy.decode(errors='replace')}"
        return sprawdzenie

    tr = ["tr", "a-zA-Z", "d-za-cD-ZA-C"]
    potok = ["bash", "-c", 'cat "$1" | "${@:2}"', "potok"]
    M = 32
    przebiegi = [
        przebieg("cat", ["cat"], plik("en"), wzor=plik("en"), odniesienie="tr, English"),
        przebieg("tr, English", tr, plik("en"), wzor=plik("en3")),
        przebieg("szyfruj -j angielski -k 3", [cezar, "szyfruj", "-j", "angielski", "-k", "3", plik("en")],
                 wzor=plik("en3"), odniesienie="tr, English", cel=0.5, celpamieci=M),
        przebieg("odszyfruj -j angielski -k 3", [cezar, "odszyfruj", "-j", "angielski", "-k", "3", plik("en3")],
                 wzor=plik("en"), odniesienie="tr, English", celpamieci=M),
        przebieg("kryptoanaliza -j angielski", [cezar, "kryptoanaliza", "-j", "angielski", plik("en3")],
                 wzor=plik("en"), odniesienie="tr, English", cel=1.0, celpamieci=M),
        przebieg("kryptoanaliza (every language)", [cezar, "kryptoanaliza", plik("en3")],
                 wzor=plik("en"), sprawdzenie=jezyk("angielski"), odniesienie="tr, English", cel=1.5,
                 celpamieci=M),
        przebieg("cat | kryptoanaliza -j angielski", potok + [plik("en3"), cezar, "kryptoanaliza", "-j", "angielski"],
                 wzor=plik("en"), odniesienie="tr, English", celpamieci=M),
        przebieg("tr, Polish ISO-8859-2", tr, plik("pl2")),
        przebieg("szyfruj -j polski-iso88592 -k 3",
                 [cezar, "szyfruj", "-j", "polski-iso88592", "-k", "3", plik("pl2")],
                 wzor=plik("pl2_3"), odniesienie="tr, Polish ISO-8859-2", cel=1.0, celpamieci=M),
        przebieg("tr, Polish UTF-8", tr, plik("pl8")),
        przebieg("szyfruj -j polski-utf8 -k 3", [cezar, "szyfruj", "-j", "polski-utf8", "-k", "3", plik("pl8")],
                 wzor=plik("pl8_3"), odniesienie="tr, Polish UTF-8", cel=0.9, celpamieci=M),
        przebieg("kryptoanaliza (every language), UTF-8", [cezar, "kryptoanaliza", plik("pl8_3")],
                 wzor=plik("pl8"), sprawdzenie=jezyk("polski-utf8"), odniesienie="tr, Polish UTF-8", cel=2.0,
                 celpamieci=M),
    ]
    # cezar runs away from the source's dane/ (text models only), so that it
    # reads the installed data beside it, as users' cezar does.
    os.chdir(tmp)
    pomiar.sprawdz(przebiegi)
    pomiar.zmierz(przebiegi, proby)
    chybione = pomiar.wypisz(przebiegi, f"one file of {rozmiar / 1048576:.0f} MiB, median of {proby} "
                                        f"interleaved rounds, seconds; ratio to tr with the same output")
    if chybione:
        print("targets missed: " + "; ".join(chybione))
