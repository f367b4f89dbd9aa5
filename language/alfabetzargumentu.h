// An alphabet typed on the command line (-a LITERY or -a male:DUZE) instead
// of read from a file, held to the same rules as a file.
#pragma once

#include "language/jezyk.h"

#include <string>

// What became of the argument.
enum class bladalfabetu {
    ZADEN,
    PUSTY,       // not one letter
    ZADUZO,      // more than MAKSLITER letters
    ROZNADLUGOSC, // male:DUZE whose halves differ in length
    POWTORZENIE, // a form stands twice (stan says which)
};

// Builds a from the argument: UTF-8 when it is well-formed UTF-8 with a byte
// of 128 or above, else single bytes. Its lowercase letters in order, each
// uppercase by Unicode's simple mapping (ASCII's for single bytes), or, when
// it has a ':', the lowercase letters before the ':' that stands in its
// middle and their uppercase forms after it. No weights: the frequencies
// are uniform. stan holds the repeated form for POWTORZENIE (its "line" is
// the letter's place, from 1).
bladalfabetu zbudujalfabet(const std::string &argument, alfabet &a, stanjezyka &stan);
