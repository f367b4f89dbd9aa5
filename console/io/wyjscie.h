// Writing to the console: every text goes to standard output as bytes. A
// write that fails ends the program with status 1 and a message, whatever
// mode it runs in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void wypisz(std::string_view tekst);
void wypiszliczbe(std::int32_t liczba);

// From now on the text after the last line end is held back as the prompt,
// for the line editor to show.
void wstrzymujzachete();

// The prompt held back, which the caller is to show; it is forgotten here.
std::string wezzachete();

// Writes the prompt held back, if any.
void wypiszzachete();

// Writes the bytes to standard output as they are (a Windows console is
// shown them as UTF-8 text, console/konsola.h), keeping the cause of a
// write that fails for sprawdzwyjscie.
void zapiszbajty(std::string_view tekst);

// Flushes standard output; when a write has failed, reports it on standard
// error and ends the program with status 1.
void sprawdzwyjscie();
