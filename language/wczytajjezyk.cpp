// The language file loader: entries of lowercase byte, uppercase byte and
// weight, read until the first entry that cannot be completed.
#include "jezyk.h"
#include "liczba.h"

#include <cstdio>

void wczytajjezyk(std::string sciezka)
{
    // Read in chunks and stop with the load: a file longer than its alphabet,
    // or one that goes on for ever, is never read past the last entry used.
    std::FILE *plik = std::fopen(sciezka.c_str(), "rb");
    unsigned char bufor[4096];
    std::size_t poz = 0, koniec = 0;
    auto podejrzyj = [&]() -> int {
        if (poz == koniec) {
            if (plik == nullptr)
                return -1;
            poz = 0;
            koniec = std::fread(bufor, 1, sizeof bufor, plik);
            if (koniec == 0)
                return -1;
        }
        return bufor[poz];
    };
    auto pomin = [&] { ++poz; };
    auto czytajznak = [&](unsigned char &znak) {
        const int z = pominbiale(podejrzyj, pomin);
        if (z < 0)
            return false;
        pomin();
        znak = static_cast<unsigned char>(z);
        return true;
    };

    int i = 0;
    while (i < MAKSLITER && czytajznak(jezyk.male[i])) {
        // An entry that began counts as a letter even when its other fields
        // are missing or unreadable; those fields are then 0, and the load
        // ends with it.
        jezyk.duze[i] = 0;
        jezyk.punkty[i] = 0;
        bool cala = czytajznak(jezyk.duze[i]) &&
                    czytajliczbe(podejrzyj, pomin, jezyk.punkty[i]) == LICZBA;
        ++i;
        if (!cala)
            break;
    }
    jezyk.ile = i;
    if (plik != nullptr)
        std::fclose(plik);
}
