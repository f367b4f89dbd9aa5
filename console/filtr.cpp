// Loading a language by name for the commands, and the one loop that shifts
// their inputs.
#include "console/filtr.h"

#include "console/katalogi.h"
#include "console/opisjezyka.h"
#include "console/widoczne.h"

#include <algorithm>
#include <cstdio>

bool wczytajnazwany(const std::string &nazwa, alfabet &a, znalezionyjezyk *znaleziony)
{
    znalezionyjezyk z;
    if (znajdzjezyk(nazwa, z)) {
        const stanjezyka stan = wczytajalfabet(z.sciezka, a);
        if (stan.odmowa != odmowajezyka::ZADNA) {
            zglosodmowe(z.sciezka, stan, a.utf8);
            return false;
        }
        if (znaleziony != nullptr)
            *znaleziony = z;
        return true;
    }
    std::fprintf(stderr, "cezar: nieznany jezyk: %s\ncezar: %s\n", widocznanazwa(nazwa).c_str(),
                 dostepnejezyki().c_str());
    return false;
}

void przelozzrodla(std::vector<zrodlo> &zrodla, const przeklad &tablica, schowek *pierwsze)
{
    // Room for a cut character's first bytes before a whole block.
    std::string blok(BLOK + 4, '\0'), wynik, reszta;
    wynik.reserve(2 * BLOK);
    for (std::size_t i = 0; i < zrodla.size(); ++i) {
        zrodlo &z = zrodla[i];
        const bool ostatnie = i + 1 == zrodla.size();
        const bool zpliku = pierwsze == nullptr || z.przewijalne;
        if (zpliku)
            otworzzrodlo(z);
        if (pierwsze != nullptr && zpliku)
            przewin(z, 0);
        for (std::uint64_t pozycja = 0;;) {
            const std::size_t poczatek = reszta.size();
            blok.replace(0, poczatek, reszta);
            const std::size_t ile = pierwsze == nullptr
                ? BLOK
                : static_cast<std::size_t>(std::min<std::uint64_t>(BLOK, z.dlugosc - pozycja));
            std::size_t n = 0;
            if (ile > 0)
                n = zpliku ? czytajblok(z, &blok[poczatek], ile)
                           : czytajzeschowka(*pierwsze, z.poczatek + pozycja, &blok[poczatek], ile);
            pozycja += n;
            const bool koniec = n == 0;
            const std::size_t dlugosc = poczatek + n;
            const std::size_t uzyte = przeloz(tablica, blok.data(), dlugosc, koniec && ostatnie, wynik);
            reszta.assign(blok, uzyte, dlugosc - uzyte);
            zapiszwynik(wynik);
            wynik.clear();
            if (koniec)
                break;
        }
        if (zpliku)
            zamknijzrodlo(z);
    }
}
