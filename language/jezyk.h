// The loaded alphabet, the one state shared by the cipher and the key search,
// and the language file loader that alone writes it.
#pragma once

#include <cstdint>
#include <string>

// Room for this many letters; a file with more is cut after the last that fits.
constexpr int MAKSLITER = 99;

struct alfabet {
    unsigned char male[MAKSLITER];  // lowercase form of letter i
    unsigned char duze[MAKSLITER];  // uppercase form of letter i
    std::int32_t punkty[MAKSLITER]; // reference frequency in basis points
    std::int32_t ile;               // N, letters loaded; only 0..N-1 mean anything
};

extern alfabet jezyk;

// True when a status query on the path succeeds, whatever the entry is.
bool fileExists(const char *sciezka);

// Loads the language file at the path into jezyk. A file that cannot be read
// gives an empty alphabet; nothing is ever reported.
void wczytajjezyk(std::string sciezka);
