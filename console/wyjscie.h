// Writing to the console: every text goes to standard output as bytes.
#pragma once

#include <cstdint>
#include <string_view>

void wypisz(std::string_view tekst);
void wypiszliczbe(std::int32_t liczba);
