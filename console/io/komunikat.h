// The one way a message reaches standard error: "cezar: " before its text,
// so that a script can tell the program's lines from the rest.
#pragma once

#include <string>

// "cezar: TEKST" and a line end, as one line on standard error. The text
// form takes no memory of its own: it also says that memory ran out.
void zglos(const char *tekst);
void zglos(const std::string &tekst);

// A hint for the person at the terminal, the same line after what standard
// output already shows; a Windows console is shown it as UTF-8 text.
void podpowiedz(const std::string &tekst);

// Whether standard error is a terminal: someone there reads a hint.
bool bledyterminalem();
