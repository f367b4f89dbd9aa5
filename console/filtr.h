// What the command line's jobs share: loading a language by its name, with
// a message that lists those that exist, and shifting all the inputs to
// standard output block by block.
#pragma once

#include "cipher/przeklad.h"
#include "console/schowek.h"
#include "console/katalogi.h"
#include "console/strumienie.h"
#include "language/jezyk.h"

#include <string>
#include <vector>

// Large enough that a call costs little, small enough for a bounded memory.
constexpr std::size_t BLOK = 1 << 18;

// Loads the named language into a, or returns false after saying on
// standard error what exists, or why its file is refused; where it was found
// goes to znaleziony when that is given.
bool wczytajnazwany(const std::string &nazwa, alfabet &a, znalezionyjezyk *znaleziony = nullptr);

// Shifts every input in order to standard output with one table, each opened
// in its turn; a UTF-8 character cut by a block's end, or by a file's, is
// carried to the next. Given the spool of a first reading, it shifts again
// what that reading gave: the bytes of each input that can be read again,
// the spool for the others.
void przelozzrodla(std::vector<zrodlo> &zrodla, const przeklad &tablica, schowek *pierwsze);
