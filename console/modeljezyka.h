// The n-gram model that serves a language's alphabet in the key search, read
// once however many alphabets it serves, and the warning when a file stands
// there but cannot serve it.
#pragma once

#include "console/katalogi.h"
#include "cryptanalysis/dobor.h"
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

// The models of the search for the library's rule (cryptanalysis/dobor.h):
// model NAME of alphabet i beside its file (alfabety[i]), each file read
// once; every model of the languages of spis, each once.
zrodlomodeli modelezplikow(const std::vector<znalezionyjezyk> &alfabety, const std::vector<znalezionyjezyk> &spis,
                    modelewczytane &modele);

// "cezar: PATH: why; decyduja czestosci liter" on standard error for each
// model file that stands where the rule looks and cannot serve.
void ostrzez(const std::vector<znalezionyjezyk> &alfabety, const std::vector<uwagaomodelu> &uwagi);

// Says on standard error, once for each, which models could not read their
// tables when a search needed them (model.niedoczytany): their scores knew
// nothing.
void zglosniedoczytane(modelewczytane &modele);
