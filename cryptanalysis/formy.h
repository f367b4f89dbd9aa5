// How often each letter form occurs in a text: the one count of a text from
// which its letter profile, and every key's, is derived.
#pragma once

#include "language/litery.h"

#include <cstdint>
#include <string>
#include <vector>

// Counts by form number of zbior (units that are no letter are not counted).
std::vector<std::int64_t> policzformy(const std::string &tekst, const zbiorliter &zbior);

// Every key's distance (see policzodleglosci) from the text's counts by form.
std::vector<std::int64_t> odleglosciform(const zbiorliter &zbior, const std::vector<std::int64_t> &ile);

// Adds to profil[i], for each letter i of jezyk, the count of its lowercase
// form and, when that differs, of its uppercase form.
void dodajdoprofilu(const std::vector<std::int64_t> &ile, const zbiorliter &zbior,
                    std::int64_t *profil);
