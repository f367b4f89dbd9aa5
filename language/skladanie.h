// The base letter of a Latin letter with diacritics (ą a, É E, ł l), as the
// items of the ASCII models were folded before they were counted: a model
// of Polish typed without diacritics reads a ą that a ring of 26 letters
// left unchanged as its a.
#pragma once

#include "language/wielkosc.h"

#include <cstddef>
#include <cstdint>

// Sorted by kod; written by tools/skladanie.py.
extern const paraznakow *const TABLICABAZOWYCH;
extern const std::size_t ILEBAZOWYCH;

// The ASCII letter a code point folds to, 0 when it folds to none (or to
// two, as ß does).
std::uint32_t literabazowa(std::uint32_t kod);
