// The sample of cryptanalysis/probka.h taken of the inputs where they lie:
// a file by reads at the pieces' places, what cannot be read again from its
// spool.
#include "console/io/probkawejsc.h"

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
    // A place in the inputs taken as one, read across their ends.
    return probkaz(razem, [&](std::uint64_t od, std::size_t n, std::string &wynik) {
        const std::size_t przed = wynik.size();
        for (std::size_t i = 0; i < zrodla.size() && wynik.size() - przed < n; ++i) {
            if (od >= zrodla[i].dlugosc) {
                od -= zrodla[i].dlugosc;
                continue;
            }
            const auto ile =
                static_cast<std::size_t>(std::min<std::uint64_t>(n - (wynik.size() - przed), zrodla[i].dlugosc - od));
            dopiszczesc(zrodla[i], s, od, ile, wynik);
            od = 0;
        }
    });
}
