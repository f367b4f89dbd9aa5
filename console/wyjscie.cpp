// Console output through stdio's buffer, which the key search's table shares,
// so the two stay in order; it is flushed whenever the program waits for input.
#include "console/wyjscie.h"

#include <cinttypes>
#include <cstdio>

void wypisz(std::string_view tekst)
{
    std::fwrite(tekst.data(), 1, tekst.size(), stdout);
}

void wypiszliczbe(std::int32_t liczba)
{
    std::printf("%" PRId32, liczba);
}
