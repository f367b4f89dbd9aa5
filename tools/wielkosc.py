#!/usr/bin/env python3
"""Writes language/wielkosc_tablice.cpp, Unicode's simple case mapping (one
character to one character) from the UnicodeData.txt of Debian's
unicode-data package, for the alphabets given on the command line:

    apt-get install -y unicode-data
    python3 tools/wielkosc.py > language/wielkosc_tablice.cpp"""

import sys

DANE = "/usr/share/unicode/UnicodeData.txt"


def main():
    wielkie, male = [], []
    with open(DANE, encoding="utf-8") as f:
        for wiersz in f:
            pola = wiersz.rstrip("\n").split(";")
            kod = int(pola[0], 16)
            if pola[12]:
                wielkie.append((kod, int(pola[12], 16)))
            if pola[13]:
                male.append((kod, int(pola[13], 16)))
    wyjscie = sys.stdout
    wyjscie.write("// Unicode's simple case mapping, written by tools/wielkosc.py from the\n"
                  "// UnicodeData.txt of Debian's unicode-data package; do not edit.\n"
                  "#include \"language/wielkosc.h\"\n\n"
                  "namespace {\n\n")
    for nazwa, pary in (("WIELKIE", wielkie), ("MALE", male)):
        wyjscie.write("const paraznakow %s[] = {\n" % nazwa)
        for i in range(0, len(pary), 4):
            wyjscie.write("    " + " ".join("{0x%X, 0x%X}," % p for p in pary[i:i + 4]) + "\n")
        wyjscie.write("};\n\n")
    wyjscie.write("} // namespace\n\n"
                  "const paraznakow *const TABLICAWIELKICH = WIELKIE;\n"
                  "const std::size_t ILEWIELKICH = sizeof WIELKIE / sizeof WIELKIE[0];\n"
                  "const paraznakow *const TABLICAMALYCH = MALE;\n"
                  "const std::size_t ILEMALYCH = sizeof MALE / sizeof MALE[0];\n")


if __name__ == "__main__":
    main()
