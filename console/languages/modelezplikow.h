// The n-gram model that serves a language's alphabet in the key search, read
// once however many alphabets it serves, and the warning when a file stands
// there but cannot serve it.
#pragma once

#include "console/languages/katalogi.h"
#include "cryptanalysis/dobor.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/wczytajmodel.h"
#include "language/jezyk.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

// A model read so far: what became of its file, the model, and its tables
// when they are yet to be read.
struct modelwczytany {
    wczytaniemodelu stan;
    modeljezyka model;
    resztamodelu reszta;
};

// Models read so far, by path.
struct modelewczytane {
    std::map<std::string, modelwczytany> pliki;
};

// The languages whose models may serve an alphabet of none, listed only
// when one asks for them (a folder's listing is a tenth of a short run).
using spisdomodeli = std::function<std::vector<znalezionyjezyk>()>;

// The models of the search for the library's rule (cryptanalysis/dobor.h):
// model NAME of alphabet i beside its file (alfabety[i]), each file read
// once; every model of the languages spis() gives, each once.
zrodlomodeli modelezplikow(const std::vector<znalezionyjezyk> &alfabety, spisdomodeli spis, modelewczytane &modele);

// "cezar: PATH: why; decyduja czestosci liter" on standard error for each
// model file that stands where the rule looks and cannot serve.
void ostrzezomodelach(const std::vector<znalezionyjezyk> &alfabety, const std::vector<uwagaomodelu> &uwagi);

// The search's step that reads the tables of the models it is to score
// with (cryptanalysis/lamanie.h), saying on standard error of each that
// could not read them that its scores know nothing.
doczytywanie doczytywaniemodeli(modelewczytane &modele);

// The same step without a word: the tables of the models of potrzebne that
// are yet to be read, read; the paths of those that could not be.
std::vector<std::string> doczytajmodele(modelewczytane &modele, const std::vector<const modeljezyka *> &potrzebne);

// What doczytywaniemodeli says of a model at the path whose tables could
// not be read.
void ostrzezotablicach(const std::string &sciezka);
