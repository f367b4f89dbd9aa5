// The three dialogues of the menu. Each returns false when the input ended
// while it waited, and the program is then to end.
#pragma once

#include <cstdint>
#include <string>

bool dialogszyfrowania(std::string &tekst, std::string &sciezka, std::int32_t &klucz);
bool dialogodszyfrowania(std::string &tekst, std::string &sciezka, std::int32_t &klucz);
bool dialogkryptoanalizy(std::string &tekst, std::string &sciezka, std::int32_t &klucz);
