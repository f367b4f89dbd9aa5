#!/usr/bin/env python3
"""Puts the page together: one cezar.html with its style, its scripts, the
engine (WebAssembly inside its script), the shipped alphabets and their
gzipped models, and the words the page shares with the command line's
message catalogues (po/*.po) when they are there."""

import argparse
import base64
import gzip
import json
import os
import re
import sys

# The code page of each single-byte alphabet with letters beyond ASCII, by
# a part of its name, as the browser's TextDecoder names it, and Python's
# codec of it.
KODOWANIA = {"cp1250": "windows-1250", "iso88592": "iso-8859-2", "cp1251": "windows-1251"}
KODEKI = {"windows-1250": "cp1250", "iso-8859-2": "iso8859_2", "windows-1251": "cp1251"}
# A model in a code page whose lines are a UTF-8 model's but this many is
# shipped as those lines.
NAJWIECEJINNYCH = 16

# The catalogue words the page uses: the msgids of the command line's
# lines that the page shows too.
WSPOLNE = [
    "jezyk: %s\n",
    "jezyk: %s (pewnosc %.1f%%)\n",
    "jezyk: %s (pewnosc %.1f%%; albo %s, %.1f%%)\n",
    "klucz: %d (pewnosc %.1f%%)\n",
    "klucz: %d\n",
    "cyfry: %d\n",
    "nic nie pasuje: przypadkowe znaki wyjasniaja tekst lepiej (%.1f%%)",
    "nie ma czego lamac: tekst nie ma liter zadnego alfabetu",
    "%s nie przesuwa liter: %s (zostaja jak byly); przesuwa je %s",
    "alfabet -a",
    "nie ma w nim zadnej litery",
    "wiecej niz %d liter",
    "ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu",
    "%s stoi juz jako litera %d (mala); takiego szyfru nie da sie odwrocic",
    "%s stoi juz jako litera %d (wielka); takiego szyfru nie da sie odwrocic",
    "%s%s ma jedna forme, a %s%s dwie: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic",
    "%s%s ma dwie formy, a %s%s jedna: szyfr zamienialby dwie formy w jedna i nie dalby sie odwrocic",
    " (litera %d)",
    "; te litery bez wielkosci (wielkie litery tekstu zostaja jak byly): %s",
    "; ':' dzieli male:DUZE tylko w srodku, miedzy tyle samo liter",
]


def przeczytaj(sciezka, tryb="r"):
    with open(sciezka, tryb, **({} if "b" in tryb else {"encoding": "utf-8"})) as plik:
        return plik.read()


def napis(wiersz):
    """The C string of a PO line's quoted part."""
    tresc = wiersz[wiersz.index('"') + 1:wiersz.rindex('"')]
    zamiany = {"n": "\n", "t": "\t", '"': '"', "\\": "\\"}
    return re.sub(r"\\(.)", lambda m: zamiany.get(m.group(1), m.group(1)), tresc)


def katalog(sciezka):
    """The entries of a PO file: msgid -> msgstr or the list of plural
    forms, the fuzzy and untranslated left out; and the plural rule."""
    wpisy, wpis, pole = {}, {}, None

    def zamknij():
        if "msgid" in wpis and not wpis.get("fuzzy"):
            formy = [wpis[k] for k in sorted(wpis) if k.startswith("msgstr[")]
            tekst = formy if formy else wpis.get("msgstr", "")
            if tekst and all(tekst):
                wpisy[wpis["msgid"]] = tekst
        wpis.clear()

    for wiersz in przeczytaj(sciezka).splitlines():
        wiersz = wiersz.strip()
        if not wiersz:
            zamknij()
            pole = None
        elif wiersz.startswith("#,"):
            wpis["fuzzy"] = "fuzzy" in wiersz
        elif wiersz.startswith("#"):
            continue
        elif wiersz.startswith('"'):
            if pole is not None:
                wpis[pole] += napis(wiersz)
        else:
            pole = wiersz.split(None, 1)[0]
            wpis[pole] = napis(wiersz)
    zamknij()
    naglowek = wpisy.pop("", "")
    regula = re.search(r"plural=([^;\n]+)", naglowek if isinstance(naglowek, str) else "")
    return wpisy, regula.group(1).strip() if regula else "n != 1"


def slowa(katalogi):
    """For each catalogue of the page's languages: the shared words and the
    plural rule, as a JavaScript object."""
    czesci = []
    for jezyk in ("pl", "en"):
        sciezka = os.path.join(katalogi, jezyk + ".po")
        if not os.path.exists(sciezka):
            continue
        wpisy, regula = katalog(sciezka)
        if not re.fullmatch(r"[n0-9 ()?:<>=!%&|+-]+", regula):
            sys.exit(f"zloz.py: {sciezka}: a plural rule the page cannot take: {regula}")
        wspolne = {m: wpisy[m] for m in WSPOLNE if m in wpisy}
        czesci.append(f"{json.dumps(jezyk)}: {{liczba: n => Number({regula}), "
                      f"slowa: {json.dumps(wspolne, ensure_ascii=False)}}}")
    return "{" + ", ".join(czesci) + "}"


def nazwyjezykow(sciezka):
    """The languages' names of language/nazwy.tsv, as the program reads them:
    five fields a line, blank lines and those of '#' skipped; by the name
    their files begin with, the English and the Polish name."""
    if not os.path.exists(sciezka):
        return {"pl": {}, "en": {}}
    nazwy = {"pl": {}, "en": {}}
    for wiersz in przeczytaj(sciezka).splitlines():
        pola = wiersz.split("\t")
        if wiersz.startswith("#") or len(pola) != 5:
            continue
        nazwy["en"][pola[0]] = pola[2]
        nazwy["pl"][pola[0]] = pola[3]
    return nazwy


def kodowanie(nazwa, tresc):
    """The text encoding of an alphabet's texts in the page."""
    if all(b < 0x80 for b in tresc):
        return "utf-8"
    try:
        tresc.decode("utf-8")
        return "utf-8"
    except UnicodeDecodeError:
        pass
    for czesc, etykieta in KODOWANIA.items():
        if czesc in nazwa.split("-"):
            return etykieta
    sys.exit(f"zloz.py: {nazwa}.txt: a single-byte alphabet of an unknown code page "
             f"(name it with one of {', '.join(KODOWANIA)})")


def skrot(bajty):
    """FNV-1a, 32 bits: the page checks a model it rebuilt by it."""
    h = 0x811C9DC5
    for b in bajty:
        h = ((h ^ b) * 0x01000193) & 0xFFFFFFFF
    return h


def pochodna(tresc, etykieta, zrodla):
    """A model in a code page that is one of the UTF-8 models in that code
    page but for a few lines (its header's comment, its calibration): that
    model's name and those lines, or None."""
    try:
        wiersze = tresc.decode(KODEKI[etykieta]).split("\n")
    except UnicodeDecodeError:
        return None
    for nazwa, tekst in zrodla.items():
        try:
            jego = tekst.decode("utf-8").split("\n")
        except UnicodeDecodeError:
            continue
        if len(jego) != len(wiersze):
            continue
        inne = {str(i): w for i, (w, z) in enumerate(zip(wiersze, jego)) if w != z}
        odbudowany = "\n".join(inne.get(str(i), z) for i, z in enumerate(jego))
        if len(inne) <= NAJWIECEJINNYCH and odbudowany.encode(KODEKI[etykieta]) == tresc:
            return {"z": nazwa, "wiersze": inne, "dlugosc": len(tresc), "skrot": skrot(tresc)}
    return None


def wskrypcie(tekst):
    """Text that a <script> element holds to its end whatever it says."""
    return tekst.replace("</", "<\\/")


def main():
    p = argparse.ArgumentParser(description=__doc__)
    p.add_argument("--zrodla", required=True, help="the folder of the page's sources (strona/)")
    p.add_argument("--silnik", required=True, help="the engine's script, WebAssembly inside")
    p.add_argument("--dane", required=True, help="the folder of the gzipped models")
    p.add_argument("--jezyki", nargs="+", required=True, help="the language files")
    p.add_argument("--katalogi", required=True, help="the folder of the catalogues (po/)")
    p.add_argument("--nazwy", required=True, help="the table of the languages' names (language/nazwy.tsv)")
    p.add_argument("--wersja", required=True)
    p.add_argument("--wynik", required=True)
    a = p.parse_args()

    dane = {"jezyki": {}, "kodowania": {}, "modele": {}, "pochodne": {}}
    for sciezka in sorted(a.jezyki):
        nazwa = os.path.basename(sciezka)[:-len(".txt")]
        tresc = przeczytaj(sciezka, "rb")
        dane["jezyki"][nazwa] = base64.b64encode(tresc).decode("ascii")
        dane["kodowania"][nazwa] = kodowanie(nazwa, tresc)
    spakowane = {plik[:-len(".ngramy.gz")]: przeczytaj(os.path.join(a.dane, plik), "rb")
                 for plik in sorted(os.listdir(a.dane)) if plik.endswith(".ngramy.gz")}
    # A model in a code page is most often its language's UTF-8 model with
    # its letters in that code page: the page rebuilds it from that one.
    zutf8 = {n: gzip.decompress(b) for n, b in spakowane.items() if dane["kodowania"].get(n, "utf-8") == "utf-8"}
    for nazwa, tresc in spakowane.items():
        etykieta = dane["kodowania"].get(nazwa, "utf-8")
        odbudowa = pochodna(gzip.decompress(tresc), etykieta, zutf8) if etykieta != "utf-8" else None
        if odbudowa:
            dane["pochodne"][nazwa] = odbudowa
        else:
            dane["modele"][nazwa] = base64.b64encode(tresc).decode("ascii")

    zrodla = lambda nazwa: przeczytaj(os.path.join(a.zrodla, nazwa))
    strona = zrodla("cezar.html")
    wstawki = {
        "/*STYL*/": zrodla("styl.css"),
        "/*SILNIK*/": wskrypcie(przeczytaj(a.silnik) + "\n" + zrodla("praca.js")),
        "/*DANE*/": wskrypcie(json.dumps(dane, separators=(",", ":"))),
        "/*SKRYPTY*/": wskrypcie("const KATALOGI = " + slowa(a.katalogi) + ";\n" +
                                 "const TABELANAZW = " + json.dumps(nazwyjezykow(a.nazwy), ensure_ascii=False) + ";\n" +
                                 zrodla("napisy.js") +
                                 zrodla("wykresy.js") + zrodla("strona.js")),
        "@WERSJA@": a.wersja,
    }
    for znacznik in wstawki:
        if znacznik not in strona:
            sys.exit(f"zloz.py: cezar.html lacks {znacznik}")
    # In one pass, so that nothing put in is read as a marker.
    strona = re.sub("|".join(map(re.escape, wstawki)), lambda m: wstawki[m.group(0)], strona)
    tymczasowy = a.wynik + ".nowy"
    with open(tymczasowy, "w", encoding="utf-8") as plik:
        plik.write(strona)
    os.replace(tymczasowy, a.wynik)


if __name__ == "__main__":
    main()
