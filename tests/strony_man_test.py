#!/usr/bin/env python3
"""The English manual page (docs/cezar.1) and the Polish one (docs/cezar.pl.1),
both in man(7), say the same: the same sections in the same order, the same
options, environment variables and exit statuses in their lists, and the
same example command lines. Usage: strony_man_test.py DOCS."""

import re
import sys
import unittest

DOCS = None

# The Polish page's sections, by the English names of the same order.
SEKCJE = {"NAME": "NAZWA", "SYNOPSIS": "SKŁADNIA", "DESCRIPTION": "OPIS", "EXAMPLES": "PRZYKŁADY",
          "COMMANDS": "POLECENIA", "OPTIONS": "OPCJE", "THE MENU": "MENU",
          "HOW THE KEY IS FOUND": "JAK ZNAJDOWANY JEST KLUCZ", "LANGUAGE FILES": "PLIKI JĘZYKÓW",
          "ENVIRONMENT": "ŚRODOWISKO", "FILES": "PLIKI", "EXIT STATUS": "KOD WYJŚCIA",
          "SEE ALSO": "ZOBACZ TEŻ"}


def sekcje(tekst):
    """The page's sections: name -> its lines."""
    wynik, nazwa = {}, None
    for wiersz in tekst.splitlines():
        if wiersz.startswith(".SH "):
            nazwa = wiersz[4:].strip('"')
            wynik[nazwa] = []
        elif nazwa is not None:
            wynik[nazwa].append(wiersz)
    return wynik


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
            cls.en = sekcje(f.read())
        with open(DOCS + "/cezar.pl.1", encoding="utf-8") as f:
            cls.pl = sekcje(f.read())

    def test_the_sections_are_the_same_in_the_same_order(self):
        self.assertEqual([SEKCJE.get(n, n) for n in self.en], list(self.pl))
        self.assertEqual(list(self.en)[:4], ["NAME", "SYNOPSIS", "DESCRIPTION", "EXAMPLES"])

    def test_the_lists_name_the_same_options_variables_and_statuses(self):
        for en, pl in [("OPTIONS", "OPCJE"), ("ENVIRONMENT", "ŚRODOWISKO"), ("EXIT STATUS", "KOD WYJŚCIA")]:
            with self.subTest(section=en):
                angielskie = hasla_man(self.en[en])
                self.assertTrue(angielskie)
                self.assertEqual(angielskie, hasla_man(self.pl[pl]))

    def test_the_examples_run_the_same_command_lines(self):
        self.assertTrue(przyklady(self.en["EXAMPLES"]))
        self.assertEqual(przyklady(self.en["EXAMPLES"]), przyklady(self.pl["PRZYKŁADY"]))


if __name__ == "__main__":
    DOCS = sys.argv.pop(1)
    unittest.main(verbosity=2)
