// How often each letter form occurs in a text, and the letter profile that
// those counts give an alphabet: the one count of a text from which its
// profile, and every key's, is derived.
#pragma once

#include "language/litery.h"

#include <cstdint>
#include <string>
#include <vector>

// Counts by form number of zbior (units that are no letter are not counted).
std::vector<std::int64_t> policzformy(const std::string &tekst, const zbiorliter &zbior);

// Adds to profil[i], for each letter i of the alphabet, the count of its
// lowercase form and, when that differs, of its uppercase form; zbior is the
// alphabet's own.
void dodajdoprofilu(const alfabet &a, const std::vector<std::int64_t> &ile, const zbiorliter &zbior,
                    std::int64_t *profil);

// Scales the n counts of a profile to basis points (truncated); a profile
// without letters stays all zero.
void naprofil(int n, std::int64_t *profil);
