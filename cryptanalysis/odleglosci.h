// The menu's rule for the key: every key's distance between an alphabet's
// reference weights and the basis-point profile of the text decrypted with
// that key, and the key of the smallest.
#pragma once

#include "language/litery.h"

#include <cstdint>
#include <string>
#include <vector>

// For each key k from 0 to N-1, the distance of the text decrypted with k:
// the same numbers as decrypting and counting anew for every key.
std::vector<std::int64_t> policzodleglosci(const alfabet &a, const std::string &tekst);

// policzodleglosci from the text's counts by form number of zbior, the
// alphabet's own.
std::vector<std::int64_t> odleglosciform(const alfabet &a, const zbiorliter &zbior,
                                         const std::vector<std::int64_t> &ile);

// The key of the smallest distance below 20000, the lowest on a tie; 0 when
// none is below.
std::int32_t najblizszyklucz(const std::vector<std::int64_t> &odleglosci);

// The agreement of a distance in percent, as the table shows it.
inline std::int64_t zgodnosc(std::int64_t odleglosc)
{
    return 100 - odleglosc / 200;
}
