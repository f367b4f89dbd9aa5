// The command line's jobs, dispatched: the filter that shifts its inputs,
// the key search (console/lamanie.cpp), the list of languages, and the menu.
#include "console/zadania.h"

#include "console/filtr.h"
#include "console/katalogi.h"
#include "console/lamanie.h"
#include "console/menu.h"
#include "console/opisjezyka.h"
#include "console/strumienie.h"
#include "console/terminal.h"
#include "console/tlumaczenie.h"
#include "console/wejscie.h"
#include "console/widoczne.h"
#include "console/wyjscie.h"
#include "language/jezyk.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#ifndef CEZAR_WERSJA
#define CEZAR_WERSJA "?"
#endif

namespace {

int szyfrujzrodla(const polecenie &p, bool wstecz)
{
    alfabet a = p.litery;
    if (!p.maalfabet && !wczytajnazwany(p.jezyk, a))
        return 1;
    std::vector<zrodlo> zrodla;
    if (!sprawdzzrodla(p.pliki, zrodla))
        return 1;
    przelozzrodla(zrodla, zbudujprzeklad(a, p.klucz, wstecz), nullptr);
    zamknijzrodla(zrodla);
    return 0;
}

int wypiszjezyki()
{
    std::vector<znalezionyjezyk> spis;
    std::string blad;
    if (!spisjezykow(spis, blad)) {
        std::fprintf(stderr, "cezar: %s\n", blad.c_str());
        return 1;
    }
    if (spis.empty()) {
        std::fprintf(stderr, "cezar: %s\n", brakjezykow().c_str());
        return 1;
    }
    // A refused file is no language to offer: it is named on standard
    // error instead, and so is each warning of one that is listed.
    struct wpis {
        const znalezionyjezyk *jezyk;
        std::int32_t ile;
        bool utf8;
    };
    std::vector<wpis> uzyteczne;
    std::size_t szerokosc = 0;
    for (const znalezionyjezyk &z : spis) {
        alfabet a;
        const stanjezyka stan = wczytajalfabet(z.sciezka, a);
        if (stan.odmowa != odmowajezyka::ZADNA) {
            zglosodmowe(z.sciezka, stan, a.utf8);
            continue;
        }
        for (const std::string &uwaga : opisyuwag(stan, a.utf8))
            std::fprintf(stderr, "cezar: %s: %s\n", widocznanazwa(z.sciezka).c_str(), uwaga.c_str());
        uzyteczne.push_back({&z, a.ile, a.utf8});
        szerokosc = std::max(szerokosc, widocznanazwa(z.nazwa).size());
    }
    std::string wynik;
    for (const wpis &w : uzyteczne) {
        char wiersz[64];
        std::snprintf(wiersz, sizeof wiersz, " %3" PRId32 "  %-8s  ", w.ile,
                      // TRANSLATORS: the encoding of a language file, in a column of 8.
                      w.utf8 ? "UTF-8" : _("8-bitowy"));
        const std::string nazwa = widocznanazwa(w.jezyk->nazwa);
        wynik += nazwa + std::string(szerokosc - nazwa.size(), ' ') + wiersz + widocznanazwa(w.jezyk->katalog) + "\n";
    }
    zapiszwynik(wynik);
    return uzyteczne.empty() ? 1 : 0;
}

} // namespace

int wykonajpolecenie(const polecenie &p)
{
    if (p.makatalog)
        ustawkatalog(p.katalog);
    switch (p.rodzaj) {
    case rodzajpolecenia::POMOC:
        zapiszwynik(pomoc());
        return 0;
    case rodzajpolecenia::WERSJA:
        zapiszwynik("cezar " CEZAR_WERSJA "\n");
        return 0;
    case rodzajpolecenia::SZYFRUJ:
        return szyfrujzrodla(p, false);
    case rodzajpolecenia::ODSZYFRUJ:
        return szyfrujzrodla(p, true);
    case rodzajpolecenia::KRYPTOANALIZA:
        return kryptoanalizuj(p);
    case rodzajpolecenia::JEZYKI:
        return wypiszjezyki();
    case rodzajpolecenia::MENU:
        break;
    }
    const bool edycja = wlaczedycje();
    if (edycja)
        wstrzymujzachete();
    ustawwejscie(0, edycja);
    const int status = prowadzmenu();
    wypiszzachete();
    sprawdzwyjscie();
    if (const int blad = bladwejscia()) {
        std::fprintf(stderr, "cezar: %s: %s\n", _("standardowe wejscie"), std::strerror(blad));
        return 1;
    }
    return status;
}
