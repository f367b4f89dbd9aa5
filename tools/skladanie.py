#!/usr/bin/env python3
"""Writes language/skladanie_tablice.cpp, the base letter of each Latin letter
with diacritics, as tools/jezyki.py folds the items its ASCII models are
counted on (jezyki.zloz: Unicode's canonical decomposition, by Python's
unicodedata, and the letters it does not take apart); letters that fold to
two (ß, æ, œ) have none:

    python3 tools/skladanie.py > language/skladanie_tablice.cpp"""

import os
import sys
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jezyki  # noqa: E402

def pary():
    """(code point, ASCII letter) for every letter that folds to one."""
    wynik = []
    for kod in range(0x80, 0x30000):
        if not unicodedata.category(chr(kod)).startswith("L"):
            continue
        zlozona = jezyki.zloz(chr(kod))
        if len(zlozona) == 1 and zlozona.isascii() and zlozona.isalpha():
            wynik.append((kod, ord(zlozona)))
    return wynik


def main():
    lista = pary()
    wyjscie = sys.stdout
    wyjscie.write("// The base letter of each Latin letter with diacritics, as the ASCII models'\n"
                  "// items were folded; written by tools/skladanie.py; do not edit.\n"
                  "#include \"language/skladanie.h\"\n\n"
                  "namespace {\n\n"
                  "const paraznakow BAZOWE[] = {\n")
    for i in range(0, len(lista), 4):
        wyjscie.write("    " + " ".join("{0x%X, 0x%X}," % p for p in lista[i:i + 4]) + "\n")
    wyjscie.write("};\n\n} // namespace\n\n"
                  "const paraznakow *const TABLICABAZOWYCH = BAZOWE;\n"
                  "const std::size_t ILEBAZOWYCH = sizeof BAZOWE / sizeof BAZOWE[0];\n")


if __name__ == "__main__":
    main()
