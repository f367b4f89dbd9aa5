// The aligned blocks of the command line's and the menu's reads and writes.
#include "console/io/blok.h"

#include <cstdint>

blokwyrownany zrobblok(std::size_t rozmiar)
{
    blokwyrownany b;
    // new char[] leaves the bytes as they are: no first touch of the pages.
    b.pamiec.reset(new char[rozmiar + 2 * LINIA]);
    const auto adres = reinterpret_cast<std::uintptr_t>(b.pamiec.get()) + LINIA;
    b.dane = b.pamiec.get() + LINIA + (LINIA - adres % LINIA) % LINIA;
    b.rozmiar = rozmiar;
    return b;
}
