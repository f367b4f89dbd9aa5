// Test helpers: setting jezyk to a given alphabet without a file.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

// Letter i gets male[i], duze[i] and punkty[i] (0 where punkty is short).
void ustawalfabet(const std::string &male, const std::string &duze,
                  const std::vector<std::int32_t> &punkty = {});

// The 26 letters a-z / A-Z with English weights summing to 10000.
void ustawangielski();

// `dlugosc` bytes drawn from `pula`.
std::string losowetekst(std::mt19937 &los, const std::string &pula, std::size_t dlugosc);

// N letters whose two forms are drawn from `pula`: a small pool makes repeats
// within and across the columns common. Weights are 0.
void ustawlosowyalfabet(std::mt19937 &los, const std::string &pula, std::size_t n);

// The loaded columns as "male=... duze=...", for failure messages.
std::string opisalfabetu();
