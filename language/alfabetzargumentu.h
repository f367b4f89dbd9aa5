// An alphabet typed on the command line (-a LITERY or -a male:DUZE) instead
// of read from a file, held to the same rules as a file.
#pragma once

#include "language/jezyk.h"

#include <string>

// What became of the argument.
enum class bladalfabetu {
    ZADEN,
    ZADUZO,      // more than MAKSLITER letters
    ODMOWA,      // refused as a file would be: stan.odmowa says why
};

// Builds a from the argument: UTF-8 when it is well-formed UTF-8 with a byte
// of 128 or above, else single bytes. Its lowercase letters in order, each
// uppercase by Unicode (wielkadlamalej; ASCII's for single bytes), or, when
// the character in the middle of an odd number of them is a ':', the
// lowercase letters before it and their uppercase forms after it (podzielony
// then says so); any other ':' is a letter, so that a ring of punctuation
// (ROT47's, written LITERY:LITERY) can be given. No weights: the frequencies
// are uniform. A refusal is a language file's (BEZLITER, JEDNALITERA,
// POWTORZENIE, WIELKOSC), each "line" of stan the letter's place, from 1.
bladalfabetu zbudujalfabet(const std::string &argument, alfabet &a, stanjezyka &stan, bool *podzielony = nullptr);

// The argument of -a for the alphabet's lowercase letters as a ring without
// case, LITERY:LITERY, which leaves uppercase letters as they are; empty when
// two of them are the same, which no ring can hold.
std::string zapisbezwielkosci(const alfabet &a);
