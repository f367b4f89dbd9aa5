// The image of every unit of a text under one shift of an alphabet, built
// once per call, and its application to a text in pieces: what szyfruj and
// odszyfruj do, for callers that read a long input a block at a time.
#pragma once

#include "language/litery.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The bytes that one unit becomes.
struct obrazjednostki {
    char bajty[4];
    std::uint8_t dlugosc;
};

struct przeklad {
    zbiorliter zbior;
    std::array<unsigned char, 256> bajty;  // single-byte alphabet: byte -> byte
    std::vector<obrazjednostki> obrazy;     // UTF-8 alphabet: form number -> its image
    std::array<obrazjednostki, 128> ascii; // UTF-8 alphabet: ASCII byte -> its image
};

// For each form of zbior, by number, the letter form that a shift by
// `klucz` forward (encryption) or back (decryption) takes it to: the map
// that the cipher's tables and the key search's trial decryptions share.
// zbior is the alphabet's own (zbierzlitery).
std::vector<std::uint32_t> obrazyform(const alfabet &a, const zbiorliter &zbior, std::int32_t klucz,
                                      bool wstecz);

// The table of a shift of the alphabet by `klucz` forward (encryption) or
// back (decryption).
przeklad zbudujprzeklad(const alfabet &a, std::int32_t klucz, bool wstecz);

// Appends the image of the bytes [tekst, tekst+n) to wynik and returns how
// many it took: all of them when `ostatni`, else a UTF-8 character cut by the
// end is left for the next call, which is to begin with it.
std::size_t przeloz(const przeklad &tablica, const char *tekst, std::size_t n, bool ostatni,
                    std::string &wynik);
