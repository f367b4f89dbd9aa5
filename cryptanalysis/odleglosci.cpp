// Every key's distance from the reference weights, derived from one count of
// the text: decryption only maps letter forms to letter forms, so the count of
// a trial decryption is the text's count moved along that map.
#include "cryptanalysis/odleglosci.h"

#include "cipher/przeklad.h"
#include "cryptanalysis/formy.h"

#include <algorithm>

std::vector<std::int64_t> policzodleglosci(const alfabet &a, const std::string &tekst)
{
    const zbiorliter zbior = zbierzlitery(a);
    return odleglosciform(a, zbior, policzformy(tekst, zbior));
}

std::vector<std::int64_t> odleglosciform(const alfabet &a, const zbiorliter &zbior,
                                         const std::vector<std::int64_t> &ile)
{
    const int n = a.ile;
    if (n <= 0)
        return {};
    const std::size_t ileform = zbior.formy.size();

    std::vector<std::int64_t> odleglosci, przeniesione(ileform),
        profil(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const std::vector<std::uint32_t> cel = obrazyform(a, zbior, k, true);
        std::fill(przeniesione.begin(), przeniesione.end(), 0);
        for (std::size_t f = 0; f < ileform; ++f)
            if (ile[f] != 0)
                przeniesione[static_cast<std::size_t>(numerformy(zbior, cel[f]))] += ile[f];
        std::fill(profil.begin(), profil.end(), 0);
        dodajdoprofilu(a, przeniesione, zbior, profil.data());
        naprofil(n, profil.data());

        std::int64_t odleglosc = 0;
        for (int i = 0; i < n; ++i) {
            const std::int64_t roznica = a.punkty[i] - profil[static_cast<std::size_t>(i)];
            odleglosc += roznica < 0 ? -roznica : roznica;
        }
        odleglosci.push_back(odleglosc);
    }
    return odleglosci;
}

std::int32_t najblizszyklucz(const std::vector<std::int64_t> &odleglosci)
{
    std::int64_t najmniejsza = 20000;
    std::int32_t najlepszy = 0;
    for (std::size_t k = 0; k < odleglosci.size(); ++k)
        if (odleglosci[k] < najmniejsza) {
            najmniejsza = odleglosci[k];
            najlepszy = static_cast<std::int32_t>(k);
        }
    return najlepszy;
}
