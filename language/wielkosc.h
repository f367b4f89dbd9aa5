// Unicode's simple case mapping of one character to one character: the
// uppercase form of a letter given only in lowercase (an alphabet on the
// command line), and the lowercase form by which a model reads a letter.
#pragma once

#include <cstddef>
#include <cstdint>

struct paraznakow {
    std::uint32_t kod, obraz;
};

// Sorted by kod; written by tools/wielkosc.py.
extern const paraznakow *const TABLICAWIELKICH;
extern const std::size_t ILEWIELKICH;
extern const paraznakow *const TABLICAMALYCH;
extern const std::size_t ILEMALYCH;

// The simple uppercase (lowercase) form of a code point; the code point itself
// when it has none.
std::uint32_t wielkaforma(std::uint32_t kod);
std::uint32_t malaforma(std::uint32_t kod);
