// Loading a language by name for the commands, and the one loop that shifts
// their inputs.
#include "console/filtr.h"

#include "console/katalogi.h"
#include "language/jezyk.h"

#include <cstdio>

bool wczytajnazwany(const std::string &nazwa, std::string *znaleziona)
{
    std::string sciezka;
    if (znajdzjezyk(nazwa, sciezka)) {
        wczytajjezyk(sciezka);
        if (znaleziona != nullptr)
            *znaleziona = sciezka;
        return true;
    }
    const std::string nazwy = nazwyjezykow();
    std::fprintf(stderr, "cezar: nieznany jezyk: %s\n", nazwa.c_str());
    if (nazwy.empty())
        std::fprintf(stderr, "cezar: %s\n", brakjezykow().c_str());
    else
        std::fprintf(stderr, "cezar: dostepne jezyki: %s\n", nazwy.c_str());
    return false;
}

void przelozzrodla(std::vector<zrodlo> &zrodla, const przeklad &tablica,
                   const std::vector<std::string> *zapamietane)
{
    // Room for a cut character's first bytes before a whole block.
    std::string blok(BLOK + 4, '\0'), wynik, reszta;
    wynik.reserve(2 * BLOK);
    for (std::size_t i = 0; i < zrodla.size(); ++i) {
        const bool ostatnie = i + 1 == zrodla.size();
        if (zapamietane != nullptr && !zrodla[i].przewijalne) {
            const std::string tekst = reszta + (*zapamietane)[i];
            const std::size_t uzyte = przeloz(tablica, tekst.data(), tekst.size(), ostatnie, wynik);
            reszta = tekst.substr(uzyte);
            zapiszwynik(wynik);
            wynik.clear();
            continue;
        }
        for (;;) {
            const std::size_t poczatek = reszta.size();
            blok.replace(0, poczatek, reszta);
            const std::size_t n = czytajblok(zrodla[i], &blok[poczatek], BLOK);
            const bool koniec = n == 0;
            const std::size_t dlugosc = poczatek + n;
            const std::size_t uzyte = przeloz(tablica, blok.data(), dlugosc, koniec && ostatnie, wynik);
            reszta.assign(blok, uzyte, dlugosc - uzyte);
            zapiszwynik(wynik);
            wynik.clear();
            if (koniec)
                break;
        }
    }
}

