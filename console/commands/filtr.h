// What the command line's jobs share: loading a language by its name, with
// a message that names those closest to an unknown one, and shifting all
// the inputs to standard output block by block.
#pragma once

#include "cipher/przeklad.h"
#include "console/io/schowek.h"
#include "console/languages/katalogi.h"
#include "console/io/strumienie.h"
#include "language/jezyk.h"
#include "language/pominiete.h"

#include <string>
#include <vector>

// Large enough that a call costs little, small enough for a bounded memory.
constexpr std::size_t BLOK = 1 << 18;

// The files that -j names in the search folders (console/languages/
// wyborjezyka.h): the one file, or every file of the language it names, with
// calyjezyk true. False after saying on standard error what the name is
// closest to, or that no file of its language is found.
bool znajdznazwane(const miejscajezykow &m, const std::string &nazwa, std::vector<znalezionyjezyk> &pliki,
                   bool &calyjezyk);

// Loads the alphabet that -j names into a: the file, or of a language's files
// the one for UTF-8 text, whatever the locale (said on standard error when
// that is a terminal). False after a message: what the name is closest to, or why its
// file is refused. Where it was found goes to znaleziony when that is given.
bool wczytajnazwany(const miejscajezykow &m, const std::string &nazwa, alfabet &a,
                    znalezionyjezyk *znaleziony = nullptr);

// Shifts every input in order to standard output with one table, each opened
// in its turn; a UTF-8 character cut by a block's end, or by a file's, is
// carried to the next. Given the spool of a first reading, it shifts again
// what that reading gave: the bytes of each input that can be read again,
// the spool for the others. Given `badane`, every block read is looked at
// for the letters that a fuller alphabet would shift (language/pominiete.h).
// False, at once, when a read or a write fails.
bool przelozzrodla(stanwyjscia &wy, std::vector<plikwejsciowy> &zrodla, const przeklad &tablica, schowek *pierwsze,
                   niepowodzenie &blad, pominiete *badane = nullptr);
