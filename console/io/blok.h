// Blocks for read(2) and write(2) on a 64-byte line, which the kernel copies
// to and from at its fastest and the vector loops take in whole lines; with
// room before the block for the first bytes of a character cut at the end
// of the previous one, so that the next read still begins on the line.
#pragma once

#include <cstddef>
#include <memory>

constexpr std::size_t LINIA = 64;

struct blokwyrownany {
    std::unique_ptr<char[]> pamiec;
    char *dane = nullptr;    // on a 64-byte line, LINIA bytes of room before it
    std::size_t rozmiar = 0; // the bytes from dane on
};

// A block of `rozmiar` bytes, not filled: pages never written are never
// touched.
blokwyrownany zrobblok(std::size_t rozmiar);
