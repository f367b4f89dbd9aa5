// One pass over an input of any length, read a block at a time: how often
// each byte and each UTF-8 character beyond ASCII occurs. Every language's
// letter counts derive from it, so trying many languages reads the input
// once.
#pragma once

#include "language/litery.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct histogramtekstu {
    std::array<std::int64_t, 256> bajty{};                // every byte
    std::unordered_map<std::uint32_t, std::int64_t> znaki; // characters beyond ASCII
    std::string urwany;                                    // a character cut by the block's end
    // Characters of two bytes by code point, until zakonczhistogram moves
    // them to znaki: a lookup in a map for each would cost more than the
    // rest of the count.
    std::vector<std::int64_t> dwubajtowe = std::vector<std::int64_t>(0x800, 0);
    // Four byte tables side by side for long blocks: each byte of a step
    // goes to the next, so that a run of one byte does not wait on one
    // counter. Taken at the first long block, and added to bajty by
    // zakonczhistogram.
    std::vector<std::int64_t> pasy;
};

// Adds to ile[b] how often each byte b occurs in the n bytes at p: the one
// byte count of the program, for a text held whole and for each block.
void policzbajty(const unsigned char *p, std::size_t n, std::int64_t *ile);

// Adds a block; a character cut by its end is completed by the next block.
void dodajdohistogramu(histogramtekstu &h, const char *blok, std::size_t n);

// The input has ended: a character still cut is bytes that begin none.
void zakonczhistogram(histogramtekstu &h);

// The counts by form number of zbior (an alphabet's), once the input has
// ended, as policzformy would give them for the whole input.
std::vector<std::int64_t> formyzhistogramu(const histogramtekstu &h, const zbiorliter &zbior);
