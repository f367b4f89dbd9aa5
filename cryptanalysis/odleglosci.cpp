// Every key's distance from the reference weights, derived from one count of
// the text: decryption only maps letter forms to letter forms, so the count of
// a trial decryption is the text's count moved along that map.
#include "cryptanalysis/formy.h"
#include "cryptanalysis/kryptoanaliza.h"

#include "language/jezyk.h"

std::vector<std::int64_t> policzodleglosci(std::string tekst)
{
    const zbiorliter zbior = zbierzlitery();
    return odleglosciform(zbior, policzformy(tekst, zbior));
}

std::vector<std::int64_t> odleglosciform(const zbiorliter &zbior, const std::vector<std::int64_t> &ile)
{
    const int n = jezyk.ile;
    if (n <= 0)
        return {};
    const std::size_t ileform = zbior.formy.size();

    // Where decryption takes each form from: its first index in male, else
    // its first index in duze.
    std::vector<int> wmale(ileform, -1), wduze(ileform, -1);
    for (int j = n - 1; j >= 0; --j) {
        wmale[static_cast<std::size_t>(numerformy(zbior, jezyk.male[j]))] = j;
        wduze[static_cast<std::size_t>(numerformy(zbior, jezyk.duze[j]))] = j;
    }

    std::vector<std::int64_t> odleglosci, przeniesione(ileform),
        profil(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        std::fill(przeniesione.begin(), przeniesione.end(), 0);
        for (std::size_t f = 0; f < ileform; ++f) {
            if (ile[f] == 0)
                continue;
            const std::uint32_t cel = wmale[f] >= 0 ? jezyk.male[(wmale[f] + n - k) % n]
                                                    : jezyk.duze[(wduze[f] + n - k) % n];
            przeniesione[static_cast<std::size_t>(numerformy(zbior, cel))] += ile[f];
        }
        zerujtablice(profil.data());
        dodajdoprofilu(przeniesione, zbior, profil.data());
        napunktybazowe(profil.data());

        std::int64_t odleglosc = 0;
        for (int i = 0; i < n; ++i) {
            const std::int64_t roznica = jezyk.punkty[i] - profil[static_cast<std::size_t>(i)];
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
