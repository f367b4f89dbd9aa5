// The menu in a terminal: lines typed with line editing and history, and
// short hints on standard error. Piped runs never use any of this.
#pragma once

#include <string>

// Takes the locale's character encoding and says whether lines are to be
// read with line editing: when standard input and standard output are both
// terminals and the line editor can carry every character of that encoding.
// Otherwise (the C locale, whose ASCII the editor would cut every byte of 128
// and above from) the terminal's own line mode reads, byte for byte.
bool wlaczedycje();

// Shows the prompt `zacheta` and reads one edited line, without its line
// end. False at the end of input, with `blad` the errno value of the read
// error that ended it, or 0 when the input simply ended.
bool czytajwierszterminala(const std::string &zacheta, std::string &wiersz, int &blad);

// A hint for the person at the terminal, on standard error, after what
// standard output already shows.
void podpowiedz(const std::string &tekst);

// Whether standard error is a terminal: someone there reads a hint.
bool bledyterminalem();
