// The language file loader: entries of lowercase letter, uppercase letter and
// weight, read until the first entry that cannot be completed. A letter is a
// byte, or a character when the file is UTF-8.
#include "language/jezyk.h"
#include "language/liczba.h"
#include "language/utf8.h"

#include <cstdio>

namespace {

// The file is UTF-8 when it begins with a byte-order mark, or when this much
// of its beginning is well-formed UTF-8 with a byte beyond ASCII in it.
constexpr std::size_t PROBKA = 64 * 1024;

// The file read in chunks: a file longer than its alphabet, or one that goes
// on for ever, is never read much past the last entry used. Up to three bytes
// are kept from one chunk to the next, so that a character is seen whole.
struct zrodlo {
    std::FILE *plik;
    unsigned char bufor[PROBKA + 8];
    std::size_t poz, koniec;
    bool wyczerpane;
};

// Reads until at least `ile` bytes are buffered or the file ends.
void dolej(zrodlo &z, std::size_t ile)
{
    if (z.koniec - z.poz >= ile || z.wyczerpane)
        return;
    std::size_t zostalo = 0;
    for (std::size_t i = z.poz; i < z.koniec; ++i)
        z.bufor[zostalo++] = z.bufor[i];
    z.poz = 0;
    z.koniec = zostalo;
    while (z.koniec < ile && !z.wyczerpane) {
        const std::size_t miejsce = ile <= 4096 ? 4096 : sizeof z.bufor - z.koniec;
        const std::size_t przeczytane =
            z.plik == nullptr ? 0 : std::fread(z.bufor + z.koniec, 1, miejsce, z.plik);
        if (przeczytane == 0)
            z.wyczerpane = true;
        z.koniec += przeczytane;
    }
}

} // namespace

void wczytajjezyk(std::string sciezka)
{
    static zrodlo z;
    z.plik = std::fopen(sciezka.c_str(), "rb");
    z.poz = z.koniec = 0;
    z.wyczerpane = false;

    // One byte past the sample tells whether the file goes on after it.
    dolej(z, PROBKA + 1);
    const unsigned char *p = z.bufor;
    const std::size_t dostepne = z.koniec;
    bool utf8;
    if (dostepne >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        utf8 = true;
        z.poz = 3;
    } else {
        utf8 = wygladanautf8(p, dostepne < PROBKA ? dostepne : PROBKA, dostepne > PROBKA);
    }

    auto podejrzyj = [&]() -> int {
        dolej(z, 1);
        return z.poz < z.koniec ? z.bufor[z.poz] : -1;
    };
    auto pomin = [&] { ++z.poz; };
    // The next letter after whitespace: false when the file has ended or the
    // bytes there are no letter.
    auto czytajlitere = [&](std::uint32_t &litera) {
        const int b = pominbiale(podejrzyj, pomin);
        if (b < 0)
            return false;
        if (!utf8) {
            pomin();
            litera = static_cast<std::uint32_t>(b);
            return true;
        }
        dolej(z, 4);
        const int dlugosc = dekodujznak(z.bufor + z.poz, z.koniec - z.poz, litera);
        z.poz += static_cast<std::size_t>(dlugosc);
        return dlugosc > 0;
    };

    int i = 0;
    while (i < MAKSLITER && czytajlitere(jezyk.male[i])) {
        // An entry that began counts as a letter even when its other fields
        // are missing or unreadable; those fields are then 0, and the load
        // ends with it.
        jezyk.duze[i] = 0;
        jezyk.punkty[i] = 0;
        std::uint32_t duza = 0;
        const bool cala = czytajlitere(duza) && (jezyk.duze[i] = duza, true) &&
                          czytajliczbe(podejrzyj, pomin, jezyk.punkty[i]) == LICZBA;
        ++i;
        if (!cala)
            break;
    }
    jezyk.ile = i;
    jezyk.utf8 = utf8;
    if (z.plik != nullptr)
        std::fclose(z.plik);
}
