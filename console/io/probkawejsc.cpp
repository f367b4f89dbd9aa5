// The sample of cryptanalysis/probka.h taken of the inputs where they lie:
// a file by reads at the pieces' places, what cannot be read again from its
// spool.
#include "console/io/probkawejsc.h"

#include "cryptanalysis/probka.h"

#include <algorithm>
#include <cstdint>

namespace {

bool dopiszczesc(plikwejsciowy &z, schowek &s, std::uint64_t od, std::size_t n, std::string &wynik, niepowodzenie &blad)
{
    if (z.przewijalne)
        return czytajfragment(z, od, n, wynik, blad);
    std::string czesc(n, '\0');
    std::size_t ile = 0;
    if (!czytajzeschowka(s, z.poczatek + od, &czesc[0], n, ile, blad))
        return false;
    czesc.resize(ile);
    wynik += czesc;
    return true;
}

} // namespace

bool wybierzprobke(std::vector<plikwejsciowy> &zrodla, schowek &s, std::string &probka, niepowodzenie &blad)
{
    std::uint64_t razem = 0;
    for (const plikwejsciowy &z : zrodla)
        razem += z.dlugosc;
    // A place in the inputs taken as one, read across their ends; once a
    // read has failed, none is tried again.
    bool dobrze = true;
    probka = probkaz(razem, [&](std::uint64_t od, std::size_t n, std::string &wynik) {
        const std::size_t przed = wynik.size();
        for (std::size_t i = 0; dobrze && i < zrodla.size() && wynik.size() - przed < n; ++i) {
            if (od >= zrodla[i].dlugosc) {
                od -= zrodla[i].dlugosc;
                continue;
            }
            const auto ile =
                static_cast<std::size_t>(std::min<std::uint64_t>(n - (wynik.size() - przed), zrodla[i].dlugosc - od));
            dobrze = dopiszczesc(zrodla[i], s, od, ile, wynik, blad);
            od = 0;
        }
    });
    return dobrze;
}
