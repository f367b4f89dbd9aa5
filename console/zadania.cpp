// The command line's jobs: a filter that shifts its inputs block by block,
// the key search over all inputs (read twice when they are files), the list
// of languages, and the menu.
#include "console/zadania.h"

#include "cipher/przeklad.h"
#include "console/katalogi.h"
#include "console/menu.h"
#include "console/probka.h"
#include "console/strumienie.h"
#include "console/terminal.h"
#include "console/wejscie.h"
#include "console/wyjscie.h"
#include "cryptanalysis/formy.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/kryptoanaliza.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "language/jezyk.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <limits>

#ifndef CEZAR_WERSJA
#define CEZAR_WERSJA "?"
#endif

namespace {

// Large enough that a call costs little, small enough for a bounded memory.
constexpr std::size_t BLOK = 1 << 18;

// Loads the named language, or explains on standard error what exists.
bool wczytajnazwany(const std::string &nazwa, std::string *znaleziona = nullptr)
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

// Shifts every input in order to standard output with one table; a UTF-8
// character cut by a block's end, or by a file's, is carried to the next.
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

int szyfrujzrodla(const polecenie &p, bool wstecz)
{
    if (!wczytajnazwany(p.jezyk))
        return 1;
    std::vector<zrodlo> zrodla;
    if (!otworzzrodla(p.pliki, zrodla))
        return 1;
    przelozzrodla(zrodla, zbudujprzeklad(p.klucz, wstecz), nullptr);
    zamknijzrodla(zrodla);
    return 0;
}

// What the key search found for one language.
struct ocena {
    std::string nazwa;
    bool zmodelu = false;                 // scored by its n-gram model
    std::vector<std::int64_t> odleglosci; // else the menu's rule
    std::vector<double> oceny;            // with a model: every key's log-probability
    std::int32_t klucz = 0;
    double wynik = 0;                     // for choosing among languages: higher is better
};

// The model file beside a language's alphabet: NAME.ngramy for NAME.txt.
std::string sciezkamodelu(const std::string &sciezka)
{
    return sciezka.substr(0, sciezka.size() - 4) + ".ngramy";
}

// The key of the loaded language: by its n-gram model on the sample when it
// has one (and the menu's rule was not asked for), else by the menu's rule
// on the counts of the whole input. Either way the language's score is the
// sample's log-probability, with a model of single letters from the weights
// where there is no model file.
ocena ocenjezyk(const histogramtekstu &h, const std::string &probka, const znalezionyjezyk &z,
                metodaoceny metoda)
{
    ocena o;
    o.nazwa = z.nazwa;
    const zbiorliter zbior = zbierzlitery();
    const tekstmodelu tekst = naformy(probka, zbior);
    modeljezyka model;
    o.zmodelu = metoda != metodaoceny::PUNKTY && jezyk.ile > 0 && wczytajmodel(sciezkamodelu(z.sciezka), model);
    if (o.zmodelu) {
        o.oceny = ocenklucze(model, zbior, tekst);
        o.klucz = najlepszyklucz(o.oceny);
        o.wynik = ocenajezyka(o.oceny[static_cast<std::size_t>(o.klucz)], tekst);
        return o;
    }
    o.odleglosci = odleglosciform(zbior, formyzhistogramu(h, zbior));
    o.klucz = najblizszyklucz(o.odleglosci);
    // An empty alphabet has no key to score.
    const std::vector<double> oceny = ocenklucze(modelzwag(), zbior, tekst);
    o.wynik = ocenajezyka(oceny.empty() ? 0.0 : oceny[static_cast<std::size_t>(o.klucz)], tekst);
    return o;
}

bool maosmybit(const histogramtekstu &h)
{
    for (std::size_t b = 0x80; b < 256; ++b)
        if (h.bajty[b] != 0)
            return true;
    return false;
}

bool literyosmybitowe()
{
    for (int i = 0; i < jezyk.ile; ++i)
        if (jezyk.male[i] >= 0x80 || jezyk.duze[i] >= 0x80)
            return true;
    return false;
}

void wypiszocene(const ocena &o, bool tabela, bool jezykwybrany)
{
    std::vector<double> pewnosc;
    if (o.zmodelu)
        pewnosc = pewnosci(o.oceny);
    if (tabela && o.zmodelu) {
        std::fputs("KLUCZ\tPEWNOSC\n", stderr);
        for (std::size_t k = 0; k < pewnosc.size(); ++k)
            std::fprintf(stderr, "%zu\t%.1f%%\n", k, pewnosc[k]);
    } else if (tabela) {
        wypisztabele(stderr, o.odleglosci);
    }
    if (!jezykwybrany)
        std::fprintf(stderr, "jezyk: %s\n", o.nazwa.c_str());
    if (o.zmodelu)
        std::fprintf(stderr, "klucz: %" PRId32 " (pewnosc %.1f%%)\n", o.klucz,
                     pewnosc[static_cast<std::size_t>(o.klucz)]);
    else
        std::fprintf(stderr, "klucz: %" PRId32 "\n", o.klucz);
}

int kryptoanalizuj(const polecenie &p)
{
    znalezionyjezyk wybrany;
    if (p.majezyk) {
        wybrany.nazwa = p.jezyk;
        if (!wczytajnazwany(p.jezyk, &wybrany.sciezka))
            return 1;
    }
    std::vector<zrodlo> zrodla;
    if (!otworzzrodla(p.pliki, zrodla))
        return 1;

    // First pass: counts. What cannot be read again is kept.
    histogramtekstu h;
    std::vector<std::string> zapamietane(zrodla.size());
    std::string blok(BLOK, '\0');
    for (std::size_t i = 0; i < zrodla.size(); ++i) {
        for (std::size_t n; (n = czytajblok(zrodla[i], &blok[0], BLOK)) > 0;) {
            dodajdohistogramu(h, blok.data(), n);
            if (!zrodla[i].przewijalne)
                zapamietane[i].append(blok, 0, n);
        }
    }
    zakonczhistogram(h);
    const std::string probka = wybierzprobke(zrodla, zapamietane);

    ocena najlepsza;
    if (p.majezyk) {
        najlepsza = ocenjezyk(h, probka, wybrany, p.metoda);
    } else {
        const std::vector<znalezionyjezyk> spis = spisjezykow();
        if (spis.empty()) {
            zamknijzrodla(zrodla);
            std::fprintf(stderr, "cezar: %s\n", brakjezykow().c_str());
            return 1;
        }
        const bool tekstutf8 = h.poprawnyutf8 && maosmybit(h);
        bool jest = false;
        for (const znalezionyjezyk &z : spis) {
            wczytajjezyk(z.sciezka);
            // The loader's own rule, both ways: a text that is not UTF-8 is
            // not written in a UTF-8 alphabet, and a UTF-8 text with bytes
            // beyond ASCII is not written in a single-byte alphabet that has
            // letters there.
            if (jezyk.ile <= 0 || (jezyk.utf8 ? !h.poprawnyutf8 : tekstutf8 && literyosmybitowe()))
                continue;
            ocena o = ocenjezyk(h, probka, z, p.metoda);
            if (!jest || o.wynik > najlepsza.wynik) {
                najlepsza = std::move(o);
                jest = true;
            }
        }
        if (!jest) {
            zamknijzrodla(zrodla);
            std::fputs("cezar: zaden jezyk nie pasuje do kodowania tekstu\n", stderr);
            return 1;
        }
        wczytajnazwany(najlepsza.nazwa);
    }

    wypiszocene(najlepsza, p.tabela, p.majezyk);
    przelozzrodla(zrodla, zbudujprzeklad(najlepsza.klucz, true), &zapamietane);
    zamknijzrodla(zrodla);
    return 0;
}

int wypiszjezyki()
{
    const std::vector<znalezionyjezyk> spis = spisjezykow();
    if (spis.empty()) {
        std::fprintf(stderr, "cezar: %s\n", brakjezykow().c_str());
        return 1;
    }
    std::size_t szerokosc = 0;
    for (const znalezionyjezyk &z : spis)
        szerokosc = std::max(szerokosc, z.nazwa.size());
    std::string wynik;
    for (const znalezionyjezyk &z : spis) {
        wczytajjezyk(z.sciezka);
        char wiersz[64];
        std::snprintf(wiersz, sizeof wiersz, " %3" PRId32 "  %-8s  ", jezyk.ile,
                      jezyk.utf8 ? "UTF-8" : "8-bitowy");
        wynik += z.nazwa + std::string(szerokosc - z.nazwa.size(), ' ') + wiersz + z.katalog + "\n";
    }
    zapiszwynik(wynik);
    return 0;
}

} // namespace

std::string nazwyjezykow()
{
    std::string nazwy;
    for (const znalezionyjezyk &z : spisjezykow())
        nazwy += (nazwy.empty() ? "" : ", ") + z.nazwa;
    return nazwy;
}

int wykonajpolecenie(const polecenie &p)
{
    if (p.makatalog)
        ustawkatalog(p.katalog);
    switch (p.rodzaj) {
    case rodzajpolecenia::POMOC:
        zapiszwynik(POMOC);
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
    const bool edycja = jestterminal();
    if (edycja)
        wstrzymujzachete();
    ustawwejscie(0, edycja);
    const int status = prowadzmenu();
    wypiszzachete();
    sprawdzwyjscie();
    return status;
}
