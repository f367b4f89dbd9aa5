// The n-gram model that serves a language's alphabet in the key search, read
// once however many alphabets it serves, and the warning when a file stands
// there but cannot serve it.
#pragma once

#include "console/katalogi.h"
#include "cryptanalysis/model.h"
#include "language/jezyk.h"

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Models read so far, by path, and what became of each; and those said on
// standard error to have lost their tables.
struct modelewczytane {
    std::map<std::string, std::pair<wczytaniemodelu, modeljezyka>> pliki;
    std::set<std::string> zgloszone;
};

// The model of the language z (its alphabet a): the first file of
// sciezkimodelu that exists. nullptr when there is none, without a word, or
// when that file is refused or is another language's, after "cezar: PATH:
// why; ..." on standard error: the letter frequencies then decide.
const modeljezyka *modeldla(const znalezionyjezyk &z, const alfabet &a, modelewczytane &modele);

// Whether some model file stands where the name rule looks for z's (read
// or refused): else z belongs to no language and every model may serve it.
bool mawlasnymodel(const znalezionyjezyk &z, modelewczytane &modele);

// Says on standard error, once for each, which models could not read their
// tables when a search needed them (model.niedoczytany): their scores knew
// nothing.
void zglosniedoczytane(modelewczytane &modele);

// Every model read by the name rule for the languages of the list, each file
// once, with its name (the file's, without .ngramy).
std::vector<std::pair<std::string, const modeljezyka *>> wszystkiemodele(const std::vector<znalezionyjezyk> &spis,
                                                                          modelewczytane &modele);
