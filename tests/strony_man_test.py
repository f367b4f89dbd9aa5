#!/usr/bin/env python3
"""The English manual page (docs/cezar.1, mdoc) and the Polish one
(docs/cezar.pl.1, man(7)) say the same: the same sections in the same order,
the same options, environment variables and exit statuses in their lists,
and the same example command lines. Usage: strony_man_test.py DOCS."""

import re
import sys
import unittest

DOCS = None

# The Polish page's sections, by the English names of the same order.
SEKCJE = {"NAME": "NAZWA", "SYNOPSIS": "SKŁADNIA", "DESCRIPTION": "OPIS", "OPTIONS": "OPCJE",
          "THE MENU": "MENU", "LANGUAGE FILES": "PLIKI JĘZYKÓW", "ENVIRONMENT": "ŚRODOWISKO",
          "FILES": "PLIKI", "EXIT STATUS": "KOD WYJŚCIA", "EXAMPLES": "PRZYKŁADY", "SEE ALSO": "ZOBACZ TEŻ"}


def sekcje(tekst, makro):
    """The page's sections: name -> its lines."""
    wynik, nazwa = {}, None
    for wiersz in tekst.splitlines():
        if wiersz.startswith(makro + " "):
            nazwa = wiersz[len(makro) + 1:].strip('"')
            wynik[nazwa] = []
        elif nazwa is not None:
            wynik[nazwa].append(wiersz)
    return wynik


def hasla_mdoc(wiersze):
    """The tags of a list's .It lines: each option (Fl x is -x, Fl \\-xyz is
    --xyz), variable (Ev) and number."""
    hasla = set()
    for w in wiersze:
        if not w.startswith(".It "):
            continue
        slowa = w[4:].replace("\\-", "-").split()
        for i, slowo in enumerate(slowa):
            if slowo.isdigit():
                hasla.add(slowo)
            elif i > 0 and slowa[i - 1] == "Fl":
                hasla.add("-" + slowo)
            elif slowo.isupper() and slowo not in ("Fl", "Ev", "Ar"):
                hasla.add(slowo)
    return hasla


def hasla_man(wiersze):
    """The tags of .TP paragraphs: the line after each .TP, its words."""
    hasla = set()
    for i, w in enumerate(wiersze[:-1]):
        if w == ".TP":
            tag = re.sub(r"^\.(B|BI|BR|I|IR|RB)\s+", "", wiersze[i + 1]).replace("\\-", "-")
            for slowo in re.findall(r"[^\s\",]+", tag):
                if slowo.startswith("-") or slowo.isupper() or slowo.isdigit():
                    hasla.add(slowo)
    return hasla


def przyklady(wiersze):
    return [w.replace("\\-", "-").replace("\\e", "\\") for w in wiersze if w.startswith("$ ")]


class StronyMan(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(DOCS + "/cezar.1", encoding="utf-8") as f:
            cls.en = sekcje(f.read(), ".Sh")
        with open(DOCS + "/cezar.pl.1", encoding="utf-8") as f:
            cls.pl = sekcje(f.read(), ".SH")

    def test_the_sections_are_the_same_in_the_same_order(self):
        self.assertEqual([SEKCJE.get(n, n) for n in self.en], list(self.pl))

    def test_the_lists_name_the_same_options_variables_and_statuses(self):
        for en, pl in [("OPTIONS", "OPCJE"), ("ENVIRONMENT", "ŚRODOWISKO"), ("EXIT STATUS", "KOD WYJŚCIA")]:
            with self.subTest(section=en):
                angielskie = hasla_mdoc(self.en[en])
                self.assertTrue(angielskie)
                self.assertEqual(angielskie, hasla_man(self.pl[pl]))

    def test_the_examples_run_the_same_command_lines(self):
        self.assertTrue(przyklady(self.en["EXAMPLES"]))
        self.assertEqual(przyklady(self.en["EXAMPLES"]), przyklady(self.pl["PRZYKŁADY"]))


if __name__ == "__main__":
    DOCS = sys.argv.pop(1)
    unittest.main(verbosity=2)
