#!/usr/bin/env python3
"""Tests of tools/korpusy.py on small texts of their own: the parts that
would go wrong without a word (a fortune split at the wrong line, a manual
page read in the wrong code page or cut into the wrong paragraphs, English
counted as another language, halves that change from run to run).
Usage: python3 tools/korpusy_test.py (the manual page tests need mandoc)."""

import gzip
import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import korpusy  # noqa: E402


class Fortunki(unittest.TestCase):
    def test_podzial(self):
        przypadki = [
            # A cookie keeps its lines and its indentation, not the blank
            # lines around it; % only splits as a line of its own.
            ("One\n  -- A. Author\n%\nTwo is 100% sure\n%\n", ["One\n  -- A. Author", "Two is 100% sure"]),
            # A % with trailing blanks, CRLF files, an empty cookie between two %.
            ("a\r\n% \r\nb\r\n%\n%\nc", ["a", "b", "c"]),
            # Trailing blanks of a line go; a backspace overstrike (b\bb) is
            # the letter once.
            ("x  \ny\n\n%\n_\bu_\bn\n", ["x\ny", "un"]),
            ("%\n%\n", []),
            # An underline drawn over a word, a bell, a terminal's and an
            # IRC client's colours: only the letters are seen.
            ("I ___\b\b\bnot\a \x1b[1;31mred\x1b[0m \x0304,01blue\x03!", ["I not red blue!"]),
        ]
        for tekst, oczekiwane in przypadki:
            with self.subTest(tekst=tekst):
                self.assertEqual(korpusy.fortunki(tekst), oczekiwane)


class Tekst(unittest.TestCase):
    def test_akapity(self):
        # Vim's tutor: a paragraph's indented lines are one item, a rule of
        # = or ~ is cut to three marks, and CRLF line ends and lines of
        # blanks split as blank lines do.
        tekst = ("=====\n=  W i t a j  =\n=====\n\n     Vim je editor,\n     ktory ma\r\n"
                 "\r\n   \t\n~~~~~~~~~~\n\t\tLekcia 1.1:  POHYB\n\n\n")
        self.assertEqual(korpusy.akapity_tekstu(tekst),
                         ["=== = W i t a j = ===", "Vim je editor, ktory ma", "~~~ Lekcia 1.1: POHYB"])


STRONA = r""".\" -*- coding: %s -*-
.TH ZAŻÓŁĆ 1 2024 "pakiet 1.0" "Podręcznik użytkownika"
.SH NAZWA
zażółć \- gęślą jaźń
.SH OPIS
Polecenie
.B zażółć
czyta plik
.I /etc/zażółć.conf
i pisze do niego; ten akapit jest długi, tak aby przy zwykłej szerokości
terminala pękł w środku nazwiska Jean-Pierre Giraud, które ma łącznik.
.PP
Drugi akapit.
.SS Podsekcja
.TP
.B \-a, \-\-all
pokaż wszystko
.PD 0
.TP
.B \-b
pomiń kolory
.TP
.B \-c
koloruj wszystko
.PD
.TS
allbox expand;
l l.
Interfejs	Atrybut
.TE
"""


@unittest.skipUnless(shutil.which("mandoc"), "mandoc is not installed")
class StronyMan(unittest.TestCase):
    def setUp(self):
        self.katalog = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.katalog)

    def strona(self, nazwa, bajty):
        sciezka = os.path.join(self.katalog, nazwa)
        with open(sciezka, "wb") as f:
            f.write(gzip.compress(bajty) if nazwa.endswith(".gz") else bajty)
        return sciezka

    def test_akapity_jak_je_widac(self):
        oczekiwane = [
            "NAZWA", "zażółć - gęślą jaźń", "OPIS",
            "Polecenie zażółć czyta plik /etc/zażółć.conf i pisze do niego; ten akapit jest długi, "
            "tak aby przy zwykłej szerokości terminala pękł w środku nazwiska Jean-Pierre Giraud, "
            "które ma łącznik.",
            "Drugi akapit.", "Podsekcja", "-a, --all pokaż wszystko",
            # A list without blank lines between its entries: one item each.
            "-b pomiń kolory", "-c koloruj wszystko",
            # A table as wide as the page, a row to an item, its rules cut short.
            "┌───┬───┐", "│Interfejs │ Atrybut │", "└───┴───┘"]
        # The same page in UTF-8 and, as it says, in ISO 8859-2; and one in
        # ISO 8859-2 that does not say so, read in Polish's code page.
        strony = [("utf8.1.gz", (STRONA % "UTF-8").encode("utf-8")),
                  ("latin2.1.gz", (STRONA % "ISO-8859-2").encode("iso8859-2")),
                  ("bez.1", (STRONA % "x").replace(".\\\" -*- coding: x -*-\n", "").encode("iso8859-2"))]
        for nazwa, bajty in strony:
            with self.subTest(strona=nazwa):
                self.assertEqual(korpusy.strona_man(self.strona(nazwa, bajty), "pl"), oczekiwane)

    def test_odsylacz_nie_jest_strona(self):
        sciezka = self.strona("inna.1.gz", b'.\\" an alias\n.so man1/zazolc.1\n')
        self.assertEqual(korpusy.strona_man(sciezka, "pl"), [])


class Html(unittest.TestCase):
    def test_tekst_bez_kodu_i_nawigacji(self):
        strona = """<html><head><title>Tytuł</title><script>var x = "<p>";</script></head><body>
        <header><p>LibreOffice Help</p></header>
        <div class="navheader"><a>Następny</a></div>
        <h1>Nagłówek</h1>
        <p>Uruchom <code>ls -l</code> w&nbsp;katalogu
           <span class="switchinline"><span hidden="true" class="MAC">Cmd</span><span
           hidden="true" id="default_1">Ctrl</span></span>+C &amp; dalej.</p>
        <pre class="screen">$ ls -l
total 0</pre>
        <ul><li>pierwszy<li>drugi</ul>
        </body></html>"""
        self.assertEqual(korpusy.akapity_html(strona),
                         ["Nagłówek", "Uruchom ls -l w katalogu Ctrl+C & dalej.", "pierwszy", "drugi"])

    def test_mallard(self):
        strona = """<?xml version="1.0" encoding="utf-8"?>
        <page xmlns="http://projectmallard.org/1.0/" id="x">
          <info><credit><name>Jan Kowalski</name><email>jan@example.org</email></credit>
            <license><p>CC-BY-SA 3.0</p></license></info>
          <title>Skróty</title>
          <p>Naciśnij <keyseq><key>Shift</key><key>Ctrl</key><key>C</key></keyseq>, by
          skopiować.<link xref="inna"/></p>
          <screen>gsettings set a b</screen>
        </page>"""
        self.assertEqual(korpusy.akapity_html(strona), ["Skróty", "Naciśnij Shift+Ctrl+C, by skopiować."])


class Jezyk(unittest.TestCase):
    def test_akapity(self):
        # (language, paragraph, whether it is that language's rather than
        # English, None when it has no word of either).
        przypadki = [
            ("pl", "Polecenie czyta plik i pisze do niego, gdy nie ma błędu.", True),
            ("pl", "The command reads the file and writes to it when there is no error.", False),
            ("pl", "ls -l /usr/bin", None),
            # Polish "to" and "do", German "was" and "also" are the
            # language's words too: they count for neither side.
            ("pl", "to do", None),
            ("de", "Was also ist das?", True),
            # Finnish has few function words; its letters tell it.
            ("fi", "Poistetaan käsiteltävän taulukon solujen suojaus.", True),
            ("fi", "Removes the protection of the selected cells.", False),
            ("ru", "Используйте ls -l для просмотра каталога /usr/bin.", True),
            ("ru", "Use ls -l to list the contents of /usr/bin.", False),
            # Romanian s and t with a cedilla are its letters with a comma.
            ("ro", "Aceasta este o pagină şi nu are greşeli.", True),
            ("el", "Η εντολή εμφανίζει τα αρχεία.", True),
        ]
        for kod, tekst, oczekiwane in przypadki:
            with self.subTest(kod=kod, tekst=tekst):
                swoje, obce = korpusy.ocen(tekst, kod)
                self.assertEqual(None if swoje == obce else swoje > obce, oczekiwane)

    def test_strony(self):
        polska = ["Polecenie czyta plik i pisze do niego, gdy nie ma błędu, a potem się kończy.",
                  "ls -l /tmp", "This paragraph was not translated.", "Koniec pliku."]
        angielska = ["This page was not translated at all, but for one line.", "ls -l /tmp",
                     "It is English.", "Ten wiersz jest przetłumaczony."]
        elementy, strony_obce, elementy_obce = korpusy.w_jezyku([polska, angielska], "pl")
        # The Polish page keeps its command line and drops its English
        # paragraph; the English page goes, its command line too, but for
        # its one Polish line.
        self.assertEqual(elementy, [polska[0], polska[1], polska[3], angielska[3]])
        self.assertEqual((strony_obce, elementy_obce), (1, 4))

    def test_powtorzenia_i_znaki_bez_liter(self):
        strony = [["Wstęp do strony.", "Uwaga", "----", "Pierwsza strona jest tu."],
                  ["Uwaga", "Druga strona też jest.", "2024"]]
        elementy, statystyki = korpusy.elementy_stron(strony, "pl")
        self.assertEqual(elementy, ["Wstęp do strony.", "Uwaga", "Pierwsza strona jest tu.",
                                    "Druga strona też jest."])
        self.assertEqual(statystyki["powtorzenia"], 1)


class Podzial(unittest.TestCase):
    def test_parzyste_liczone_nieparzyste_wstrzymane(self):
        self.assertEqual(korpusy.podziel(list("abcde"), limit=100), (["a", "c", "e"], ["b", "d"]))

    def test_limit(self):
        # Items of many sizes, as paragraphs are; 1000 pairs, about a
        # tenth of them wanted.
        elementy = ["%04d %s" % (i, "x" * (i * 7919 % 200)) for i in range(2000)]
        liczone_razem = sum(len(e) for e in elementy[0::2])
        limit = liczone_razem // 10
        liczone, wstrzymane = korpusy.podziel(elementy, limit)
        self.assertEqual((liczone, wstrzymane), korpusy.podziel(list(elementy), limit))
        self.assertLessEqual(abs(sum(len(e) for e in liczone) - limit), limit // 10)
        # Each held-out item is the one after its counted item.
        numery = [elementy.index(e) for e in liczone]
        self.assertEqual([elementy[n + 1] for n in numery], wstrzymane)
        # Taken evenly: from the start and the end of the list, and no
        # stretch of more than twice the even step left out.
        self.assertLess(numery[0], 40)
        self.assertGreater(numery[-1], 2000 - 40)
        krok = 2000 / len(numery)
        self.assertLessEqual(max(b - a for a, b in zip(numery, numery[1:])), 2 * krok)


class Zapis(unittest.TestCase):
    def test_wiersz_i_z_powrotem(self):
        for element in ["dwa\nwiersze", "C:\\new\\dir", "ukośnik na końcu\\", "\\n dosłownie", "a\r\nb\tc"]:
            with self.subTest(element=element):
                wiersz = korpusy.zapisz_element(element)
                self.assertNotIn("\n", wiersz)
                self.assertNotIn("\r", wiersz)
                self.assertEqual(korpusy.odczytaj_element(wiersz), element)


class Licencje(unittest.TestCase):
    def test_dep5(self):
        przypadki = [
            ("Format: x\n\nFiles: *\nCopyright: a\nLicense: GPL-2+\n\nFiles: debian/*\nLicense: MIT\n",
             "GPL-2+"),
            # The licence that names most files, not that of *.
            ("Format: x\n\nFiles: *\nLicense: GPL-2+\n\nFiles: man1/a.1 man1/b.1\n man2/c.2\n"
             "License: Linux-man-pages-copyleft\n\nFiles: debian/*\nLicense: GPL-2+\n",
             "Linux-man-pages-copyleft and others"),
            ("Format: x\n\nFiles: debian/*\nLicense: GPL-2+\n", None),
        ]
        for tekst, oczekiwane in przypadki:
            with self.subTest(oczekiwane=oczekiwane):
                self.assertEqual(korpusy.licencja_dep5(tekst), oczekiwane)


if __name__ == "__main__":
    unittest.main()
