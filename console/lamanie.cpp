// The key search of the command line: counts of the whole input and a
// sample of it, every language tried (or the one given) by its n-gram model
// or by the letter frequencies, the best one's table and key on standard
// error, then the inputs decrypted.
#include "console/lamanie.h"

#include "console/filtr.h"
#include "console/katalogi.h"
#include "console/modeljezyka.h"
#include "console/opisjezyka.h"
#include "console/probka.h"
#include "console/schowek.h"
#include "console/strumienie.h"
#include "console/widoczne.h"
#include "cryptanalysis/formy.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/znajdzklucz.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "language/jezyk.h"

#include <cinttypes>
#include <cstdio>

namespace {

// What the key search found for one language.
struct ocena {
    znalezionyjezyk jezyk;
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
    o.jezyk = z;
    const zbiorliter zbior = zbierzlitery(jezyk);
    const tekstmodelu tekst = naformy(probka, zbior);
    modeljezyka model;
    o.zmodelu =
        metoda != metodaoceny::PUNKTY && jezyk.ile > 0 && wczytajmodeljezyka(sciezkamodelu(z.sciezka), model);
    if (o.zmodelu) {
        o.oceny = ocenklucze(model, jezyk, zbior, tekst);
        o.klucz = najlepszyklucz(o.oceny);
        o.wynik = ocenajezyka(o.oceny[static_cast<std::size_t>(o.klucz)], tekst);
        return o;
    }
    o.odleglosci = odleglosciform(jezyk, zbior, formyzhistogramu(h, zbior));
    o.klucz = najblizszyklucz(o.odleglosci);
    // An empty alphabet has no key to score.
    o.wynik = ocenajezyka(jezyk.ile > 0 ? ocenaklucza(modelzwag(), jezyk, zbior, tekst, o.klucz) : 0.0, tekst);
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
        std::fprintf(stderr, "jezyk: %s\n", widocznanazwa(o.jezyk.nazwa).c_str());
    if (o.zmodelu)
        std::fprintf(stderr, "klucz: %" PRId32 " (pewnosc %.1f%%)\n", o.klucz,
                     pewnosc[static_cast<std::size_t>(o.klucz)]);
    else
        std::fprintf(stderr, "klucz: %" PRId32 "\n", o.klucz);
}

} // namespace

int kryptoanalizuj(const polecenie &p)
{
    znalezionyjezyk wybrany;
    if (p.majezyk) {
        wybrany.nazwa = p.jezyk;
        if (!wczytajnazwany(p.jezyk, &wybrany.sciezka))
            return 1;
    }
    std::vector<zrodlo> zrodla;
    if (!sprawdzzrodla(p.pliki, zrodla))
        return 1;

    // First pass: counts. What cannot be read again is spooled.
    histogramtekstu h;
    schowek pierwsze;
    std::string blok(BLOK, '\0');
    for (zrodlo &z : zrodla) {
        otworzzrodlo(z);
        zbadajzrodlo(z);
        if (!z.przewijalne)
            z.poczatek = pierwsze.rozmiar;
        for (std::size_t n; (n = czytajblok(z, &blok[0], BLOK)) > 0;) {
            dodajdohistogramu(h, blok.data(), n);
            z.dlugosc += n;
            if (!z.przewijalne)
                dopiszdoschowka(pierwsze, blok.data(), n);
        }
        zamknijzrodlo(z);
    }
    zakonczhistogram(h);
    const std::string probka = wybierzprobke(zrodla, pierwsze);

    ocena najlepsza;
    if (p.majezyk) {
        najlepsza = ocenjezyk(h, probka, wybrany, p.metoda);
    } else {
        std::vector<znalezionyjezyk> spis;
        std::string blad;
        if (!spisjezykow(spis, blad) || spis.empty()) {
            zamknijschowek(pierwsze);
            zamknijzrodla(zrodla);
            std::fprintf(stderr, "cezar: %s\n", blad.empty() ? brakjezykow().c_str() : blad.c_str());
            return 1;
        }
        const bool tekstutf8 = h.poprawnyutf8 && maosmybit(h);
        bool jest = false, uzyteczny = false;
        // The winner's table as it was scored: its file is not read again.
        alfabet najlepszy;
        for (const znalezionyjezyk &z : spis) {
            const stanjezyka stan = wczytajalfabet(z.sciezka, jezyk);
            if (stan.odmowa != odmowajezyka::ZADNA) {
                zglosodmowe(z.sciezka, stan, jezyk.utf8, "jezyk pominiety");
                continue;
            }
            uzyteczny = true;
            // The loader's own rule, both ways: a text that is not UTF-8 is
            // not written in a UTF-8 alphabet, and a UTF-8 text with bytes
            // beyond ASCII is not written in a single-byte alphabet that has
            // letters there.
            if (jezyk.utf8 ? !h.poprawnyutf8 : tekstutf8 && literyosmybitowe())
                continue;
            ocena o = ocenjezyk(h, probka, z, p.metoda);
            if (!jest || o.wynik > najlepsza.wynik) {
                najlepsza = std::move(o);
                najlepszy = jezyk;
                jest = true;
            }
        }
        if (!jest) {
            zamknijschowek(pierwsze);
            zamknijzrodla(zrodla);
            std::fputs(uzyteczny ? "cezar: zaden jezyk nie pasuje do kodowania tekstu\n"
                                 : "cezar: zaden znaleziony jezyk nie nadaje sie do uzytku\n",
                       stderr);
            return 1;
        }
        jezyk = najlepszy;
    }

    wypiszocene(najlepsza, p.tabela, p.majezyk);
    przelozzrodla(zrodla, zbudujprzeklad(jezyk, najlepsza.klucz, true), &pierwsze);
    zamknijschowek(pierwsze);
    zamknijzrodla(zrodla);
    return 0;
}

