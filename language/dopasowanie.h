// Which alphabet fits a text's letters: the page takes, for a text typed,
// the alphabet that leaves none of its letters as they are (a Polish text
// gets polski-utf8 in an English browser), or says which letters the one
// chosen leaves and which alphabet would shift them.
#pragma once

#include "language/jezyk.h"

#include <cstddef>
#include <string>
#include <vector>

struct dopasowanie {
    std::size_t wybrany = 0;             // the candidate that leaves the fewest letters
    std::size_t pominietych = 0;         // how many of the text's letters it leaves
    std::size_t pominietychbiezacego = 0; // and how many the alphabet chosen now leaves
    std::size_t liter = 0;               // the text's letters
};

// Over a UTF-8 text, a letter being a character that is a form of one of the
// candidates (a single-byte candidate's forms beyond ASCII are no character
// of such a text): the first candidate, in the order given, of those that
// leave the fewest letters unshifted, and what `biezacy` (a candidate or
// not) leaves. No candidates: wybrany 0 and no letter.
dopasowanie dopasujalfabet(const std::vector<const alfabet *> &kandydaci, const alfabet &biezacy,
                           const std::string &tekst);

// The candidates of dopasujalfabet from the names of the alphabets at hand,
// in the order of preference: the languages of the table of names as more
// people write them, each one's file NAME-utf8 first, then NAME, then its
// others by name. A file of no language (rot47, the user's own) is none.
std::vector<std::string> kolejnoscdopasowania(const std::vector<std::string> &nazwy);
