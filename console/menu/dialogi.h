// The three dialogues of the menu, each finding its language in the folders
// m. Each returns false when the input ended while it waited, and the
// program is then to end.
#pragma once

#include "console/languages/katalogi.h"

#include <cstdint>
#include <string>

bool dialogszyfrowania(const miejscajezykow &m, std::string &tekst, std::string &sciezka, std::int32_t &klucz);
bool dialogodszyfrowania(const miejscajezykow &m, std::string &tekst, std::string &sciezka, std::int32_t &klucz);
bool dialogkryptoanalizy(const miejscajezykow &m, std::string &tekst, std::string &sciezka, std::int32_t &klucz);
