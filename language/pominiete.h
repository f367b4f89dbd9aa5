// The letters of a text that one alphabet leaves as they are and another of
// the same language shifts: ż read with the 26 letters of polski shows
// through the ciphertext, and polski-utf8 would shift it.
#pragma once

#include "language/litery.h"

#include <cstddef>
#include <cstdint>
#include <vector>

struct pominiete {
    zbiorliter uzyty, pelny;
    bool mozliwe = false;               // the text is read as the fuller alphabet reads it
    std::vector<std::uint32_t> formy;   // the fuller alphabet's forms found, each once, as met
};

// How many forms are looked for: enough for a hint.
constexpr std::size_t NAJWIECEJPOMINIETYCH = 10;

// For a text shifted with `uzyty`, read as `pelny` reads it. A single-byte
// text holds no UTF-8 letter, so a UTF-8 `uzyty` with a single-byte `pelny`
// finds nothing.
pominiete zacznijpominiete(const alfabet &uzyty, const alfabet &pelny);

// Adds the forms of the n bytes: each letter of `pelny` that `uzyty` does not
// shift (in a UTF-8 text, a character of more than one byte is never a
// letter of a single-byte alphabet). Each piece is read on its own, so a
// character cut between two pieces is missed.
void dodajpominiete(pominiete &p, const char *dane, std::size_t n);
