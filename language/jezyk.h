// The loaded alphabet, the one state shared by the cipher and the key search,
// and the language file loader that alone writes it.
#pragma once

#include <cstdint>
#include <string>

// Room for this many letters; a file with more is cut after the last that fits.
constexpr int MAKSLITER = 99;

// A letter form is a byte (0..255) of a single-byte file, or a code point of
// a UTF-8 file; in a UTF-8 file's texts a byte that begins no character is a
// unit that no letter form equals.
struct alfabet {
    std::uint32_t male[MAKSLITER];  // lowercase form of letter i
    std::uint32_t duze[MAKSLITER];  // uppercase form of letter i
    std::int32_t punkty[MAKSLITER]; // reference frequency in basis points
    std::int32_t ile;               // N, letters loaded; only 0..N-1 mean anything
    bool utf8;                      // the file, and so the texts, are UTF-8
};

extern alfabet jezyk;

// True when a status query on the path succeeds, whatever the entry is.
bool fileExists(const char *sciezka);

// Loads the language file at the path into jezyk. A file that cannot be read
// gives an empty alphabet; nothing is ever reported.
void wczytajjezyk(std::string sciezka);
