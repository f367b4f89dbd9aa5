// The menu in a terminal: lines typed with line editing and history, and
// short hints on standard error. Piped runs never use any of this.
#pragma once

#include <string>

// True when standard input and standard output are both terminals; then
// lines are read with line editing.
bool jestterminal();

// Shows the prompt `zacheta` and reads one edited line, without its line
// end; false at the end of input.
bool czytajwierszterminala(const std::string &zacheta, std::string &wiersz);

// A hint for the person at the terminal, on standard error, after what
// standard output already shows.
void podpowiedz(const std::string &tekst);
