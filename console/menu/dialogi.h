// The three dialogues of the menu. Each returns false when the input ended
// while it waited, and the program is then to end.
#pragma once

#include "console/io/wejscie.h"
#include "console/io/wyjscie.h"
#include "console/languages/katalogi.h"

#include <cstdint>
#include <string>

// What the menu talks through, made by the menu and handed to each of its
// dialogues: the input it reads, the output it writes and the folders its
// languages are found in.
struct rozmowa {
    stanwejscia &wejscie;
    stanwyjscia &wyjscie;
    const miejscajezykow &miejsca;
};

bool dialogszyfrowania(rozmowa &r, std::string &tekst, std::string &sciezka, std::int32_t &klucz);
bool dialogodszyfrowania(rozmowa &r, std::string &tekst, std::string &sciezka, std::int32_t &klucz);
bool dialogkryptoanalizy(rozmowa &r, std::string &tekst, std::string &sciezka, std::int32_t &klucz);
