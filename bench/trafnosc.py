#!/usr/bin/env python3
"""Key-recovery rate of cezar's key search on held-out text. For every shipped
language and each length L it cuts snippets with exactly L letters out of the
held-out half of the language's corpus (the half its weights were not counted
on), encrypts each with a random key from 1 to N-1, feeds all of one language
to one cezar process (many menu-3 dialogues, then 0) and counts the reported
keys that are right.

A second table compares, at 5 to 30 letters, the menu's rule with the n-gram
model that `cezar kryptoanaliza` uses, both run by bench/klucze.cpp (one
process a language). A third table asks `cezar kryptoanaliza` without -j (one process a snippet)
for the language and the key of snippets of 10, 20, 30 and 50 letters: right
when the language it names is the snippet's (any of that language's files)
and its decryption is the snippet.

    python3 tools/jezyki.py --wstrzymane /tmp/wstrzymane
    python3 bench/trafnosc.py build/console/cezar /tmp/wstrzymane --klucze build/bench/cezar_klucze"""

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
DLUGOSCI_JEZYKA = [10, 20, 30, 50]
DLUGOSCI_MODELU = [5, 10, 15, 20, 30]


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


def wielkie(j):
    """The uppercase column of a shipped file: its own letters for a ring
    without case (ROT47)."""
    return j.alfabet if j.bezwielkich else "".join(jezyki.wielka(c) for c in j.alfabet)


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
    argumenty.add_argument("--proby", type=int, default=2000, help="snippets per language and length")
    argumenty.add_argument("--ziarno", type=int, default=1)
    argumenty.add_argument("--klucze", help="bench/klucze.cpp built: adds the table of the n-gram model")
    argumenty.add_argument("--proby-jezyka", type=int, default=500,
                           help="snippets per language and length for the language table (0: no table)")
    argumenty.add_argument("--dopasowanie", help="bench/dopasowanie.cpp built: adds the table of the fit")
    argumenty.add_argument("--proby-dopasowania", type=int, default=600,
                           help="snippets per model and cell for the table of the fit")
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
    for j in jezyki.JEZYKI:
        nazwa, alfabet, kodowanie = j.nazwa, j.alfabet, j.kodowanie
        los = random.Random("%s-%d" % (nazwa, opcje.ziarno))
        male = alfabet
        duze = wielkie(j)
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
                    jezyki.policz([tekst], alfabet, j.bezwielkich)), j.bezwielkich))
            print("| (its held-out text's own weights) | |" +
                  trafnosc(cezar, wyrocznia.name, wejscie, klucze, opcje.proby))
    if opcje.klucze:
        model_i_punkty(os.path.abspath(opcje.klucze), opcje)
    if opcje.dopasowanie:
        dopasowanie(os.path.abspath(opcje.dopasowanie), opcje)
    if opcje.proby_jezyka:
        jezyk_i_klucz(cezar, opcje)


def dopasowanie(program, opcje):
    """Through bench/dopasowanie.cpp (cezar kryptoanaliza -j's functions):
    the share of held-out real snippets said to fit, of random letters of the
    alphabet (one run, and runs of 2 to 9 between blanks) and of random bytes
    said not to fit, and the highest confidence that random text got."""
    proby = opcje.proby_dopasowania
    print("\nthe fit (`cezar kryptoanaliza -j`), %d snippets per cell (random bytes: %d, of 30 or 300), seed %d: "
          "real text said to fit, random text said not to fit (status 3), and in brackets the highest "
          "confidence random text got\n" % (proby, proby // 4, opcje.ziarno))
    print("| model | real L=10 | L=20 | L=30 | random letters L=20 | L=30 | in words | random bytes |")
    print("|---|---|---|---|---|---|---|---|")
    dane = os.path.join(KORZEN, "dane")
    for nazwa, alfabet, kodowanie, *_ in jezyki.JEZYKI:
        if not os.path.exists(os.path.join(dane, nazwa + ".ngramy")):
            continue
        los = random.Random("dopasowanie-%s-%d" % (nazwa, opcje.ziarno))
        litery = set(alfabet) | {jezyki.wielka(c) for c in alfabet}
        tekst = tekst_pliku(os.path.join(opcje.wstrzymane, nazwa + ".txt"), kodowanie)

        def uruchom(wiersze):
            wynik = subprocess.run([program, os.path.join(dane, nazwa + ".txt"), os.path.join(dane, nazwa + ".ngramy")],
                                   input=b"".join(w + b"\n" for w in wiersze), capture_output=True,
                                   check=True).stdout.split(b"\n")
            return [w.split() for w in wynik if w]

        komorki = []
        for d in (10, 20, 30):
            r = uruchom([w.encode(kodowanie) for w in wycinki(tekst, litery, d, proby, los)])
            komorki.append(" %.1f%% |" % (100.0 * sum(int(x[5]) for x in r) / len(r)))
        losowe = [["".join(los.choice(alfabet) for _ in range(d)) for _ in range(proby)] for d in (20, 30)]
        losowe.append(["".join(los.choice(alfabet) if los.random() > 0.18 else " " for _ in range(36))
                       for _ in range(proby)])
        losowe = [[w.encode(kodowanie) for w in grupa] for grupa in losowe]
        losowe.append([bytes(los.randrange(256) for _ in range(los.choice([30, 300]))).replace(b"\n", b" ")
                       for _ in range(proby // 4)])
        for grupa in losowe:
            r = uruchom(grupa)
            komorki.append(" %.1f%% (%.1f%%) |" % (100.0 * sum(1 - int(x[5]) for x in r) / len(r),
                                                  max(float(x[3]) for x in r)))
        print("| `%s` |" % nazwa + "".join(komorki), flush=True)


def model_i_punkty(klucze, opcje):
    print("\nkeys found by the menu's rule (letter frequencies) and by the n-gram model "
          "(`cezar kryptoanaliza`), %d snippets per cell, seed %d\n" % (opcje.proby, opcje.ziarno))
    print("| file | N | rule |" + "".join(" L=%d |" % d for d in DLUGOSCI_MODELU))
    print("|---|---|---|" + "---|" * len(DLUGOSCI_MODELU))
    dane = os.path.join(KORZEN, "dane")
    z_modelem = {j.nazwa for j in jezyki.JEZYKI if j.model}
    for j in jezyki.JEZYKI:
        nazwa, alfabet, kodowanie = j.nazwa, j.alfabet, j.kodowanie
        # The model that serves the file by the name rule; none for ROT47,
        # which every model reads (the language table below).
        model = jezyki.model_jezyka(nazwa, z_modelem)
        if model is None:
            continue
        los = random.Random("model-%s-%d" % (nazwa, opcje.ziarno))
        male = alfabet
        duze = wielkie(j)
        tekst = tekst_pliku(os.path.join(opcje.wstrzymane, nazwa + ".txt"), kodowanie)
        wejscie, oczekiwane = [], []
        for dlugosc in DLUGOSCI_MODELU:
            for w in wycinki(tekst, set(male) | set(duze), dlugosc, opcje.proby, los):
                klucz = los.randint(1, len(male) - 1)
                oczekiwane.append(klucz)
                wejscie.append(szyfruj(w, male, duze, klucz).encode(kodowanie) + b"\n")
        wynik = subprocess.run([klucze, os.path.join(dane, nazwa + ".txt"), os.path.join(dane, model + ".ngramy")],
                               input=b"".join(wejscie), capture_output=True, check=True).stdout.split(b"\n")
        pary = [w.split() for w in wynik if w]
        assert len(pary) == len(oczekiwane)
        for kolumna, regula in ((0, "frequencies"), (1, "n-grams")):
            komorki = []
            for i, _ in enumerate(DLUGOSCI_MODELU):
                od = i * opcje.proby
                trafione = sum(int(pary[j][kolumna]) == oczekiwane[j] for j in range(od, od + opcje.proby))
                komorki.append(" %.1f%% |" % (100.0 * trafione / opcje.proby))
            print(("| `%s` | %d |" % (nazwa, len(male)) if kolumna == 0 else "| | |") +
                  " %s |" % regula + "".join(komorki), flush=True)


def jezyk_rodzina(nazwa):
    # "rot47 (angielski)": ROT47 as the model of that language read it.
    return nazwa.split(" ")[0].split("-")[0]


def slowa(tekst):
    return re.findall(r"[^\W\d_]+", tekst.lower())


# A few of each language's commonest function words, as its texts write them
# (with and without diacritics): enough to tell that a snippet is in another
# language. Counted from the corpora they would carry that language's
# quotations too, so they are written down instead; no word of one letter,
# as those (a, i, o, e, y, w, z) belong to too many languages.
SLOWA_FUNKCYJNE = {
    "angielski": "the and of to is in that it for you with be are this was not on have as at by but or from".split(),
    "polski": "nie na sie się to jest do ze że jak co po tak ale od za czy juz już mi jestem bo".split(),
    "niemiecki": "der die das und ist nicht ein eine zu den mit sich auf ich es von dem du wir aber auch".split(),
    "francuski": "le la les des et est une un du pour dans que qui pas sur au avec vous il ce sont ou en".split(),
    "hiszpanski": "el la los las es que de en un una por con no se su para del al lo como pero".split(),
    "wloski": "il di che la le un una per non sono del della con si da lo gli ma come".split(),
    "portugalski": "os as de que do da em um uma para com nao não se por mais mas como".split(),
    "czeski": "je se na to že ze do jak ale by jsem si tak jako pro jsou".split(),
}


def czeste_slowa(opcje):
    return {r: set(w) for r, w in SLOWA_FUNKCYJNE.items()}


def w_innym_jezyku(wycinek, rodzina, czeste):
    """True when more of the snippet's words are function words of one other
    language than of its own: a passage that its corpus quotes in another
    language (English in the French manuals, English IRC logs among the
    Polish fortunes), where naming that other language is no mistake."""
    if rodzina not in czeste:
        return False
    w = slowa(wycinek)
    wlasne = sum(x in czeste[rodzina] for x in w)
    obce = max(sum(x in zbior and x not in czeste[rodzina] for x in w)
               for r, zbior in czeste.items() if r != rodzina)
    return obce > wlasne


def jezyk_i_klucz(cezar, opcje):
    print("\nlanguage and key both right (`cezar kryptoanaliza` without -j, every shipped file tried), "
          "%d snippets per cell, seed %d; in brackets, on the snippets that are in the file's language "
          "(the last column: the share left out as mostly another language's function words)\n"
          % (opcje.proby_jezyka, opcje.ziarno))
    print("| file |" + "".join(" L=%d |" % d for d in DLUGOSCI_JEZYKA) + " left out |")
    print("|---|" + "---|" * (len(DLUGOSCI_JEZYKA) + 1))
    env = dict(os.environ)
    env.pop("CEZAR_DANE", None)
    czeste = czeste_slowa(opcje)

    def sprobuj(zadanie):
        nazwa, jawny, szyfr = zadanie
        wynik = subprocess.run([cezar, "kryptoanaliza", "-d", os.path.join(KORZEN, "dane")], input=szyfr,
                               capture_output=True, env=env)
        jezyk = re.search(rb"^jezyk: (.*)$", wynik.stderr, re.M)
        # Status 3 (nothing fits) still writes the decryption: recovered
        # when it is the snippet. The plaintext comes back whatever the
        # language named when another language's file has the same ring
        # (the 26 ASCII letters).
        tekst = wynik.returncode in (0, 3) and wynik.stdout == jawny
        return (tekst and jezyk is not None and jezyk_rodzina(jezyk.group(1).decode()) == jezyk_rodzina(nazwa),
                tekst)

    teksty = []
    with concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pula:
        for j in jezyki.JEZYKI:
            nazwa, alfabet, kodowanie = j.nazwa, j.alfabet, j.kodowanie
            los = random.Random("jezyk-%s-%d" % (nazwa, opcje.ziarno))
            male = alfabet
            duze = wielkie(j)
            tekst = tekst_pliku(os.path.join(opcje.wstrzymane, nazwa + ".txt"), kodowanie)
            komorki, pominiete, razem, wrocily = [], 0, 0, []
            for dlugosc in DLUGOSCI_JEZYKA:
                zadania, obce = [], []
                for w in wycinki(tekst, set(male) | set(duze), dlugosc, opcje.proby_jezyka, los):
                    klucz = los.randint(1, len(male) - 1)
                    zadania.append((nazwa, w.encode(kodowanie), szyfruj(w, male, duze, klucz).encode(kodowanie)))
                    obce.append(w_innym_jezyku(w, jezyk_rodzina(nazwa), czeste))
                wyniki = list(pula.map(sprobuj, zadania))
                trafione = [j for j, _ in wyniki]
                wrocily.append(100.0 * sum(t for _, t in wyniki) / len(wyniki))
                swoje = [t for t, o in zip(trafione, obce) if not o]
                pominiete += sum(obce)
                razem += len(obce)
                komorki.append(" %.1f%% (%.1f%%) |" % (100.0 * sum(trafione) / len(trafione),
                                                      100.0 * sum(swoje) / max(1, len(swoje))))
            print("| `%s` |" % nazwa + "".join(komorki) + " %.1f%% |" % (100.0 * pominiete / razem), flush=True)
            teksty.append((nazwa, wrocily))
    print("\nplaintext recovered (the same runs: the decryption is the snippet, whichever language is named)\n")
    print("| file |" + "".join(" L=%d |" % d for d in DLUGOSCI_JEZYKA))
    print("|---|" + "---|" * len(DLUGOSCI_JEZYKA))
    for nazwa, wrocily in teksty:
        print("| `%s` |" % nazwa + "".join(" %.1f%% |" % w for w in wrocily))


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
