// Test helpers: setting jezyk to a given alphabet without a file.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Letter i gets the i-th unit of male and of duze, and punkty[i] (0 where
// punkty is short). With utf8 the strings are read as UTF-8 characters,
// else a unit is a byte.
void ustawalfabet(const std::string &male, const std::string &duze,
                  const std::vector<std::int32_t> &punkty = {}, bool utf8 = false);

// The 26 letters a-z / A-Z with English weights summing to 10000.
void ustawangielski();

// `dlugosc` units drawn from `pula` (bytes, or with utf8 characters).
std::string losowetekst(std::mt19937 &los, const std::string &pula, std::size_t dlugosc,
                        bool utf8 = false);

// N letters whose two forms are drawn from `pula`: a small pool makes repeats
// within and across the columns common. Weights are 0.
void ustawlosowyalfabet(std::mt19937 &los, const std::string &pula, std::size_t n,
                        bool utf8 = false);

// A column of the loaded alphabet as the bytes of its N forms.
std::string tekstkolumny(const std::uint32_t *kolumna);

// The loaded columns as "male=... duze=...", for failure messages.
std::string opisalfabetu();
