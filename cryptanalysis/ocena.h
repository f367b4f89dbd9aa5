// The key search by an n-gram model: every key scored by the log-probability
// of its trial decryption, the confidence of each key, and a score of the
// language that is comparable across alphabets of any size.
#pragma once

#include "cryptanalysis/model.h"
#include "cryptanalysis/znaki.h"
#include "language/litery.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// A text as the model reads it: the form number of each letter unit, -1 for
// each run of other units (and at the start); every unit in order, a form's
// number or -1 - the code (znaki.h) of a unit that is no form; and whether
// the units were read as UTF-8.
struct tekstmodelu {
    std::vector<std::int16_t> formy;
    std::vector<std::int32_t> jednostki;
    bool utf8 = false;
};

tekstmodelu naformy(const std::string &tekst, const zbiorliter &zbior);

// For each key k from 0 to N-1, the log-probability of the text decrypted
// with k: its letters and word boundaries by the n-grams, every other unit
// and every letter's case by the model's characters (znaki.h). The alphabet
// must not be empty, and zbior and the text's forms are zbiorocen's of the
// model and the alphabet.
std::vector<double> ocenklucze(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                               const tekstmodelu &tekst);

// What scoring the keys of an alphabet by a model needs whatever the text,
// made once for a run of many texts: the units the model reads (zbiorocen),
// the model's symbol of each form (0: no letter of it) and its case, and
// each key's image of every form with its symbol and the cost of a form it
// takes to no letter, that unit alone (what ranking the keys by pairs adds).
// A key takes a form of the ring to the form n - k letters on in its column
// and leaves every other form as it is, so the images of a form of the ring
// under keys 0..N-1 are a run of its column's forms: each column is held
// twice over, backwards, and each form of the ring points at its run, which
// keeps the tables as small as the alphabet whatever the number of keys.
struct ocenyalfabetu {
    zbiorliter zbior;
    std::size_t formalfabetu = 0;            // the alphabet's own forms, numbered first in zbior
    std::size_t klucze = 0;                  // the keys: the alphabet's letters
    std::vector<symbol> symbole;             // by form
    std::vector<std::uint8_t> wielkie;       // by form: 1 when it is a letter's uppercase
    // By form: for a letter with diacritics read as its base letter
    // (zbiorocen), the log-probability of its marks (logzlozenia), which it
    // costs beside its letter's score; 0 for every other form.
    std::vector<double> zlozone;
    // By form of the ring: where its images under the keys begin in the
    // runs below, key k's at the start + k.
    std::vector<std::uint32_t> poczatki;
    std::vector<std::int16_t> obrazykolumn; // the images' forms
    std::vector<symbol> symbolekolumn;      // their symbols
    std::vector<double> kosztykolumn;       // their costs
    // By form: the cost of it as an image where it is no letter of the
    // model (0 where it is one).
    std::vector<double> kosztobrazu;
    bool wszystkieliterami = false; // no key takes a unit to a non-letter
    // No key changes which units are letters nor any letter's case: the
    // characters' score is every key's.
    bool znakistale = false;
};

// The form that key k takes the form f to.
inline std::size_t obrazformy(const ocenyalfabetu &o, std::size_t klucz, std::size_t forma)
{
    return forma < o.poczatki.size() ? static_cast<std::size_t>(o.obrazykolumn[o.poczatki[forma] + klucz]) : forma;
}

ocenyalfabetu przygotujoceny(const modeljezyka &model, const alfabet &a);


// One key's score and every key's, as ocenklucze gives them, on the
// prepared tables.
double ocenaklucza(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz);
std::vector<double> ocenklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst);

// The characters' part of a key's score alone: every unit that is no letter
// in its run, every letter's case (a model without them: each byte of a unit
// that is no letter as one of 256).
double ocenaznakow(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz);

// For each shift d of the digits 0-9 in their own ring of ten (ROT5 of
// ROT18), what undoing it adds to the characters' score of every key:
// empty when no digit could have moved (the text has none, a digit is a
// form, or a key changes which units are letters).
std::vector<double> ocenycyfr(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst);

// The characters' score of what is no form of the alphabet, each unit
// alone: what ranking the keys by pairs adds to every key.
double ocenastalychznakow(const modeljezyka &model, const tekstmodelu &tekst);

// Each key's score as ocenklucze gives it, but with each symbol given only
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

// How many letter units the text has: forms of the alphabet and the model.
int ileliter(const tekstmodelu &tekst);

// The text (read by o, of the model and the alphabet) as noise: each unit
// that is a letter of the alphabet's ring one of its forms, all equally
// likely, every other unit in its run as the model's characters read it,
// and a run after a letter as often as this text has them.
double ocenaszumu(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst);
