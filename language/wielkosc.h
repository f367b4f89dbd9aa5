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

// The uppercase form to give a lowercase letter: its simple uppercase, else
// the one character whose simple lowercase it is (ẞ for ß, which Unicode
// leaves without a simple uppercase), else the code point itself.
std::uint32_t wielkadlamalej(std::uint32_t kod);
