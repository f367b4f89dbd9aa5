// The command line's jobs, dispatched: the filter that shifts its inputs,
// the key search (console/commands/kryptoanaliza.cpp), the list of languages,
// and the menu.
#include "console/commands/zadania.h"

#include "console/commands/filtr.h"
#include "console/languages/katalogi.h"
#include "console/commands/kryptoanaliza.h"
#include "console/menu/menu.h"
#include "console/languages/opisjezyka.h"
#include "console/io/komunikat.h"
#include "console/io/strumienie.h"
#include "console/io/terminal.h"
#include "console/io/tlumaczenie.h"
#include "console/io/wejscie.h"
#include "console/io/widoczne.h"
#include "console/io/wyjscie.h"
#include "console/languages/wyborjezyka.h"
#include "language/jezyk.h"
#include "language/nazwy.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>

#ifndef CEZAR_WERSJA
#define CEZAR_WERSJA "?"
#endif

namespace {

int szyfrujzrodla(const polecenie &p, const miejscajezykow &m, bool wstecz, stanwyjscia &wy, niepowodzenie &blad)
{
    alfabet a = p.litery;
    znalezionyjezyk z;
    if (!p.maalfabet && !wczytajnazwany(m, p.jezyk, a, &z))
        return 1;
    std::vector<plikwejsciowy> zrodla;
    if (!sprawdzzrodla(p.pliki, zrodla, blad))
        return blad.status;
    // Someone at the terminal is told of the letters that show through
    // because the language's fuller alphabet was not the one named.
    znalezionyjezyk pelny;
    alfabet b;
    const bool badaj = !p.maalfabet && bledyterminalem() && pelniejszyalfabet(m, z.nazwa, pelny, b);
    pominiete badane;
    if (badaj)
        badane = zacznijpominiete(a, b);
    const przeklad tablica = zbudujprzeklad(a, p.klucz, wstecz, p.cyfry);
    const bool dobrze = przelozzrodla(wy, zrodla, tablica, nullptr, blad, badaj ? &badane : nullptr);
    zamknijzrodla(zrodla);
    if (!dobrze)
        return blad.status;
    if (badaj && !badane.formy.empty())
        podpowiedz(opispominietych(z.nazwa, badane, pelny.nazwa));
    return 0;
}

// A language file as the list shows it.
struct wpisjezyka {
    const znalezionyjezyk *jezyk;
    std::int32_t ile;
    bool utf8;
};

// The list's lines, the names padded to `szerokosc`. A file of a language of
// the table is followed by its code, English and Polish names, in columns
// after the folder; the lines of the others end with the folder, as they
// always have.
std::string liniejezykow(const std::vector<wpisjezyka> &uzyteczne, std::size_t szerokosc)
{
    std::size_t szerokoscfolderu = 0, szerokoscangielskiej = 0;
    for (const wpisjezyka &w : uzyteczne)
        if (const nazwyjezyka *j = jezykpliku(w.jezyk->nazwa); j != nullptr) {
            szerokoscfolderu = std::max(szerokoscfolderu, widocznanazwa(w.jezyk->katalog).size());
            szerokoscangielskiej = std::max(szerokoscangielskiej, j->angielska.size());
        }
    auto dopelnij = [](const std::string &tekst, std::size_t dlugosc) {
        return tekst + std::string(dlugosc > tekst.size() ? dlugosc - tekst.size() : 0, ' ');
    };
    std::string wynik;
    for (const wpisjezyka &w : uzyteczne) {
        char wiersz[64];
        std::snprintf(wiersz, sizeof wiersz, " %3" PRId32 "  %-8s  ", w.ile,
                      // TRANSLATORS: the encoding of a language file, in a column of 8.
                      w.utf8 ? "UTF-8" : _("8-bitowy"));
        const std::string katalog = widocznanazwa(w.jezyk->katalog);
        wynik += dopelnij(widocznanazwa(w.jezyk->nazwa), szerokosc) + wiersz;
        if (const nazwyjezyka *j = jezykpliku(w.jezyk->nazwa); j != nullptr)
            wynik += dopelnij(katalog, szerokoscfolderu) + "  " + j->kod + "  " +
                     dopelnij(j->angielska, szerokoscangielskiej) + "  " + j->polska;
        else
            wynik += katalog;
        wynik += "\n";
    }
    return wynik;
}

int wypiszjezyki(const miejscajezykow &m, stanwyjscia &wy, niepowodzenie &blad)
{
    std::vector<znalezionyjezyk> spis;
    std::string powod;
    if (!spisjezykow(m, spis, powod)) {
        zglos(powod);
        return 1;
    }
    if (spis.empty()) {
        zglos(brakjezykow(m));
        return 1;
    }
    // A refused file is no language to offer: it is named on standard
    // error instead, and so is each warning of one that is listed.
    std::vector<wpisjezyka> uzyteczne;
    std::size_t szerokosc = 0;
    for (const znalezionyjezyk &z : spis) {
        alfabet a;
        const stanjezyka stan = wczytajalfabet(z.sciezka, a);
        if (stan.odmowa != odmowajezyka::ZADNA) {
            zglosodmowe(z.sciezka, stan, a.utf8);
            continue;
        }
        for (const std::string &uwaga : opisyuwag(stan, a.utf8))
            zglos(widocznanazwa(z.sciezka) + ": " + uwaga);
        uzyteczne.push_back({&z, a.ile, a.utf8});
        szerokosc = std::max(szerokosc, widocznanazwa(z.nazwa).size());
    }
    if (!zapiszwynik(wy, liniejezykow(uzyteczne, szerokosc), blad))
        return blad.status;
    return uzyteczne.empty() ? 1 : 0;
}

} // namespace

int wykonajpolecenie(const polecenie &p, stanwyjscia &wy, niepowodzenie &blad)
{
    // The search folders, fixed here for every job.
    const miejscajezykow miejsca = p.makatalog ? miejscawkatalogu(p.katalog) : miejscadomyslne();
    switch (p.rodzaj) {
    case rodzajpolecenia::POMOC:
        return zapiszwynik(wy, pomoc(), blad) ? 0 : blad.status;
    case rodzajpolecenia::WERSJA:
        return zapiszwynik(wy, "cezar " CEZAR_WERSJA "\n", blad) ? 0 : blad.status;
    case rodzajpolecenia::SZYFRUJ:
        return szyfrujzrodla(p, miejsca, false, wy, blad);
    case rodzajpolecenia::ODSZYFRUJ:
        return szyfrujzrodla(p, miejsca, true, wy, blad);
    case rodzajpolecenia::KRYPTOANALIZA:
        return kryptoanalizuj(p, miejsca, wy, blad);
    case rodzajpolecenia::JEZYKI:
        return wypiszjezyki(miejsca, wy, blad);
    case rodzajpolecenia::MENU:
        break;
    }
    const bool edycja = wlaczedycje();
    if (edycja)
        wstrzymujzachete(wy);
    stanwejscia wejscie;
    ustawwejscie(wejscie, 0, edycja);
    const int status = prowadzmenu(miejsca, wejscie, wy);
    wypiszzachete(wy);
    if (!sprawdzwyjscie(wy, blad))
        return blad.status;
    if (const int powod = bladwejscia(wejscie)) {
        blad = {std::string(_("standardowe wejscie")) + ": " + std::strerror(powod), 1};
        return blad.status;
    }
    return status;
}
