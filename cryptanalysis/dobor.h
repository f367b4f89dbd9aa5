// Which models read which alphabet in the key search: the rule by name, a
// model refused when it cannot read the alphabet's texts, and every model
// that can for an alphabet of no language. The front ends (the command line,
// the page) load the models their own way and say what this returns.
#pragma once

#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// An alphabet to try: its name (a file's, without .txt) and letters; the one
// given with -a has no name for the rule to follow.
struct alfabetdolamania {
    std::string nazwa;
    alfabet litery{};
    bool wlasny = false;
};

// Where the models come from. model(i, nazwa, stan): the model NAME for the
// alphabet i (the console looks beside its file), nullptr with stan saying
// why when there is none or it cannot be read (BRAK: no such file).
// wszystkie(): every model there is, with its name, for an alphabet that
// no model is meant for.
struct zrodlomodeli {
    std::function<const modeljezyka *(std::size_t, const std::string &, wczytaniemodelu &)> model;
    std::function<std::vector<std::pair<std::string, const modeljezyka *>>()> wszystkie;
};

// A model file that stands where the rule looks but cannot serve: read or
// not (stan: NIECZYTELNY, ZADUZY, ..., OBCY when it cannot read the
// alphabet's texts), for the front end to say; the letter frequencies then
// decide.
struct uwagaomodelu {
    std::size_t alfabet;
    std::string model;
    wczytaniemodelu stan;
};

// Each alphabet with the model that serves it by the name rule
// (nazwymodelu): the first there is, none when it is refused. One that no
// model file is meant for (rot47, a user's, -a) belongs to no language: it
// is tried with every model that can read it (modelsluzy), each pairing a
// reading named after both, "rot47 (angielski)", after the languages' own,
// so that a tie goes to a language's own alphabet; by its letter
// frequencies when none can. Each reading's language is its model's.
std::vector<jezykdolamania> dobierzmodele(const std::vector<alfabetdolamania> &alfabety, const zrodlomodeli &zrodlo,
                                          std::vector<uwagaomodelu> &uwagi);
