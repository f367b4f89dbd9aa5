#!/usr/bin/env python3
"""The examples of the manual pages print what the program prints. Each
"$ COMMAND" line of a page's examples runs in bash, in the C locale, in a
folder of that page's own whose dane/ is the project's, and what it writes
to standard output and standard error together must be the lines shown
under it. A "$ cat FILE" of a file not there yet makes it of those lines,
for the commands after it. Usage: przyklady_man_test.py CEZAR ROOT."""

import os
import subprocess
import sys
import tempfile
import unittest

CEZAR = ROOT = None


def przyklady(strona, sekcja):
    """The (command, the lines it prints) of the section's no-fill blocks."""
    wynik, w_sekcji, w_bloku = [], False, False
    with open(strona, encoding="utf-8") as f:
        for wiersz in f.read().splitlines():
            if wiersz.startswith(".SH "):
                w_sekcji = wiersz[4:].strip('"') == sekcja
            elif w_sekcji and wiersz == ".nf":
                w_bloku = True
            elif w_sekcji and wiersz == ".fi":
                w_bloku = False
            elif w_bloku:
                wiersz = wiersz.replace("\\-", "-").replace("\\e", "\\")
                if wiersz.startswith("$ "):
                    wynik.append((wiersz[2:], []))
                elif wynik:
                    wynik[-1][1].append(wiersz)
    return wynik


class PrzykladyMan(unittest.TestCase):
    def sprawdz(self, strona, sekcja):
        przyklad = przyklady(os.path.join(ROOT, "docs", strona), sekcja)
        self.assertGreater(len(przyklad), 10)
        srodowisko = {k: v for k, v in os.environ.items()
                      if k not in ("CEZAR_DANE", "LANGUAGE", "LC_MESSAGES", "LANG")}
        srodowisko.update(LC_ALL="C", PATH=os.path.dirname(os.path.abspath(CEZAR)) + os.pathsep
                          + os.environ.get("PATH", "/usr/bin:/bin"))
        with tempfile.TemporaryDirectory() as katalog:
            os.symlink(os.path.abspath(os.path.join(ROOT, "dane")), os.path.join(katalog, "dane"))
            for polecenie, wiersze in przyklad:
                with self.subTest(page=strona, command=polecenie):
                    slowa = polecenie.split()
                    if len(slowa) == 2 and slowa[0] == "cat":
                        plik = os.path.join(katalog, slowa[1])
                        if not os.path.exists(plik):
                            with open(plik, "w", encoding="utf-8") as f:
                                f.write("".join(w + "\n" for w in wiersze))
                    wyjscie = subprocess.run(["bash", "-c", polecenie], cwd=katalog, env=srodowisko,
                                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                             timeout=60).stdout.decode("utf-8")
                    self.assertEqual(wyjscie, "".join(w + "\n" for w in wiersze))

    def test_the_english_page(self):
        self.sprawdz("cezar.1", "EXAMPLES")

    def test_the_polish_page(self):
        self.sprawdz("cezar.pl.1", "PRZYKŁADY")


if __name__ == "__main__":
    CEZAR, ROOT = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main(verbosity=2)
