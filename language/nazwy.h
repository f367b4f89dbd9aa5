// The names of the shipped languages (the table language/nazwy.tsv, built
// in) and the reading of a name as people write it: in any case, with
// blanks around it or ".txt" after it, with Polish letters or without, or
// spelled a little wrong.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct nazwyjezyka {
    std::string plik;       // what the names of its files begin with: polski
    std::string kod;        // ISO 639-1: pl
    std::string angielska;  // Polish
    std::string polska;     // polski; hiszpański, with its diacritics
    double piszacych = 0;   // people who write it, in millions
};

// The table the program is built with, in its order.
const std::vector<nazwyjezyka> &tabelanazw();

// A table in the form of nazwy.tsv: five fields a line separated by tabs,
// the last a number above 0; blank lines, lines that begin with '#' and lines
// of another number of fields, or without that number, are skipped.
std::vector<nazwyjezyka> czytajtabelenazw(const std::string &tekst);

// The form in which names are compared: without the blanks around it and
// one ".txt" at its end (in any case), ASCII letters in lowercase and the
// Polish letters of UTF-8 as their base letters (Ż and ż as z).
std::string uproscnazwe(const std::string &nazwa);

// The language whose code, English or Polish name the name is, compared in
// that form; nullptr when it is none of them.
const nazwyjezyka *jezyknazwy(const std::string &nazwa);

// The language of an ISO 639-1 code; nullptr when the table has none.
const nazwyjezyka *jezykkodu(const std::string &kod);

// The language a file's name belongs to: its part before the first "-" (the
// last of the model names of cryptanalysis/nazwymodelu.h) when the table has
// it, as it stands; nullptr otherwise (rot47, a file of the user's).
const nazwyjezyka *jezykpliku(const std::string &plik);

// The fewest edits of one byte (one put in, one left out, one changed, two
// neighbours swapped) that make one text the other.
std::size_t odlegloscnazw(const std::string &a, const std::string &b);

// At most `ile` of the names that the typed one most likely meant, in the
// order of the list: those equal to it in the form of uproscnazwe; else
// those the fewest edits away, within 1 for a name of up to 3 characters, 2
// up to 7, 3 beyond; else those it begins (when it has 3 characters or
// more). None when nothing is that close.
std::vector<std::string> najblizszenazwy(const std::string &wpisana, const std::vector<std::string> &nazwy,
                                         std::size_t ile);
