// The menu in a terminal: lines typed with line editing and history. Piped
// runs never use any of this.
#pragma once

#include <string>

// Takes the locale's character encoding and says whether lines are to be
// read with line editing: when standard input and standard output are both
// terminals and the line editor can carry every character of that encoding.
// Otherwise (the C locale, whose ASCII the editor would cut every byte of 128
// and above from) the terminal's own line mode reads, byte for byte.
bool wlaczedycje();

// What the line editor has read of the terminal: the bytes that do not yet
// make a whole character, and the errno value of the read error that ended
// the input (0 while none has).
struct odczytterminala {
    std::string zalegle;
    int blad = 0;
};

// Shows the prompt `zacheta` and reads one edited line, without its line
// end. False at the end of input, odczyt.blad then saying whether a read
// error ended it.
bool czytajwierszterminala(odczytterminala &odczyt, const std::string &zacheta, std::string &wiersz);
