// Reading the keyboard: whole lines and numbers from standard input, through
// one buffer that is refilled only when the program must wait.
#pragma once

#include "language/liczba.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// The next line without its LF and one CR right before it. False when the
// input has ended or failed (bladwejscia tells which); a last line without a
// line end is still a line.
bool wczytajwiersz(std::string &wiersz);

// The same, handing kawalek each of the line's bytes once, in order, a piece
// at a time as it is read (the CR taken off is not among them): a long line
// is then counted while its pieces are still in cache.
bool wczytajwiersz(std::string &wiersz, const std::function<void(const char *, std::size_t)> &kawalek);

// A number as the menu and the key prompt take it: whitespace and empty lines
// skipped, then an optional sign and digits, then the rest of that line
// discarded, whether or not it held a number.
wynikliczby wczytajliczbe(std::int32_t &liczba);

// Forgets what is buffered and reads from the descriptor from now on; with
// `edycja`, a line at a time through the terminal's line editing.
void ustawwejscie(int deskryptor, bool edycja = false);

// True when the input is a terminal: someone there reads the hints.
bool wejscieterminalem();

// The errno value of the read error that ended the input, or 0 while it has
// not failed (at its end too).
int bladwejscia();
