#!/usr/bin/env python3
"""How often cezar kryptoanaliza, without -j, writes the right decryption and
names the right language, on held-out text (the part of each corpus that no
model was counted on), and whether its probabilities mean what they say.

For every shipped file (ROT47 on English text) and each length L it cuts
snippets with exactly L letters of that file out of the held-out text,
encrypts each with a random key from 1 to N-1, and asks bench/werdykty.cpp,
which answers through cezar kryptoanaliza's own functions, for the answer:
the decryption right, status 0 at 90% or more with a wrong decryption, the
language right, a wrong language at 90% or more, "nothing fits"; random
letters and random bytes, which should fit nothing; and the reliability of
both probabilities (among answers given at P%, how many are right), as a
table and as an SVG diagram. A part of the held-out text, the items whose
index is 1 modulo 4, is left to the calibration (tools/kalibruj.py); these
tables use the items 3 modulo 4.

    python3 tools/jezyki.py --wstrzymane /tmp/wstrzymane
    python3 bench/trafnosc.py build/bench/cezar_werdykty /tmp/wstrzymane [--wykresy docs/]"""

import argparse
import collections
import concurrent.futures
import math
import os
import random
import re
import subprocess
import sys

KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KORZEN, "tools"))
import jezyki  # noqa: E402
import korpusy  # noqa: E402

DLUGOSCI = [10, 20, 50, 100]
PROG = 90.0


def teksty_zrodel(katalog, kodowanie, czesc):
    """The held-out items of a part (0 for the calibration, 1 for the
    tables) of each source in the file's folder (tools/jezyki.py writes one
    file a source), characters that the file's encoding lacks dropped: by
    source, its items."""
    wynik = {}
    for plik in sorted(os.listdir(katalog)):
        with open(os.path.join(katalog, plik), encoding="utf-8") as f:
            elementy = [w.rstrip("\n") for w in f]
        wybrane = [e for i, e in enumerate(elementy) if i % 2 == czesc]
        wybrane = [e.encode(kodowanie, errors="ignore").decode(kodowanie) for e in wybrane if e.strip()]
        if wybrane:
            wynik[os.path.splitext(plik)[0]] = wybrane
    return wynik


def pokazuje_jezyk(tekst, kod):
    """Whether a snippet shows its language: more of its words (its function
    words, words with its letters beyond English's, as tools/korpusy.py
    tells a translated paragraph from an untranslated one) than of
    English's; an English one, a word of English's. A snippet of names,
    commands or numbers alone shows none, and no answer of its language can
    be judged."""
    tekst = jezyki.zloz(tekst) if tekst.isascii() else tekst
    if kod == "en":
        return korpusy.ocen(tekst, "en")[1] > 0
    j = korpusy.JEZYKI[kod]
    slowa = korpusy.SLOWO.findall(tekst.lower().translate(korpusy.CEDYLLE))
    litery = korpusy.PISMA.get(j.pismo, korpusy.LACINSKIE_POZA_ASCII)
    swoje = {jezyki.zloz(w) for w in j.slowa} - korpusy.ANGIELSKIE
    obce = korpusy.ANGIELSKIE - {jezyki.zloz(w) for w in j.slowa}
    return sum(w in swoje or bool(litery.search(w)) for w in slowa) > sum(w in obce for w in slowa)


def rodzaj(zrodlo):
    """Everyday text (the fortune cookies) or technical text (manual pages,
    help, manuals)."""
    return "everyday" if zrodlo == "fortunes" else "technical"


def wycinki(elementy, litery, dlugosc, ile, los):
    """Snippets that start at a word of an item and hold exactly `dlugosc`
    letters, without line ends; fewer when the text has too few."""
    wynik = []
    proby = 0
    while len(wynik) < ile and proby < 50 * ile:
        proby += 1
        tekst = los.choice(elementy)
        poczatki = [m.start() for m in re.finditer(r"(?<!\S)\S", tekst)]
        if not poczatki:
            continue
        p = los.choice(poczatki)
        k, n = p, 0
        while k < len(tekst) and n < dlugosc:
            n += tekst[k] in litery
            k += 1
        if n == dlugosc:
            wynik.append(tekst[p:k])
    return wynik


def wielkie(j):
    """The uppercase column of a shipped file: its own letters for a ring
    without case (ROT47)."""
    return j.alfabet if j.bezwielkich else "".join(jezyki.wielka(c, j.alfabet) for c in j.alfabet)


def szyfruj(tekst, male, duze, klucz, cyfry=0):
    n = len(male)
    obraz = {}
    for c in "0123456789":
        obraz[ord(c)] = chr(ord("0") + (int(c) + cyfry) % 10)
    for j in range(n):
        obraz[ord(duze[j])] = duze[(j + klucz) % n]
    for j in range(n):
        obraz[ord(male[j])] = male[(j + klucz) % n]
    return tekst.translate(obraz)


def stala(nazwa):
    """A constant of cryptanalysis/aprioryczne.h, the one table of priors."""
    with open(os.path.join(KORZEN, "cryptanalysis", "aprioryczne.h"), encoding="utf-8") as f:
        return float(re.search(r"constexpr double %s = ([0-9.eE+-]+);" % nazwa, f.read()).group(1))


# How often a ciphertext's digits were shifted too: by the key, and by 5
# (ROT18).
UDZIALCYFRKLUCZA, UDZIALROT5, UDZIALROT18 = stala("UDZIALCYFRKLUCZA"), stala("UDZIALROT5"), stala("UDZIALROT18")


def przesuniecie_cyfr(los, klucz, n):
    x = los.random()
    rot5 = UDZIALROT18 if n == 26 and klucz == 13 else UDZIALROT5
    return klucz % 10 if x < UDZIALCYFRKLUCZA else 5 if x < UDZIALCYFRKLUCZA + rot5 else 0


def odpowiedzi(werdykty, dane, wiersze):
    """cezar's answers to the byte lines, without -j, over the folder dane:
    for each (alphabet, key, log-odds against the other readings,
    probability, language, its log-odds, its probability, fits, letters,
    decryption, the text's log-odds against noise, the language's)."""
    wynik = subprocess.run([werdykty, "-d", dane], input=b"".join(w + b"\n" for w in wiersze),
                           capture_output=True, check=True).stdout.split(b"\n")
    odp = []
    for w in wynik[:len(wiersze)]:
        pola = w.split(b"\t", 11)
        odp.append((pola[0].decode(), int(pola[1]), float(pola[2]), float(pola[3]), pola[4].decode(),
                    float(pola[5]), float(pola[6]), pola[7] == b"1", int(pola[8]), pola[11], float(pola[9]),
                    float(pola[10])))
    assert len(odp) == len(wiersze), (len(odp), len(wiersze))
    return odp


def kod_jezyka(j, nazwy):
    """The language of a file's text: its name's, ROT47's the English text's."""
    if j.nazwa == "rot47":
        return "en"
    return nazwy[j.nazwa.split("-")[0]][0]


def proby(j, wstrzymane, dlugosci, ile, ziarno, czesc, zcyframi=False):
    """For the file j: (length, plaintext, ciphertext, source) of random
    keys, the snippets of each length drawn from its sources in turn; with
    zcyframi, the digits of some shifted too, as often as cezar expects
    them to be (cryptanalysis/aprioryczne.h)."""
    los = random.Random("%s-%d-%d" % (j.nazwa, ziarno, czesc))
    male, duze = j.alfabet, wielkie(j)
    zrodla = teksty_zrodel(os.path.join(wstrzymane, j.nazwa), j.kodowanie, czesc)
    litery = set(male) | set(duze)
    wynik = []
    for dlugosc in dlugosci:
        # Each source its share of the snippets, whatever its size.
        nazwy = sorted(zrodla)
        for i, zrodlo in enumerate(nazwy):
            n = ile // len(nazwy) + (i < ile % len(nazwy))
            for w in wycinki(zrodla[zrodlo], litery, dlugosc, n, los):
                # ROT47 is the shift by 47 of its ring, digits and all.
                klucz = 47 if j.nazwa == "rot47" else los.randint(1, len(male) - 1)
                cyfry = przesuniecie_cyfr(los, klucz, len(male)) if zcyframi and j.nazwa != "rot47" else 0
                wynik.append((dlugosc, w.encode(j.kodowanie),
                              szyfruj(w, male, duze, klucz, cyfry).encode(j.kodowanie), zrodlo))
    return wynik


# One snippet's answer: its length, source, whether it shows its language,
# the answer (see odpowiedzi), whether the decryption is right and whether
# the language is.
Proba = collections.namedtuple("Proba", "dlugosc zrodlo pokazuje odp dobrze jezyk")

KODOWANIA = {j.nazwa: j.kodowanie for j in jezyki.JEZYKI}


def ten_sam_tekst(odp, jawny):
    """Whether the decryption writes the plaintext: its bytes, or the same
    characters in the encoding of the alphabet that wrote it (a text of
    ASCII letters is Polish in UTF-8 as well as in code page 1250, and the
    ciphertext cannot say which the plaintext was written in)."""
    alfabet = odp[0].split(" (")[0]
    try:
        return odp[9].decode(KODOWANIA.get(alfabet, "utf-8")) == jawny
    except UnicodeDecodeError:
        return False


def zbierz(werdykty, dane, wstrzymane, dlugosci, ile, ziarno, czesc, zcyframi=False):
    """Every file's snippets and cezar's answers: by file, (file, language,
    a Proba for each snippet)."""
    nazwy = jezyki.nazwy_jezykow()

    def jeden(j):
        p = proby(j, wstrzymane, dlugosci, ile, ziarno, czesc, zcyframi)
        o = odpowiedzi(werdykty, dane, [s for _, _, s, _ in p])
        kod = kod_jezyka(j, nazwy)
        wynik = []
        for (d, jawny, _, z), a in zip(p, o):
            tekst = jawny.decode(j.kodowanie)
            wynik.append(Proba(d, z, pokazuje_jezyk(tekst, kod), a, a[9] == jawny or ten_sam_tekst(a, tekst),
                               a[4] == kod))
        return j, kod, wynik

    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pula:
        return list(pula.map(jeden, jezyki.JEZYKI))


def procent(n, razem):
    return "%.1f%%" % (100.0 * n / razem) if razem else "-"


def komorka_trafnosci(komorka):
    """The cells of a row for the answers (Proba): the language's columns
    over the snippets that show their language."""
    n = len(komorka)
    dobre = sum(p.dobrze for p in komorka)
    zle90 = sum(not p.dobrze and p.odp[7] and p.odp[3] >= PROG for p in komorka)
    pokazane = [p for p in komorka if p.pokazuje]
    jezyk = sum(p.jezyk for p in pokazane)
    jezyk90 = sum(not p.jezyk and p.odp[6] >= PROG for p in pokazane)
    nic = sum(not p.odp[7] for p in komorka)
    return "%d | %s | %s | %s | %s | %s | %s" % (n, procent(dobre, n), procent(zle90, n), procent(len(pokazane), n),
                                                procent(jezyk, len(pokazane)), procent(jezyk90, len(pokazane)),
                                                procent(nic, n))


NAGLOWEK = ("snippets | decryption right | wrong at >= 90%, status 0 | show their language | language right | "
            "wrong language at >= 90% | nothing fits |")
KRESKI = "|---|---|---|---|---|---|---|---|---|"


def tabela_trafnosci(wyniki, dlugosci):
    print("| file | L | " + NAGLOWEK)
    print(KRESKI)
    for j, kod, odp in wyniki:
        for d in dlugosci:
            komorka = [p for p in odp if p.dlugosc == d]
            if komorka:
                print("| `%s` | %d | %s |" % (j.nazwa, d, komorka_trafnosci(komorka)), flush=True)
    print("\nby the kind of text, every file together\n")
    print("| kind | L | " + NAGLOWEK)
    print(KRESKI)
    for r in ("everyday", "technical"):
        for d in dlugosci:
            komorka = [p for _, _, odp in wyniki for p in odp if p.dlugosc == d and rodzaj(p.zrodlo) == r]
            if komorka:
                print("| %s | %d | %s |" % (r, d, komorka_trafnosci(komorka)))


def niezawodnosc(pary, przedzialy=10):
    """Pairs (probability in percent, right) in bins of the probability: per
    bin (count, mean probability, share right); and the calibration error,
    the bins' distances weighed by their counts, in points."""
    kosze = [[] for _ in range(przedzialy)]
    for p, dobrze in pary:
        kosze[min(przedzialy - 1, int(p / (100.0 / przedzialy)))].append((p, dobrze))
    wiersze, blad = [], 0.0
    for k in kosze:
        if not k:
            wiersze.append((0, None, None))
            continue
        srednia = sum(p for p, _ in k) / len(k)
        trafne = 100.0 * sum(d for _, d in k) / len(k)
        wiersze.append((len(k), srednia, trafne))
        blad += len(k) * abs(srednia - trafne)
    return wiersze, blad / max(1, len(pary))


def wykres(sciezka, serie, tytul):
    """A reliability diagram in SVG: for each series (name, bins), the share
    right against the mean probability of each bin, over the diagonal."""
    s, m = 360, 40
    kolory = ["#1f4e9c", "#b5402a", "#2a7d3a", "#7a3fa0", "#8a6d00"]
    x = lambda p: m + p / 100.0 * (s - 2 * m)
    y = lambda p: s - m - p / 100.0 * (s - 2 * m)
    czesci = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
              'font-family="sans-serif" font-size="11">' % (s + 160, s, s + 160, s),
              '<rect width="100%" height="100%" fill="white"/>',
              '<text x="%d" y="20" font-size="13">%s</text>' % (m, tytul),
              '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="#999" stroke-dasharray="4 3"/>' % (x(0), y(0), x(100), y(100)),
              '<rect x="%g" y="%g" width="%g" height="%g" fill="none" stroke="#333"/>' % (m, m, s - 2 * m, s - 2 * m)]
    for t in range(0, 101, 20):
        czesci.append('<text x="%g" y="%g" text-anchor="middle">%d%%</text>' % (x(t), s - m + 15, t))
        czesci.append('<text x="%g" y="%g" text-anchor="end">%d%%</text>' % (m - 4, y(t) + 4, t))
    czesci.append('<text x="%g" y="%g" text-anchor="middle">probability given</text>' % (s / 2, s - 6))
    czesci.append('<text x="12" y="%g" transform="rotate(-90 12 %g)" text-anchor="middle">share right</text>'
                  % (s / 2, s / 2))
    for i, (nazwa, kosze) in enumerate(serie):
        kolor = kolory[i % len(kolory)]
        punkty = [(x(sr), y(tr), n) for n, sr, tr in kosze if n]
        if punkty:
            czesci.append('<polyline fill="none" stroke="%s" stroke-width="2" points="%s"/>'
                          % (kolor, " ".join("%.1f,%.1f" % (a, b) for a, b, _ in punkty)))
            for a, b, n in punkty:
                czesci.append('<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % (a, b, 2 + min(4, math.log10(n + 1)), kolor))
        czesci.append('<text x="%d" y="%d" fill="%s">%s</text>' % (s + 4, m + 14 + 16 * i, kolor, nazwa))
    czesci.append("</svg>")
    with open(sciezka, "w", encoding="utf-8") as f:
        f.write("\n".join(czesci) + "\n")


def tabela_niezawodnosci(wyniki, dlugosci, katalog):
    print("\n| L | answers | calibration error, text | calibration error, language |")
    print("|---|---|---|---|")
    serietekstu, seriejezyka = [], []
    for d in dlugosci:
        tekst = [(p.odp[3], p.dobrze) for _, _, odp in wyniki for p in odp if p.dlugosc == d]
        jezyk = [(p.odp[6], p.jezyk) for _, _, odp in wyniki for p in odp if p.dlugosc == d and p.pokazuje]
        kt, bt = niezawodnosc(tekst)
        kj, bj = niezawodnosc(jezyk)
        serietekstu.append(("L=%d" % d, kt))
        seriejezyka.append(("L=%d" % d, kj))
        print("| %d | %d | %.1f points | %.1f points |" % (d, len(tekst), bt, bj))
    print("\nthe text's probability: in each bin, answers, mean probability given, share right\n")
    print("| L |" + "".join(" %d-%d%% |" % (10 * i, 10 * i + 10) for i in range(10)))
    print("|---|" + "---|" * 10)
    for nazwa, kosze in serietekstu:
        print("| %s |" % nazwa[2:] + "".join(" %d: %.0f / %.0f |" % (n, sr, tr) if n else " - |" for n, sr, tr in kosze))
    if katalog:
        wykres(os.path.join(katalog, "niezawodnosc-tekstu.svg"), serietekstu, "the text's probability")
        wykres(os.path.join(katalog, "niezawodnosc-jezyka.svg"), seriejezyka, "the language's probability")


def losowe_teksty(los, ile, dlugosci=(20, 40)):
    """Random text, by kind, ile of each: letters of the 26 without blanks
    and in words, Polish and German letters in words, each kind at the
    lengths given (in characters), and random bytes of 30 or 300."""
    def slowa(litery, n):
        return "".join(los.choice(litery) if los.random() > 0.18 else " " for _ in range(n))
    grupy = {}
    for d in dlugosci:
        grupy["random ASCII letters, %d" % d] = ["".join(los.choice(jezyki.ASCII) for _ in range(d))
                                                for _ in range(ile)]
        grupy["random ASCII letters in words, %d" % d] = [slowa(jezyki.ASCII, d) for _ in range(ile)]
        grupy["random Polish letters in words, %d" % d] = [slowa(jezyki.POLSKI, d) for _ in range(ile)]
        grupy["random German letters in words, %d" % d] = [slowa(jezyki.NIEMIECKI, d) for _ in range(ile)]
    wiersze = {k: [w.encode() for w in v] for k, v in grupy.items()}
    wiersze["random bytes, 30 or 300"] = [bytes(los.randrange(256) for _ in range(los.choice([30, 300]))).replace(
        b"\n", b" ") for _ in range(ile)]
    return wiersze


def losowe(werdykty, dane, ile, ziarno):
    """Random letters (of the 26 and of Polish, in words), and random bytes:
    the share said to fit nothing, at status 0 with 90% or more, and the
    highest probability."""
    wiersze = losowe_teksty(random.Random("losowe-%d" % ziarno), ile)
    print("\n| random text | snippets | nothing fits | status 0 at >= 90% | highest probability |")
    print("|---|---|---|---|---|")
    for nazwa, w in wiersze.items():
        o = odpowiedzi(werdykty, dane, w)
        print("| %s | %d | %s | %d | %.1f%% |" % (nazwa, len(o), procent(sum(not a[7] for a in o), len(o)),
                                                sum(a[7] and a[3] >= PROG for a in o), max(a[3] for a in o)))


def cyfry(werdykty, dane, wstrzymane, ile, ziarno):
    """Snippets with three digits or more whose digits were shifted too, by
    the key and by 5 (ROT18's ROT5), in every shipped file but ROT47's
    (whose ring has them): the share decrypted right, digits and all, and
    the share wrong at 90% or more with status 0."""
    los = random.Random("cyfry-%d" % ziarno)
    print("\n| digits shifted | L | snippets | decryption right | wrong at >= 90%, status 0 |")
    print("|---|---|---|---|---|")
    for rodzaj_cyfr in ("by the key", "by 5 (ROT18)"):
        for dlugosc in (50, 100):
            wiersze, jawne, kodowania = [], [], []
            for j in jezyki.JEZYKI:
                if j.nazwa == "rot47":
                    continue
                zrodla = teksty_zrodel(os.path.join(wstrzymane, j.nazwa), j.kodowanie, 1)
                elementy = [e for z in zrodla.values() for e in z if sum(c.isdigit() for c in e) >= 3]
                male, duze = j.alfabet, wielkie(j)
                wybrane = [w for w in wycinki(elementy, set(male) | set(duze), dlugosc, ile, los)
                           if sum(c in "0123456789" for c in w) >= 3][:max(1, ile // 4)]
                for w in wybrane:
                    klucz = los.randint(1, len(male) - 1)
                    while rodzaj_cyfr == "by the key" and klucz % 10 == 0:
                        klucz = los.randint(1, len(male) - 1)
                    d = klucz % 10 if rodzaj_cyfr == "by the key" else 5
                    wiersze.append(szyfruj(w, male, duze, klucz, d).encode(j.kodowanie))
                    jawne.append(w)
                    kodowania.append(j.kodowanie)
            o = odpowiedzi(werdykty, dane, wiersze)
            dobrze = [a[9] == t.encode(k) or ten_sam_tekst(a, t) for a, t, k in zip(o, jawne, kodowania)]
            zle90 = sum(not d and a[7] and a[3] >= PROG for a, d in zip(o, dobrze))
            print("| %s | %d | %d | %s | %s |" % (rodzaj_cyfr, dlugosc, len(o), procent(sum(dobrze), len(o)),
                                                procent(zle90, len(o))))


def main():
    argumenty = argparse.ArgumentParser()
    argumenty.add_argument("werdykty", help="bench/werdykty.cpp built")
    argumenty.add_argument("wstrzymane", help="folder written by tools/jezyki.py --wstrzymane")
    argumenty.add_argument("--dane", default=os.path.join(KORZEN, "dane"))
    argumenty.add_argument("--proby", type=int, default=300, help="snippets per file and length")
    argumenty.add_argument("--ziarno", type=int, default=1)
    argumenty.add_argument("--wykresy", help="where to write the reliability diagrams (SVG)")
    opcje = argumenty.parse_args()
    werdykty = os.path.abspath(opcje.werdykty)
    print("cezar kryptoanaliza without -j, %d snippets per file and length, seed %d\n" % (opcje.proby, opcje.ziarno))
    wyniki = zbierz(werdykty, opcje.dane, opcje.wstrzymane, DLUGOSCI, opcje.proby, opcje.ziarno, 1)
    tabela_trafnosci(wyniki, DLUGOSCI)
    tabela_niezawodnosci(wyniki, DLUGOSCI, opcje.wykresy)
    losowe(werdykty, opcje.dane, opcje.proby, opcje.ziarno)
    cyfry(werdykty, opcje.dane, opcje.wstrzymane, opcje.proby, opcje.ziarno)


if __name__ == "__main__":
    main()
