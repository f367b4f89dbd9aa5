#!/usr/bin/env python3
"""Messages where the program's own catalogue and the terminal disagree: a
catalogue that is not the program's (LANGUAGE may name any folder), whose
entries take other printf arguments than their originals, is used only where
they take the same, and never crashes the program; a locale whose character
set lacks the catalogue's letters gets them transliterated.
Usage: obce_katalogi_test.py CEZAR MSGFMT DANE"""

import os
import subprocess
import sys
import tempfile
import unicodedata
import unittest

CEZAR = MSGFMT = DANE = None
CIPHER = b"Wkh txlfn eurzq ira mxpsv ryhu wkh odcb grj\n"


def installed(locale):
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower().split()
    return locale.lower().replace("utf-8", "utf8") in names


def run(args, env, data=CIPHER):
    base = {k: v for k, v in os.environ.items() if not k.startswith("LC_") and k not in ("LANG", "LANGUAGE")}
    return subprocess.run([CEZAR, *args], input=data, capture_output=True, env={**base, **env}, timeout=60)


@unittest.skipUnless(installed("pl_PL.UTF-8"), "needs the pl_PL.UTF-8 locale")
class ForeignCatalogue(unittest.TestCase):
    def test_an_entry_with_other_arguments_is_not_used(self):
        with tempfile.TemporaryDirectory() as root:
            folder = os.path.join(root, "obcy", "LC_MESSAGES")
            os.makedirs(folder)
            po = os.path.join(root, "obcy.po")
            with open(po, "w", encoding="utf-8") as f:
                f.write('msgid ""\nmsgstr ""\n"Content-Type: text/plain; charset=UTF-8\\n"\n'
                        '"Plural-Forms: nplurals=2; plural=(n != 1);\\n"\n\n'
                        # another conversion, one more, and one that writes
                        'msgid "jezyk: %s (pewnosc %.1f%%)\\n"\nmsgstr "JEZYK: %d (%.1f%%)\\n"\n\n'
                        'msgid "klucz: %d (pewnosc %.1f%%)\\n"\nmsgstr "KLUCZ: %d %s (%.1f%%)\\n"\n\n'
                        'msgid "wiecej niz %d liter"\n'
                        'msgid_plural "wiecej niz %d liter"\n'
                        'msgstr[0] "MANY %n"\nmsgstr[1] "MANY %n"\n\n'
                        # the same arguments in another order: used
                        'msgid "nieznany jezyk: %s"\nmsgstr "OBCY: %1$s"\n')
            subprocess.run([MSGFMT, "-o", os.path.join(folder, "cezar.mo"), po], check=True)
            # LANGUAGE takes a folder relative to the catalogues' own: enough
            # ../ reach the root from wherever they are.
            language = "../" * 40 + os.path.join(root, "obcy").lstrip("/")
            env = {"LC_ALL": "pl_PL.UTF-8", "LANGUAGE": language}
            result = run(["kryptoanaliza", "-d", DANE], env)
            self.assertEqual(result.returncode, 0, result.stderr)
            self.assertEqual(result.stdout, b"The quick brown fox jumps over the lazy dog\n")
            lines = result.stderr.decode().splitlines()
            self.assertTrue(lines[0].startswith("jezyk: angielski (pewnosc "), lines)
            self.assertTrue(lines[1].startswith("klucz: 3 (pewnosc "), lines)
            many = "".join(chr(0x100 + i) for i in range(300))
            result = run(["szyfruj", "-d", DANE, "-a", many, "-k", "1"], env, b"")
            self.assertIn("wiecej niz", result.stderr.decode(), result.stderr)
            result = run(["szyfruj", "-d", DANE, "-j", "xx", "-k", "1"], env)
            self.assertEqual(result.stderr.decode().splitlines()[0], "cezar: OBCY: xx")


@unittest.skipUnless(installed("pl_PL.UTF-8"), "needs the pl_PL.UTF-8 locale")
class Transliteration(unittest.TestCase):
    def test_letters_the_character_set_lacks_are_transliterated(self):
        # Polish messages in a C character set: ę as e, ł as l, „ ” as ,, ".
        def fold(text):
            text = text.replace("ł", "l").replace("Ł", "L").replace("„", ",,").replace("”", '"')
            return "".join(c for c in unicodedata.normalize("NFD", text) if unicodedata.category(c) != "Mn")
        polish = run(["--help"], {"LC_ALL": "pl_PL.UTF-8"}, b"").stdout.decode()
        self.assertNotEqual(fold(polish), polish)
        ascii_only = run(["--help"], {"LC_MESSAGES": "pl_PL.UTF-8", "LC_CTYPE": "C"}, b"")
        self.assertEqual(ascii_only.stdout.decode("ascii"), fold(polish))
        # A set that has them keeps them.
        if installed("pl_PL.ISO-8859-2"):
            latin2 = run(["--help"], {"LC_ALL": "pl_PL.ISO-8859-2"}, b"")
            self.assertEqual(latin2.stdout.decode("iso-8859-2"), polish)


if __name__ == "__main__":
    CEZAR, MSGFMT, DANE = (os.path.abspath(a) for a in sys.argv[1:4])
    del sys.argv[1:4]
    unittest.main(verbosity=2)
