#!/usr/bin/env python3
"""Tests of tools/jezyki.py's counting on small texts of its own: the letters'
case as each alphabet pairs them (Turkish), the spelling a language's items
are counted in (Romanian), and which items a UTF-8 file is counted on.
Usage: python3 tools/jezyki_test.py (it needs no corpus package)."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import jezyki  # noqa: E402


class Wielkosc(unittest.TestCase):
    def test_tureckie_pary(self):
        # Turkish pairs ı with I and i with İ; every other alphabet keeps
        # i with I, and İ is no letter of it.
        self.assertEqual(jezyki.plik_jezyka("hıij", "utf-8", [1, 2, 3, 4]).decode(),
                         "h H 1\nı I 2\ni İ 3\nj J 4\n")
        self.assertEqual(jezyki.plik_jezyka("hij", "utf-8", [1, 2, 3]).decode(), "h H 1\ni I 2\nj J 3\n")
        self.assertEqual(jezyki.policz(["IŞIK İzmir'de"], jezyki.TURECKI), jezyki.policz(["ışık izmir'de"], jezyki.TURECKI))
        self.assertEqual(jezyki.symbole("İI", jezyki.TURECKI), ["_", "i", "ı", "_"])
        # An uppercase letter is seen as one, in its case context.
        self.assertEqual([(j, litera, duza) for j, litera, duza, _ in jezyki.jednostki("İIi", jezyki.TURECKI, "utf-8")],
                         [(0x130, True, True), (0x49, True, True), (0x69, True, False)])
        self.assertEqual(jezyki.male("IŞIK", jezyki.ASCII), "işik")


class Elementy(unittest.TestCase):
    def test_rumunskie_cedylle(self):
        self.assertEqual(jezyki.pisownia("Şi ţara Ștefan", "ro"), "Și țara Ștefan")
        self.assertEqual(jezyki.pisownia("Şi ţara", "tr"), "Şi ţara")

    def test_uzyteczne(self):
        elementy = ["façade", "ideeën", "plain text"]
        # A UTF-8 file is counted on the items written with its letters
        # beyond ASCII, but in a language whose marks are rare.
        self.assertEqual(jezyki.uzyteczne(elementy, jezyki.NIDERLANDZKI, False, "pl"), ["ideeën"])
        self.assertEqual(jezyki.uzyteczne(elementy, jezyki.NIDERLANDZKI, False, "nl"), elementy)
        # An ASCII file folds them all.
        self.assertEqual(jezyki.uzyteczne(elementy, jezyki.ASCII, True, "nl"), ["facade", "ideeen", "plain text"])


if __name__ == "__main__":
    unittest.main()
