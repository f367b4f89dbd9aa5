// The key search by an n-gram model: every key scored by the log-probability
// of its trial decryption, the confidence of each key, and a score of the
// language that is comparable across alphabets of any size.
#pragma once

#include "cryptanalysis/model.h"
#include "language/litery.h"

#include <cstdint>
#include <string>
#include <unordered_map>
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

// What scoring the keys of an alphabet by a model needs whatever the text,
// made once for a run of many texts: the units the model reads (zbiorocen),
// and each key's symbol of every form and the cost of a form it takes to
// no letter.
struct ocenyalfabetu {
    zbiorliter zbior;
    std::vector<std::vector<symbol>> obrazy; // by key, then by form
    std::vector<std::vector<double>> koszty; // by key, then by form
    // The same by form, then by key: all keys at once, one unit at a time.
    std::vector<symbol> obrazyform;
    std::vector<double> kosztyform;
    bool wszystkieliterami = false; // no key takes a unit to a non-letter
};

ocenyalfabetu przygotujoceny(const modeljezyka &model, const alfabet &a);

// ocenaklucza and ocenklucze on the prepared tables: the same scores.
double ocenaklucza(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz);
std::vector<double> ocenklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst);

// The model's log-probability of each symbol w after each symbol v alone,
// at [v * model.symbole + w].
std::vector<double> zbudujpary(const modeljezyka &model);

// Each key's score as ocenaklucza gives it, but with each symbol given only
// the one before it (pary, zbudujpary's of the model): a look-up in a small
// table a symbol, far cheaper than the model's, and on real text close
// enough to it to tell which keys are worth the model.
std::vector<double> ocenywstepne(const ocenyalfabetu &o, const std::vector<double> &pary, int symbole,
                                 const tekstmodelu &tekst);

// The model's scores of one text, by model and sequence of symbols:
// alphabets that share a model and read the text alike (a language's files
// on a text of ASCII letters) score it once.
struct pamiecocen {
    std::unordered_map<std::string, double> oceny;
};

// The scores of ocenklucze for the keys marked; NAN for the others.
std::vector<double> ocenwybraneklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst,
                                      const std::vector<bool> &wybrane, pamiecocen &pamiec);

// The key of the highest score, the lowest on a tie; 0 when there is none.
std::int32_t najlepszyklucz(const std::vector<double> &oceny);

// Each key's share of the probability over all keys, in percent.
std::vector<double> pewnosci(const std::vector<double> &oceny);

// The score of a language for the text decrypted with its key: that key's
// log-probability and a fixed cost for every byte of a unit that is not one
// of its letters, so that an alphabet which leaves the text's letters out
// loses.
double ocenajezyka(double ocenaklucza, const tekstmodelu &tekst);
