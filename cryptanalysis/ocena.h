// The key search by an n-gram model: every key scored by the log-probability
// of its trial decryption, the confidence of each key, and a score of the
// language that is comparable across alphabets of any size.
#pragma once

#include "cryptanalysis/model.h"
#include "language/litery.h"

#include <cstdint>
#include <string>
#include <vector>

// A text as the model reads it: the form number of each letter unit, -1 for
// each run of other units (and at both ends), and how many bytes the units
// that are not letters of the alphabet hold.
struct tekstmodelu {
    std::vector<std::int16_t> formy;
    std::int64_t pozaliterami = 0;
};

tekstmodelu naformy(const std::string &tekst, const zbiorliter &zbior);

// The log-probability of the text decrypted with the key (its letters and
// word boundaries); the alphabet must not be empty, and zbior and the text's
// forms are zbiorocen's of the model and the alphabet.
double ocenaklucza(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior, const tekstmodelu &tekst,
                   std::int32_t klucz);

// ocenaklucza for each key k from 0 to N-1.
std::vector<double> ocenklucze(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                               const tekstmodelu &tekst);

// The key of the highest score, the lowest on a tie; 0 when there is none.
std::int32_t najlepszyklucz(const std::vector<double> &oceny);

// Each key's share of the probability over all keys, in percent.
std::vector<double> pewnosci(const std::vector<double> &oceny);

// The score of a language for the text decrypted with its key: that key's
// log-probability and a fixed cost for every byte of a unit that is not one
// of its letters, so that an alphabet which leaves the text's letters out
// loses.
double ocenajezyka(double ocenaklucza, const tekstmodelu &tekst);
