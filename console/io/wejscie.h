// Reading the keyboard: whole lines and numbers from standard input, through
// one buffer that is refilled only when the program must wait.
#pragma once

#include "console/io/blok.h"
#include "console/io/system.h"
#include "console/io/terminal.h"
#include "console/io/wyjscie.h"
#include "language/liczba.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The input the menu reads and what of it is buffered, set up by
// ustawwejscie and handed to each read.
struct stanwejscia {
    int deskryptor = 0;
    bool terminal = false;      // a line at a time through the line editor
    bool konsola = false;       // a Windows console, read as UTF-8 text
    blokwyrownany blok;         // the last block read, when not edited
    std::string edytowany;      // a line typed in the terminal, with its line end
    std::size_t poz = 0, koniec = 0;
    bool skonczone = false;     // once the input has ended it is not asked again
    int blad = 0;               // the read error that ended it
    bool powiekszony = false;   // a read filled it, and its pipe (if it is one) was made larger
    odczytterminala edycja;     // what the line editor has read
    wpisanewkonsoli wpisane;    // what a Windows console gave and is not yet read
};

// Forgets what is buffered and reads from the descriptor from now on; with
// `edycja`, a line at a time through the terminal's line editing.
void ustawwejscie(stanwejscia &we, int deskryptor, bool edycja = false);

// The next line without its LF and one CR right before it. False when the
// input has ended or failed (bladwejscia tells which); a last line without a
// line end is still a line. Before it waits, the output is flushed and its
// prompt shown; a write that has failed ends the input there (sprawdzwyjscie
// then says why).
bool wczytajwiersz(stanwejscia &we, stanwyjscia &wy, std::string &wiersz);

// The same, handing kawalek each of the line's bytes once, in order, a piece
// at a time as it is read (the CR taken off is not among them): a long line
// is then counted while its pieces are still in cache.
bool wczytajwiersz(stanwejscia &we, stanwyjscia &wy, std::string &wiersz,
                   const std::function<void(const char *, std::size_t)> &kawalek);

// A number as the menu and the key prompt take it: whitespace and empty lines
// skipped, then an optional sign and digits, then the rest of that line
// discarded, whether or not it held a number.
wynikliczby wczytajliczbe(stanwejscia &we, stanwyjscia &wy, std::int32_t &liczba);

// True when the input is a terminal: someone there reads the hints.
bool wejscieterminalem(const stanwejscia &we);

// The errno value of the read error that ended the input, or 0 while it has
// not failed (at its end too).
int bladwejscia(const stanwejscia &we);
