#!/usr/bin/env python3
"""Rebuilds the language files in dane/ from text corpora installed from Debian
packages, and dane/README.md with what each file was counted on.

    apt-get install -y --no-install-recommends $(python3 tools/jezyki.py --pakiety)
    python3 tools/jezyki.py                 # writes dane/*.txt and dane/README.md
    python3 tools/jezyki.py --wstrzymane DIR  # also writes the held-out halves

Each language's sources (tools/korpusy.py) are cut into items (one fortune
cookie, one paragraph), in path order; the even-numbered items are counted,
the odd-numbered ones are held out for the calibration and the accuracy
benchmark. Weights are basis points rounded by largest
remainder so that every file sums to exactly 10000."""

import argparse
import collections
import os
import re
import sys
import unicodedata

KORZEN = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(KORZEN, "tools"))
import korpusy  # noqa: E402

ASCII = "abcdefghijklmnopqrstuvwxyz"
POLSKI = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż"
ROSYJSKI = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"
# The full alphabets of the UTF-8 files, in each language's own order. Czech
# ch is a digraph, two units of a text, so it cannot be one letter: c and h
# stay letters of their own. German adds ä ö ü ß after a, o, u and s, as its
# dictionaries sort them. Spanish has 27 letters (ñ after n); its marked
# vowels á é í ó ú ü are the same letters to the language but stand in every
# sentence, and a letter that passes unchanged shows through the ciphertext,
# so they are letters here, each right after its base letter.
CZESKI = "aábcčdďeéěfghiíjklmnňoópqrřsštťuúůvwxyýzž"
NIEMIECKI = "aäbcdefghijklmnoöpqrsßtuüvwxyz"
HISZPANSKI = "aábcdeéfghiíjklmnñoópqrstuúüvwxyz"
UKRAINSKI = "абвгґдеєжзиіїйклмнопрстуфхцчшщьюя"
# Greek: the 24 letters; final sigma is a form of sigma that only ends a
# word, and the vowels with tonos or dialytika are the same letters marked,
# so they are letters after their base letter for the same reason as Spanish.
# Final sigma has no uppercase of its own (Σ is sigma's). Its uppercase
# column holds the capital lunate sigma Ϲ, which Greek text does not use: an
# uppercase letter that a shift takes to final sigma's place then stays
# uppercase, where ς in both columns would come back lowercase (the first
# match among the lowercase forms wins), and a second Σ would come back as
# sigma's neighbour. ΐ and ΰ, whose uppercase is two characters, are left
# out (they are rare).
GRECKI = "αάβγδεέζηήθιίϊκλμνξοόπρσςτυύϋφχψωώ"
# French, Italian and Portuguese with their marked letters, each after its
# base letter as in their dictionaries' order.
FRANCUSKI = "aàâæbcçdeéèêëfghiîïjklmnoôœpqrstuùûüvwxyÿz"
WLOSKI = "aàbcdeèéfghiìjklmnoòpqrstuùvwxyz"
PORTUGALSKI = "aáâãàbcçdeéêfghiíjklmnoóôõpqrstuúüvwxyz"
# Dutch has the 26 letters; its accents (één, vóór) and its trema
# (ideeën, geïnstalleerd) mark the same letters, each after its base letter.
NIDERLANDZKI = "aábcdeéèëfghiíïjklmnoóöpqrstuúüvwxyz"
# The Nordic letters come after z, each language in its own order.
SZWEDZKI = ASCII + "åäö"
DUNSKI = ASCII + "æøå"
NORWESKI = ASCII + "æøå"
FINSKI = ASCII + "åäö"
# Estonian puts š and ž after s and z, and z ž before t; õ ä ö ü come after
# w, and the foreign x and y last.
ESTONSKI = "abcdefghijklmnopqrsšzžtuvwõäöüxy"
# Hungarian's digraphs (cs, gy, sz, ...) are two letters of a text, as
# Czech ch; its long vowels and ö ő ü ű are letters after their base.
WEGIERSKI = "aábcdeéfghiíjklmnoóöőpqrstuúüűvwxyz"
SLOWACKI = "aáäbcčdďeéfghiíjklĺľmnňoóôpqrŕsštťuúvwxyýzž"
# The South Slavic Latin alphabets have no q, w, x and y; the letters users
# type (technical text is full of them) are the ring of the -utf8 file, the
# official alphabet a ring of its own, as for Polish. Croatian dž, lj and nj
# are two letters of a text.
SLOWENSKI = "abcčdefghijklmnopqrsštuvwxyzž"
CHORWACKI = "abcčćdđefghijklmnopqrsštuvwxyzž"
# Lithuanian y is a vowel, after į; q, w and x stand where the Latin order
# has them.
LITEWSKI = "aąbcčdeęėfghiįyjklmnopqrsštuųūvwxzž"
LOTEWSKI = "aābcčdeēfgģhiījkķlļmnņopqrsštuūvwxyzž"
# Romanian s and t with the comma below, as the standard writes them; the
# older cedilla forms are read as them (see uzyteczne).
RUMUNSKI = "aăâbcdefghiîjklmnopqrsștțuvwxyz"
# Turkish dotless ı before dotted i, each its own letter with its own
# capital: ı I and i İ (see wielka).
TURECKI = "abcçdefgğhıijklmnoöpqrsştuüvwxyz"
KATALONSKI = "aàbcçdeéèfghiíïjklmnoóòpqrstuúüvwxyz"
GALICYJSKI = "aábcdeéfghiíjklmnñoópqrstuúüvwxyz"
BASKIJSKI = "abcdefghijklmnñopqrstuvwxyz"
ESPERANTO = "abcĉdefgĝhĥijĵklmnopqrsŝtuŭvwxyz"
BULGARSKI = "абвгдежзийклмнопрстуфхцчшщъьюя"
SERBSKI = "абвгдђежзијклљмнњопрстћуфхцчџш"


def bez(alfabet, litery):
    return "".join(c for c in alfabet if c not in litery)


# The alphabets that other tools and textbooks shift by, beside the full
# ones: a letter left out of the ring passes unchanged, and the language's
# model, counted on all of its letters, still reads it as a letter.
POLSKI32 = bez(POLSKI, "qvx")          # the official alphabet
ROSYJSKI32 = bez(ROSYJSKI, "ё")        # ё written as е, or left as it is
GRECKI24 = "αβγδεζηθικλμνξοπρστυφχψω"  # marked vowels and final sigma unchanged
HISZPANSKI27 = bez(HISZPANSKI, "áéíóúü")  # ñ after n
# The official alphabets without q, w, x and y (Lithuanian's has its own y).
SLOWENSKI25 = bez(SLOWENSKI, "qwxy")
CHORWACKI27 = bez(CHORWACKI, "qwxy")
LITEWSKI32 = bez(LITEWSKI, "qwx")
LOTEWSKI33 = bez(LOTEWSKI, "qwxy")
TURECKI29 = bez(TURECKI, "qwx")
ESPERANTO28 = bez(ESPERANTO, "qwxy")
# ROT47: the 94 printable ASCII characters as one ring without case, each
# its own uppercase form; it belongs to no language, so every model reads
# what it decrypts.
ROT47 = "".join(chr(c) for c in range(33, 127))

# Uppercase forms that str.upper() does not give as one new letter.
WIELKIE = {"ß": "ẞ", "ς": "Ϲ"}
# An alphabet with the dotless ı pairs the letters as Turkish does: i with
# the dotted İ, ı with I.
TURECKIE = {"i": "İ", "ı": "I"}


def wielka(litera, alfabet=""):
    if "ı" in alfabet and litera in TURECKIE:
        return TURECKIE[litera]
    return WIELKIE.get(litera, litera.upper())


def male(tekst, alfabet):
    """The text in lowercase as the alphabet pairs its letters: Turkish I is
    ı and İ is i, where str.lower() would make them i and i with a dot."""
    if "ı" in alfabet:
        tekst = tekst.replace("I", "ı").replace("İ", "i")
    return tekst.lower()

# Letters that Unicode decomposition does not take to a base letter.
ZLOZENIA = str.maketrans({"ł": "l", "Ł": "L", "ß": "ss", "ẞ": "SS", "æ": "ae", "Æ": "AE",
                          "œ": "oe", "Œ": "OE", "ø": "o", "Ø": "O", "đ": "d", "Đ": "D",
                          "ð": "d", "Ð": "D", "þ": "th", "Þ": "TH", "ı": "i", "ŀ": "l"})
ZNAKIDIAKRYTYCZNE = re.compile(r"[\u0300-\u036f]")


def zloz(tekst):
    """Letters with diacritics to their base letters: ą->a, ł->l, ß->ss, é->e."""
    tekst = tekst.translate(ZLOZENIA)
    return ZNAKIDIAKRYTYCZNE.sub("", unicodedata.normalize("NFD", tekst))


# --- corpora ---------------------------------------------------------------

# The sources of each language (tools/korpusy.py): fortune cookies, Debian's
# translated manual pages, help and manuals, each cut into items whose even
# half is counted and odd half held out.
def zrodla_jezyka(kod):
    try:
        return korpusy.zrodla(kod)
    except korpusy.BrakPakietu as e:
        sys.exit("tools/jezyki.py: corpus package %s is not installed: apt-get install -y "
                 "--no-install-recommends $(python3 tools/jezyki.py --pakiety)" % e)


# The shipped files: name, alphabet, code page, language of the corpora, folded or not, whether
# it has a model of its own (else it shares its language's, see
# docs/language-files.md), what for.
Jezyk = collections.namedtuple("Jezyk", "nazwa alfabet kodowanie korpus skladany model opis bezwielkich",
                               defaults=(False,))

JEZYKI = [Jezyk(*w) for w in [
    ("polski", ASCII, "ascii", "pl", True, True, "Polish typed without diacritics, any terminal"),
    ("angielski", ASCII, "ascii", "en", True, True, "English, any terminal"),
    ("niemiecki", ASCII, "ascii", "de", True, True, "German typed without umlauts, any terminal"),
    ("francuski", ASCII, "ascii", "fr", True, True, "French typed without accents, any terminal"),
    ("hiszpanski", ASCII, "ascii", "es", True, True, "Spanish typed without accents, any terminal"),
    ("wloski", ASCII, "ascii", "it", True, True, "Italian typed without accents, any terminal"),
    ("portugalski", ASCII, "ascii", "pt", True, True, "Portuguese typed without accents, any terminal"),
    ("czeski", ASCII, "ascii", "cs", True, True, "Czech typed without diacritics, any terminal"),
    ("niderlandzki", ASCII, "ascii", "nl", True, True, "Dutch typed without accents and trema, any terminal"),
    ("szwedzki", ASCII, "ascii", "sv", True, True, "Swedish typed without å, ä and ö, any terminal"),
    ("dunski", ASCII, "ascii", "da", True, True, "Danish typed without æ, ø and å, any terminal"),
    ("norweski", ASCII, "ascii", "nb", True, True, "Norwegian (Bokmål) typed without æ, ø and å, any terminal"),
    ("finski", ASCII, "ascii", "fi", True, True, "Finnish typed without ä and ö, any terminal"),
    ("estonski", ASCII, "ascii", "et", True, True, "Estonian typed without diacritics, any terminal"),
    ("wegierski", ASCII, "ascii", "hu", True, True, "Hungarian typed without accents, any terminal"),
    ("slowacki", ASCII, "ascii", "sk", True, True, "Slovak typed without diacritics, any terminal"),
    ("slowenski", ASCII, "ascii", "sl", True, True, "Slovene typed without č, š and ž, any terminal"),
    ("chorwacki", ASCII, "ascii", "hr", True, True, "Croatian typed without diacritics, any terminal"),
    ("litewski", ASCII, "ascii", "lt", True, True, "Lithuanian typed without diacritics, any terminal"),
    ("lotewski", ASCII, "ascii", "lv", True, True, "Latvian typed without diacritics, any terminal"),
    ("rumunski", ASCII, "ascii", "ro", True, True, "Romanian typed without diacritics, any terminal"),
    ("turecki", ASCII, "ascii", "tr", True, True, "Turkish typed without its letters beyond the 26, any terminal"),
    ("katalonski", ASCII, "ascii", "ca", True, True, "Catalan typed without accents, any terminal"),
    ("galicyjski", ASCII, "ascii", "gl", True, True, "Galician typed without accents and ñ, any terminal"),
    ("baskijski", ASCII, "ascii", "eu", True, True, "Basque typed without ñ, any terminal"),
    ("indonezyjski", ASCII, "ascii", "id", True, True, "Indonesian, its 26 letters, any terminal"),
    ("esperanto", ASCII, "ascii", "eo", True, True, "Esperanto typed without its circumflexes and breve, any terminal"),
    ("polski-cp1250", POLSKI, "cp1250", "pl", False, True,
     "Polish with all 35 letters, for Windows consoles and files in code page 1250"),
    ("polski-iso88592", POLSKI, "iso8859_2", "pl", False, True,
     "Polish with all 35 letters, for terminals and files in ISO 8859-2"),
    ("rosyjski-cp1251", ROSYJSKI, "cp1251", "ru", False, True,
     "Russian, 33 letters, for Windows consoles and files in code page 1251"),
    ("polski-utf8", POLSKI, "utf-8", "pl", False, True, "Polish with all 35 letters, UTF-8"),
    ("rosyjski-utf8", ROSYJSKI, "utf-8", "ru", False, True, "Russian, 33 letters, UTF-8"),
    ("czeski-utf8", CZESKI, "utf-8", "cs", False, True, "Czech with all 41 single letters, UTF-8"),
    ("niemiecki-utf8", NIEMIECKI, "utf-8", "de", False, True, "German with umlauts and sharp s, UTF-8"),
    ("hiszpanski-utf8", HISZPANSKI, "utf-8", "es", False, True, "Spanish with ñ and marked vowels, UTF-8"),
    ("ukrainski-utf8", UKRAINSKI, "utf-8", "uk", False, True, "Ukrainian, 33 letters, UTF-8"),
    ("grecki-utf8", GRECKI, "utf-8", "el", False, True, "Greek with marked vowels and final sigma, UTF-8"),
    ("francuski-utf8", FRANCUSKI, "utf-8", "fr", False, True, "French with its marked letters, UTF-8"),
    ("wloski-utf8", WLOSKI, "utf-8", "it", False, True, "Italian with its marked vowels, UTF-8"),
    ("portugalski-utf8", PORTUGALSKI, "utf-8", "pt", False, True,
     "Portuguese with its marked letters, UTF-8"),
    ("niderlandzki-utf8", NIDERLANDZKI, "utf-8", "nl", False, True, "Dutch with its accents and trema, UTF-8"),
    ("szwedzki-utf8", SZWEDZKI, "utf-8", "sv", False, True, "Swedish, 29 letters, UTF-8"),
    ("dunski-utf8", DUNSKI, "utf-8", "da", False, True, "Danish, 29 letters, UTF-8"),
    ("norweski-utf8", NORWESKI, "utf-8", "nb", False, True, "Norwegian (Bokmål), 29 letters, UTF-8"),
    ("finski-utf8", FINSKI, "utf-8", "fi", False, True, "Finnish, 29 letters, UTF-8"),
    ("estonski-utf8", ESTONSKI, "utf-8", "et", False, True, "Estonian, 32 letters, UTF-8"),
    ("wegierski-utf8", WEGIERSKI, "utf-8", "hu", False, True, "Hungarian with all 35 single letters, UTF-8"),
    ("slowacki-utf8", SLOWACKI, "utf-8", "sk", False, True, "Slovak with all 43 single letters, UTF-8"),
    ("slowenski-utf8", SLOWENSKI, "utf-8", "sl", False, True, "Slovene, 25 letters and q, w, x, y, UTF-8"),
    ("chorwacki-utf8", CHORWACKI, "utf-8", "hr", False, True, "Croatian, 27 single letters and q, w, x, y, UTF-8"),
    ("litewski-utf8", LITEWSKI, "utf-8", "lt", False, True, "Lithuanian, 32 letters and q, w, x, UTF-8"),
    ("lotewski-utf8", LOTEWSKI, "utf-8", "lv", False, True, "Latvian, 33 letters and q, w, x, y, UTF-8"),
    ("rumunski-utf8", RUMUNSKI, "utf-8", "ro", False, True, "Romanian, 31 letters, UTF-8"),
    ("turecki-utf8", TURECKI, "utf-8", "tr", False, True, "Turkish, 29 letters and q, w, x, UTF-8"),
    ("katalonski-utf8", KATALONSKI, "utf-8", "ca", False, True, "Catalan with its marked letters, UTF-8"),
    ("galicyjski-utf8", GALICYJSKI, "utf-8", "gl", False, True, "Galician with ñ and marked vowels, UTF-8"),
    ("baskijski-utf8", BASKIJSKI, "utf-8", "eu", False, True, "Basque, 27 letters with ñ, UTF-8"),
    ("esperanto-utf8", ESPERANTO, "utf-8", "eo", False, True, "Esperanto, 28 letters and q, w, x, y, UTF-8"),
    ("bulgarski-utf8", BULGARSKI, "utf-8", "bg", False, True, "Bulgarian, 30 letters, UTF-8"),
    ("serbski-utf8", SERBSKI, "utf-8", "sr", False, True, "Serbian in Cyrillic, 30 letters, UTF-8"),
    ("polski-utf8-32", POLSKI32, "utf-8", "pl", False, False,
     "Polish, the official 32 letters (q, v, x unchanged), UTF-8"),
    ("rosyjski-utf8-32", ROSYJSKI32, "utf-8", "ru", False, False, "Russian, 32 letters (ё unchanged), UTF-8"),
    ("grecki-utf8-24", GRECKI24, "utf-8", "el", False, False,
     "Greek, the 24 letters (marked vowels and final sigma unchanged), UTF-8"),
    ("hiszpanski-utf8-27", HISZPANSKI27, "utf-8", "es", False, False,
     "Spanish, 27 letters with ñ (marked vowels unchanged), UTF-8"),
    ("slowenski-utf8-25", SLOWENSKI25, "utf-8", "sl", False, False,
     "Slovene, the official 25 letters (q, w, x, y unchanged), UTF-8"),
    ("chorwacki-utf8-27", CHORWACKI27, "utf-8", "hr", False, False,
     "Croatian, the 27 single letters (q, w, x, y unchanged), UTF-8"),
    ("litewski-utf8-32", LITEWSKI32, "utf-8", "lt", False, False,
     "Lithuanian, the official 32 letters (q, w, x unchanged), UTF-8"),
    ("lotewski-utf8-33", LOTEWSKI33, "utf-8", "lv", False, False,
     "Latvian, the official 33 letters (q, w, x, y unchanged), UTF-8"),
    ("turecki-utf8-29", TURECKI29, "utf-8", "tr", False, False,
     "Turkish, the official 29 letters (q, w, x unchanged), UTF-8"),
    ("esperanto-utf8-28", ESPERANTO28, "utf-8", "eo", False, False,
     "Esperanto, the official 28 letters (q, w, x, y unchanged), UTF-8"),
    ("rot47", ROT47, "ascii", "en", True, False,
     "ROT47: the 94 printable ASCII characters, one ring without case", True),
]]


def nazwy_jezykow():
    """The table of the languages' names that cezar is built with
    (language/nazwy.tsv): the name their files begin with, for each its
    ISO 639-1 code, English and Polish name and its writers in millions."""
    nazwy = {}
    with open(os.path.join(KORZEN, "language", "nazwy.tsv"), encoding="utf-8") as f:
        for wiersz in f:
            pola = wiersz.rstrip("\r\n").split("\t")
            if not wiersz.startswith("#") and len(pola) == 5:
                nazwy[pola[0]] = tuple(pola[1:])
    return nazwy


def sprawdz_nazwy(jezyki, nazwy):
    """Every shipped file but ROT47 belongs to a language of the table, by
    the part of its name before the first "-", as cezar reads it for -j."""
    bez = [j.nazwa for j in jezyki if j.nazwa != "rot47" and j.nazwa.split("-")[0] not in nazwy]
    if bez:
        sys.exit("tools/jezyki.py: no line in language/nazwy.tsv for the language of: " + ", ".join(bez))


def model_jezyka(nazwa, nazwy_z_modelem):
    """The name whose model NAME.txt is scored with: NAME itself when it has a
    model, else the name without its last "-part", and so on (polski-utf8-32
    -> polski-utf8), as cezar finds NAME.ngramy; None when none has one."""
    while nazwa not in nazwy_z_modelem:
        if "-" not in nazwa:
            return None
        nazwa = nazwa.rsplit("-", 1)[0]
    return nazwa


# Languages whose letters beyond ASCII are rare (Dutch ë and ï, Basque ñ):
# most of their items have none, written as they should be, so their
# UTF-8 files are counted on every item.
RZADKIE = frozenset({"nl", "eu"})


def pisownia(element, kod):
    """The item as its language's standard writes it: Romanian s and t with
    the cedilla of older texts as the letters with the comma below."""
    return element.translate(korpusy.CEDYLLE) if kod == "ro" else element


def uzyteczne(elementy, alfabet, skladany, kod=""):
    """The items a file is counted on. A file with letters beyond ASCII is
    counted only on items written with them: an item with none of them was
    typed without diacritics and would understate those letters (but in a
    language of RZADKIE)."""
    if skladany:
        return [zloz(e) for e in elementy]
    if kod in RZADKIE:
        return list(elementy)
    poza = set(c for c in alfabet if not c.isascii())
    return [e for e in elementy if any(c in poza for c in male(e, alfabet))]


def policz(elementy, alfabet, bezwielkich=False):
    licznik = dict.fromkeys(alfabet, 0)
    for e in elementy:
        for c in (e if bezwielkich else male(e, alfabet)):
            if c in licznik:
                licznik[c] += 1
    return [licznik[c] for c in alfabet]


# The letter n-gram models beside the alphabets: letters as their lowercase
# form, every run of non-letters as one word boundary, each item padded with
# a boundary at both ends. All n-grams up to RZAD are counted; those of the
# highest order seen only once are dropped, which keeps a file small at no
# measured cost in accuracy.
RZAD = 4
GRANICA = "_"


def symbole(element, alfabet):
    """The item as model symbols: its letters, and GRANICA for each run of
    anything else, with GRANICA at both ends."""
    litery = set(alfabet)
    wynik = [GRANICA]
    for c in male(element, alfabet):
        if c in litery:
            wynik.append(c)
        elif wynik[-1] != GRANICA:
            wynik.append(GRANICA)
    if wynik[-1] != GRANICA:
        wynik.append(GRANICA)
    return wynik


def policz_ngramy(elementy, alfabet):
    assert GRANICA not in alfabet
    liczniki = {}
    for e in elementy:
        s = symbole(e, alfabet)
        for n in range(1, RZAD + 1):
            for i in range(len(s) - n + 1):
                g = "".join(s[i:i + n])
                liczniki[g] = liczniki.get(g, 0) + 1
    return {g: c for g, c in liczniki.items() if len(g) < RZAD or c >= 2}


# Everything that the letter n-grams do not say, so that a text's every
# character is weighed: the units of each run of non-letters, a unit after
# the one before it within its run (START a run's beginning after a letter,
# POCZATEK the text's beginning, where the run may be empty, KONIEC its end),
# and the case of each letter in five contexts. A unit is a character of a
# UTF-8 model, else a byte: the text a single-byte model reads is bytes, of
# its code page, or UTF-8 for the 26 ASCII letters.
START, POCZATEK, KONIEC = "^", "^^", "$"
# The case contexts: the text's start; after a run that ends a sentence;
# after another run, the word before it not ending in two capitals or
# ending so; after a capital that begins a word; after two capitals or more;
# after a lowercase letter. Capitals in a row are how headings and shouting
# are written, and cost little once begun.
KONIECZDANIA = frozenset(".!?\n")
KONTEKSTY = 7


def jednostki(element, alfabet, kodowanie):
    """The item as (unit, is a letter, is uppercase, ends a sentence) for
    each of its units: code points of a UTF-8 model, bytes of another, in
    that model's encoding (UTF-8 for the ASCII ones), characters it lacks
    left out."""
    litery = set(alfabet)
    if kodowanie == "utf-8":
        return [(ord(c), male(c, alfabet) in litery, c != male(c, alfabet), c in KONIECZDANIA) for c in element]
    bajty = element.encode("utf-8" if kodowanie == "ascii" else kodowanie, errors="ignore")
    wynik = []
    for b in bajty:
        c = chr(b) if b < 0x80 or kodowanie == "ascii" else bytes([b]).decode(kodowanie)
        litera = (b < 0x80 or kodowanie != "ascii") and c.lower() in litery
        wynik.append((b, litera, litera and c != c.lower(), c in KONIECZDANIA))
    return wynik


def policz_znaki(elementy, alfabet, kodowanie):
    """The counts of the runs' units, pairs within runs, and of each letter's
    case by its context."""
    pary = collections.Counter()
    wielkosc = [[0, 0] for _ in range(KONTEKSTY)]
    for e in elementy:
        # Each item a line with its line end, as a text is typed, piped or
        # saved: help and manual pages' paragraphs have none inside them,
        # and a model that never saw one would take a text's last line end
        # for a character of no language.
        e = e.strip() + "\n"
        poprzednia, kontekst = POCZATEK, 0
        zdanie = False
        wielkich = 0  # capitals in a row just before
        for jednostka, litera, wielka, koniec in jednostki(e, alfabet, kodowanie):
            if litera:
                if poprzednia != "":
                    pary[poprzednia, KONIEC] += 1
                    kontekst = 1 if zdanie else 3 if wielkich >= 2 else 2
                    if poprzednia == POCZATEK:
                        kontekst = 0
                wielkosc[kontekst][0 if wielka else 1] += 1
                if wielka:
                    wielkich += 1
                    kontekst = 5 if wielkich >= 2 else 4
                else:
                    wielkich = 0
                    kontekst = 6
                poprzednia, zdanie = "", False
                continue
            pary[START if poprzednia == "" else poprzednia, jednostka] += 1
            poprzednia = jednostka
            zdanie = zdanie or koniec
        if poprzednia != "":
            pary[poprzednia, KONIEC] += 1
    return pary, wielkosc


def policz_zlozenia(elementy, alfabet):
    """For an ASCII model, counted on folded items: how often each letter with
    diacritics that folds to one of its letters stood in the items before
    they were folded (lowercase), so that cezar knows how often its base
    letter carries that mark where a text keeps them, and that a mark the
    language never writes is rare."""
    litery = set(alfabet)
    licznik = collections.Counter()
    for e in elementy:
        for c in e.lower():
            if not c.isascii() and c.isalpha():
                z = zloz(c)
                if len(z) == 1 and z in litery:
                    licznik[c] += 1
    return licznik


def zapis_jednostki(j):
    return j if isinstance(j, str) else "%x" % j


def plik_modelu(nazwa, alfabet, kodowanie, ngramy, znaki=None, zlozenia=None):
    """The model's text: a header, then one n-gram a line with its count,
    shortest first, each length in the alphabet's order, then the counts of
    the units between letters and of the letters' case."""
    kolejnosc = {c: i for i, c in enumerate(GRANICA + alfabet)}
    wiersze = [
        "# Letter n-grams of the alphabet of %s.txt, counted by tools/jezyki.py." % nazwa,
        "# A line is an n-gram and its count; %s is a word boundary (a run of" % GRANICA,
        "# anything but letters, and each text's start and end); letters are",
        "# lowercase. %d-grams seen once are left out. cezar-znaki lines count a" % RZAD,
        "# unit of a run after the one before it, in hex (^ a run's start, ^^ the",
        "# text's, $ the end); cezar-wielkosc lines the uppercase and lowercase",
        "# letters in each context; cezar-zlozenie lines, in an ASCII model, how",
        "# often a letter with diacritics (in hex) stood where its base letter is.",
        "cezar-ngramy 1 %d" % RZAD,
    ]
    for g in sorted(ngramy, key=lambda g: (len(g), [kolejnosc[c] for c in g])):
        wiersze.append("%s %d" % (g, ngramy[g]))
    if znaki is not None:
        pary, wielkosc = znaki
        porzadek = lambda j: (0, j) if isinstance(j, str) else (1, "%08x" % j)
        for (a, b), ile in sorted(pary.items(), key=lambda p: (porzadek(p[0][0]), porzadek(p[0][1]))):
            wiersze.append("cezar-znaki %s %s %d" % (zapis_jednostki(a), zapis_jednostki(b), ile))
        for k, (wielkie, male) in enumerate(wielkosc):
            wiersze.append("cezar-wielkosc %d %d %d" % (k, wielkie, male))
    for litera, ile in sorted((zlozenia or {}).items()):
        wiersze.append("cezar-zlozenie %x %d" % (ord(litera), ile))
    return ("\n".join(wiersze) + "\n").encode(kodowanie)


def zaokraglij(liczby, razem=10000):
    """Basis points summing to exactly `razem`, by largest remainder; ties go
    to the letter earlier in the alphabet."""
    suma = sum(liczby)
    dokladne = [n * razem / suma for n in liczby]
    wynik = [int(d) for d in dokladne]
    kolejnosc = sorted(range(len(liczby)), key=lambda i: (-(dokladne[i] - wynik[i]), i))
    for i in kolejnosc[: razem - sum(wynik)]:
        wynik[i] += 1
    return wynik


def plik_jezyka(alfabet, kodowanie, wagi, bezwielkich=False):
    wiersze = []
    for litera, waga in zip(alfabet, wagi):
        duza = litera if bezwielkich else wielka(litera, alfabet)
        wiersze.append(litera.encode(kodowanie) + b" " + duza.encode(kodowanie) + b" %d\n" % waga)
    return b"".join(wiersze)


def readme(wiersze, zrodla):
    tabela = "\n".join(
        "| `%s.txt` | %d | %s | %s | %s | %s | %s | %s |" % w for w in wiersze)
    tabela_zrodel = "\n".join(
        "| %s | %s | %s | %s | %s | {:,} | {:,} |".format(len(z.liczone), len(z.wstrzymane))
        % (kod, z.nazwa, z.rodzaj, ", ".join("%s %s" % (p.nazwa, p.wersja) for p in z.pakiety), z.licencja)
        for kod in sorted(zrodla) for z in zrodla[kod])
    return """# Language files

Each file here is one language for cezar: its letters in alphabet order, each
as `lowercase uppercase weight`, the weight in basis points of all letters of
a text in that language. The weights are counts that this project made
itself, with `tools/jezyki.py`, from running text in Debian packages
(bookworm), read by `tools/korpusy.py`; none was taken from a published
frequency table. To make them again:

    apt-get install -y --no-install-recommends $(python3 tools/jezyki.py --pakiety)
    python3 tools/jezyki.py

Each language's text comes from several sources of two kinds (the second
table): everyday text, the fortune cookies, and technical text, the
translated manual pages, help and manuals, commands, options, numbers and
URLs as they stand. A source is cut into items (one fortune cookie, one
paragraph) in path order; items not in the language (a translation's
untranslated English paragraphs) and repeats are dropped, and the offensive
fortune files are left out, as fortune stores them rot13-encoded, which is
ciphertext. The even-numbered items are counted (at most 1.5 MB of a
source, taken evenly across it); the odd-numbered ones are held out for
the calibration (`tools/kalibruj.py`) and the accuracy tables
(`bench/trafnosc.py`) and never counted. The ASCII files fold letters with
diacritics to their base letters before counting (ą->a, ł->l, é->e, ß->ss,
...), because their users type without diacritics. The files in a code page
or in UTF-8 count their alphabet as it stands, on the items that use at
least one of its letters beyond ASCII. Weights are rounded by largest
remainder to sum to exactly 10000.

The `-utf8` files are UTF-8, without a byte-order mark: cezar reads their
letters, and the texts typed with them, as UTF-8 characters. Their alphabets
are each language's full one, in its own order; `tools/jezyki.py` says at the
top why each letter is there (Czech ch is a digraph, two characters, so c and
h stay letters; Spanish and Greek marked vowels are letters after their base
letter, so that no letter of a text passes unchanged). Greek final sigma ς
has the capital lunate sigma Ϲ in the uppercase column, so that a capital
that a shift takes to its place comes back a capital.

Most `NAME.txt` have `NAME.ngramy` beside them, a model for `cezar
kryptoanaliza`, counted on the same items: the letter n-grams, letters as
their lowercase form, each run of anything else as one word boundary `_`,
each item padded with it at both ends, every n-gram of 1 to 4 symbols but
the 4-grams seen only once; and what lies between the letters, each
character of a run after the one before it (each item ending with a line
end, as a line of a file does), and the letters' case in its context. The format is in `docs/language-files.md`. A file without a model
of its own is read by its language's (the model column): the alphabets that
other tools shift by, which leave some of a language's letters out of the
ring (Polish without q, v and x, Russian without ё, Greek without its marked
vowels, Spanish without its), are served by the model counted on all of the
language's letters, which still reads the letters left out. ROT47 belongs
to no language: every model reads what it decrypts. Its weights, for the
menu, are those of the English items' printable characters.

| file | letters | encoding | sources | items | letters counted | folding | model |
|---|---|---|---|---|---|---|---|
%s

| language | source | kind | Debian packages | licence | items counted | items held out |
|---|---|---|---|---|---|---|
%s
""" % (tabela, tabela_zrodel)


def main():
    argumenty = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    argumenty.add_argument("--pakiety", action="store_true", help="print the packages needed and stop")
    argumenty.add_argument("--wstrzymane", metavar="DIR",
                           help="also write the held-out halves to DIR, as DIR/NAME/SOURCE.txt")
    argumenty.add_argument("--dane", default=os.path.join(KORZEN, "dane"), help="where to write")
    opcje = argumenty.parse_args()

    kody = sorted({j.korpus for j in JEZYKI})
    if opcje.pakiety:
        print(" ".join(korpusy.pakiety(kody)))
        return

    sprawdz_nazwy(JEZYKI, nazwy_jezykow())
    os.makedirs(opcje.dane, exist_ok=True)
    zrodla = {kod: zrodla_jezyka(kod) for kod in kody}
    wiersze = []
    z_modelem = {j.nazwa for j in JEZYKI if j.model}
    for nazwa, alfabet, kodowanie, korpus, skladany, swoj_model, _, bezwielkich in JEZYKI:
        liczone = [pisownia(e, korpus) for z in zrodla[korpus] for e in z.liczone]
        # An alphabet that shares its language's model is counted on the
        # same items as that model: those written with the language's
        # letters, not only with its own.
        wlasny = model_jezyka(nazwa, z_modelem)
        pelny = alfabet if wlasny is None else next(j.alfabet for j in JEZYKI if j.nazwa == wlasny)
        elementy = uzyteczne(liczone, pelny, skladany, korpus)
        liczby = policz(elementy, alfabet, bezwielkich)
        with open(os.path.join(opcje.dane, nazwa + ".txt"), "wb") as f:
            f.write(plik_jezyka(alfabet, kodowanie, zaokraglij(liczby), bezwielkich))
        if swoj_model:
            with open(os.path.join(opcje.dane, nazwa + ".ngramy"), "wb") as f:
                f.write(plik_modelu(nazwa, alfabet, kodowanie, policz_ngramy(elementy, alfabet),
                                    policz_znaki(elementy, alfabet, kodowanie),
                                    policz_zlozenia(liczone, alfabet) if skladany else None))
        wiersze.append((nazwa, len(alfabet), kodowanie.replace("_", "-").upper(),
                        ", ".join(z.nazwa for z in zrodla[korpus] if z.liczone) + " (" + korpus + ")",
                        "{:,}".format(len(elementy)), "{:,}".format(sum(liczby)),
                        "to base letters" if skladany else "none",
                        "`%s.ngramy`" % wlasny if wlasny else "none: every model reads it"))
        if opcje.wstrzymane:
            katalog = os.path.join(opcje.wstrzymane, nazwa)
            os.makedirs(katalog, exist_ok=True)
            for z in zrodla[korpus]:
                with open(os.path.join(katalog, z.nazwa + ".txt"), "w", encoding="utf-8") as f:
                    for e in uzyteczne([pisownia(e, korpus) for e in z.wstrzymane], pelny, skladany, korpus):
                        f.write(" ".join(e.split()) + "\n")
        print("%-18s %11s letters" % (nazwa, "{:,}".format(sum(liczby))), file=sys.stderr)
    with open(os.path.join(opcje.dane, "README.md"), "w", encoding="utf-8") as f:
        f.write(readme(wiersze, zrodla))


if __name__ == "__main__":
    main()
