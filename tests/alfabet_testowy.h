// Test helpers: setting jezyk to a given alphabet without a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Letter i gets male[i], duze[i] and punkty[i] (0 where punkty is short).
void ustawalfabet(const std::string &male, const std::string &duze,
                  const std::vector<std::int32_t> &punkty = {});

// The 26 letters a-z / A-Z with English weights summing to 10000.
void ustawangielski();
