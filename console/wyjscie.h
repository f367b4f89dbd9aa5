// Writing to the console: every text goes to standard output as bytes. A
// write that fails ends the program with status 1 and a message, whatever
// mode it runs in.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

void wypisz(std::string_view tekst);
void wypiszliczbe(std::int32_t liczba);

// What has been written since the last line end: the prompt on the screen.
std::string ostatniwiersz();

// Flushes standard output; when a write has failed, reports it on standard
// error and ends the program with status 1.
void sprawdzwyjscie();
