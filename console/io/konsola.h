// The Windows console as UTF-8 text, whatever its code page: what is typed
// and shown there goes through its wide-character calls. Only for a stream
// that is a console; pipes and files keep their bytes as they are.
#pragma once

#ifdef _WIN32

#include <cstddef>
#include <string_view>

// True when the descriptor (0, 1 or 2) is a console: GetConsoleMode accepts
// its handle.
bool jestkonsola(int deskryptor);

// Reads what was typed at the console of the descriptor as UTF-8, at most n
// bytes, lines ending in LF: the count, 0 once the input has ended (a line
// that begins with ^Z, as the console's text mode had it), or -1 with errno
// set when reading fails.
int czytajkonsole(int deskryptor, char *blok, std::size_t n);

// Shows UTF-8 text on the console of the descriptor (1 or 2). A character
// cut at the end waits for the rest of it; a byte that is no UTF-8 is shown
// as the console's code page reads it. False when the console refuses it.
bool piszkonsole(int deskryptor, std::string_view tekst);

#endif
