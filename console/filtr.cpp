// Loading a language by name for the commands, and the one loop that shifts
// their inputs.
#include "console/filtr.h"

#include "console/katalogi.h"
#include "console/opisjezyka.h"
#include "console/tlumaczenie.h"
#include "console/widoczne.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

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
    const std::string nieznany = sformatuj(_("nieznany jezyk: %s"), widocznanazwa(nazwa).c_str());
    std::fprintf(stderr, "cezar: %s\ncezar: %s\n", nieznany.c_str(), dostepnejezyki().c_str());
    return false;
}

namespace {

constexpr std::size_t ODSTEP = 2048;

} // namespace

void przelozzrodla(std::vector<zrodlo> &zrodla, const przeklad &tablica, schowek *pierwsze)
{
    // A single-byte alphabet's block is shifted where it was read and
    // written from there; a UTF-8 one's goes to a buffer of its own, with
    // room for a cut character's first bytes before a whole block.
    const bool utf8 = tablica.zbior.utf8;
    std::vector<char> blok(BLOK + 4), wynik(utf8 ? miejscenaobraz(tablica, BLOK + 4) + ODSTEP : 0);
    // The image begins half a page off the block's alignment: a store and
    // a later load 4 KiB apart would otherwise look alike to the processor,
    // which then holds the load back.
    char *obraz = utf8 ? wynik.data() + ODSTEP : nullptr;
    std::size_t poczatek = 0;
    for (std::size_t i = 0; i < zrodla.size(); ++i) {
        zrodlo &z = zrodla[i];
        const bool ostatnie = i + 1 == zrodla.size();
        const bool zpliku = pierwsze == nullptr || z.przewijalne;
        if (zpliku)
            otworzzrodlo(z);
        if (pierwsze != nullptr && zpliku)
            przewin(z, 0);
        for (std::uint64_t pozycja = 0;;) {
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
            if (!utf8) {
                przelozwmiejscu(tablica, blok.data(), dlugosc);
                zapiszwynik(std::string_view(blok.data(), dlugosc));
            } else {
                std::size_t zapisane = 0;
                const std::size_t uzyte = przelozdo(tablica, blok.data(), dlugosc,
                                                    koniec && ostatnie, obraz, zapisane);
                zapiszwynik(std::string_view(obraz, zapisane));
                // A cut character's first bytes begin the next block.
                poczatek = dlugosc - uzyte;
                std::memmove(blok.data(), blok.data() + uzyte, poczatek);
            }
            if (koniec)
                break;
        }
        if (zpliku)
            zamknijzrodlo(z);
    }
}
