// The sample of cryptanalysis/probka.h taken of the inputs where they lie:
// a file by reads at the pieces' places, what cannot be read again from its
// spool.
#include "console/probka.h"

#include "cryptanalysis/probka.h"

#include <algorithm>
#include <cstdint>

namespace {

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
        std::uint64_t od = razem <= PROBKA ? 0 : poczatekkawalka(j, razem);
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
        probka += (probka.empty() ? "" : "\n") + (razem <= PROBKA ? tekst : przytnijkawalek(tekst));
    }
    return probka;
}
