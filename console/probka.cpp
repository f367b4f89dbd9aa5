// A bounded sample of the input for the n-gram score. A few thousand letters
// find the key and the language as surely as the whole input would, while
// scoring every key of every language on all of a large file would cost far
// more than reading it; pieces from all over it, rather than its start, so
// that a heading or a preamble in another language does not decide.
#include "console/probka.h"

#include "language/liczba.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t PROBKA = 4096;
constexpr std::size_t KAWALKI = 16;

// From the first blank to the last, so that no word is cut; a piece with no
// blank stays as it is.
std::string przytnij(const std::string &kawalek)
{
    std::size_t od = 0, doo = kawalek.size();
    while (od < doo && !jestbiale(kawalek[od]))
        ++od;
    while (doo > od && !jestbiale(kawalek[doo - 1]))
        --doo;
    return od < doo ? kawalek.substr(od, doo - od) : kawalek;
}

void dopiszczesc(zrodlo &z, schowek &s, std::uint64_t od, std::size_t n, std::string &wynik)
{
    if (z.przewijalne) {
        czytajfragment(z, od, n, wynik);
        return;
    }
    std::string czesc(n, '\0');
    czesc.resize(czytajzeschowka(s, z.poczatek + od, &czesc[0], n));
    wynik += czesc;
}

} // namespace

std::string wybierzprobke(std::vector<zrodlo> &zrodla, schowek &s)
{
    std::uint64_t razem = 0;
    for (const zrodlo &z : zrodla)
        razem += z.dlugosc;
    const std::size_t kawalek = PROBKA / KAWALKI;
    std::string probka;
    for (std::size_t j = 0; j < (razem <= PROBKA ? 1 : KAWALKI); ++j) {
        // The piece's place in the inputs taken as one.
        std::uint64_t od = razem <= PROBKA ? 0 : j * (razem - kawalek) / (KAWALKI - 1);
        const std::uint64_t dlugosc = razem <= PROBKA ? razem : kawalek;
        std::string tekst;
        for (std::size_t i = 0; i < zrodla.size() && tekst.size() < dlugosc; ++i) {
            if (od >= zrodla[i].dlugosc) {
                od -= zrodla[i].dlugosc;
                continue;
            }
            const std::size_t ile =
                static_cast<std::size_t>(std::min(dlugosc - tekst.size(), zrodla[i].dlugosc - od));
            dopiszczesc(zrodla[i], s, od, ile, tekst);
            od = 0;
        }
        probka += (probka.empty() ? "" : "\n") + (razem <= PROBKA ? tekst : przytnij(tekst));
    }
    return probka;
}
