// Loading a language by name for the commands, and the one loop that shifts
// their inputs.
#include "console/commands/filtr.h"

#include "console/io/blok.h"
#include "console/io/komunikat.h"
#include "console/io/terminal.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "console/languages/katalogi.h"
#include "console/languages/nazwyjezykow.h"
#include "console/languages/opisjezyka.h"
#include "console/languages/podpowiedzi.h"
#include "console/languages/wyborjezyka.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Why the name names no file, on standard error: an unknown name with the
// names closest to it, or a language none of whose files is found.
void zglosbrak(const miejscajezykow &m, const std::string &nazwa, const wyborjezyka &w)
{
    if (w.rodzaj == rodzajwyboru::BLAD) {
        zglos(w.blad);
        return;
    }
    if (w.rodzaj == rodzajwyboru::JEZYK) {
        zglos(sformatuj(_("%s: nie znaleziono zadnego pliku jezyka %s; szukano w: %s"), widocznanazwa(nazwa).c_str(),
                        nazwajezyka(*w.jezyk).c_str(), miejscaszukania(m).c_str()));
        return;
    }
    zglos(sformatuj(_("nieznany jezyk: %s"), widocznanazwa(nazwa).c_str()));
    zglos(podpowiedzpolecenia(w));
}

} // namespace

bool znajdznazwane(const miejscajezykow &m, const std::string &nazwa, std::vector<znalezionyjezyk> &pliki,
                   bool &calyjezyk)
{
    wyborjezyka w = wybierzjezyk(m, nazwa, czytanienazwy::POLECENIE);
    if (w.pliki.empty()) {
        zglosbrak(m, nazwa, w);
        return false;
    }
    pliki = w.pliki;
    calyjezyk = w.rodzaj == rodzajwyboru::JEZYK;
    return true;
}

bool wczytajnazwany(const miejscajezykow &m, const std::string &nazwa, alfabet &a, znalezionyjezyk *znaleziony)
{
    std::vector<znalezionyjezyk> pliki;
    bool calyjezyk = false;
    if (!znajdznazwane(m, nazwa, pliki, calyjezyk))
        return false;
    znalezionyjezyk z = pliki.front();
    if (calyjezyk) {
        // The same file in every locale, so that a text comes back the same
        // in a script as at the terminal: the one for UTF-8, today's text.
        const nazwyjezyka *j = jezykpliku(z.nazwa);
        z = plikdlakodowania(pliki, *j, "utf8");
        // Said only where the name chose among files: English has one.
        if (bledyterminalem() && z.nazwa != j->plik)
            podpowiedz(sformatuj(_("%s: alfabet %s"), nazwajezyka(*j).c_str(), widocznanazwa(z.nazwa).c_str()));
    }
    const stanjezyka stan = wczytajalfabet(z.sciezka, a);
    if (stan.odmowa != odmowajezyka::ZADNA) {
        zglosodmowe(z.sciezka, stan, a.utf8);
        return false;
    }
    if (znaleziony != nullptr)
        *znaleziony = z;
    return true;
}

namespace {

constexpr std::size_t ODSTEP = 2048;

} // namespace

bool przelozzrodla(stanwyjscia &wy, std::vector<plikwejsciowy> &zrodla, const przeklad &tablica, schowek *pierwsze,
                   niepowodzenie &blad, pominiete *badane)
{
    // A single-byte alphabet's block is shifted where it was read and
    // written from there; a UTF-8 one's goes to a buffer of its own. Every
    // read begins on a 64-byte line, a cut character's first bytes kept
    // before it.
    const bool utf8 = tablica.zbior.utf8;
    const blokwyrownany blok = zrobblok(BLOK);
    const blokwyrownany wynik = utf8 ? zrobblok(miejscenaobraz(tablica, BLOK + 4) + ODSTEP) : blokwyrownany{};
    // The image begins half a page off the block's alignment: a store and
    // a later load 4 KiB apart would otherwise look alike to the processor,
    // which then holds the load back.
    char *obraz = utf8 ? wynik.dane + ODSTEP : nullptr;
    std::size_t poczatek = 0; // the cut character's bytes before blok.dane
    for (std::size_t i = 0; i < zrodla.size(); ++i) {
        plikwejsciowy &z = zrodla[i];
        const bool ostatnie = i + 1 == zrodla.size();
        const bool zpliku = pierwsze == nullptr || z.przewijalne;
        if ((zpliku && !otworzzrodlo(z, blad)) || (pierwsze != nullptr && zpliku && !przewin(z, 0, blad)))
            return false;
        for (std::uint64_t pozycja = 0;;) {
            const std::size_t ile = pierwsze == nullptr
                ? BLOK
                : static_cast<std::size_t>(std::min<std::uint64_t>(BLOK, z.dlugosc - pozycja));
            std::size_t n = 0;
            if (ile > 0 && !(zpliku ? czytajblok(z, blok.dane, ile, n, blad)
                                    : czytajzeschowka(*pierwsze, z.poczatek + pozycja, blok.dane, ile, n, blad)))
                return false;
            pozycja += n;
            if (badane != nullptr)
                dodajpominiete(*badane, blok.dane, n);
            const bool koniec = n == 0;
            if (!utf8) {
                przelozwmiejscu(tablica, blok.dane, n);
                if (!zapiszwynik(wy, std::string_view(blok.dane, n), blad))
                    return false;
            } else {
                char *tekst = blok.dane - poczatek;
                const std::size_t dlugosc = poczatek + n;
                std::size_t zapisane = 0;
                const std::size_t uzyte = przelozdo(tablica, tekst, dlugosc, koniec && ostatnie, obraz, zapisane);
                if (!zapiszwynik(wy, std::string_view(obraz, zapisane), blad))
                    return false;
                // A cut character's first bytes go before the next block.
                poczatek = dlugosc - uzyte;
                std::memmove(blok.dane - poczatek, tekst + uzyte, poczatek);
            }
            if (koniec)
                break;
        }
        if (zpliku)
            zamknijzrodlo(z);
    }
    return true;
}
