// The key search: every key's trial decryption is profiled and compared with
// the reference weights, and its agreement is printed as one table row.
#include "kryptoanaliza.h"

#include "jezyk.h"
#include "szyfr.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

std::int32_t znajdzklucz(std::string tekst)
{
    std::fputs("\nKLUCZ\tZGODNOSC\n", stdout);

    const int n = jezyk.ile;
    std::vector<std::int64_t> profil(static_cast<std::size_t>(n > 0 ? n : 0));
    std::int64_t najmniejsza = 20000;
    std::int32_t najlepszy = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        zerujtablice(profil.data());
        liczlitery(odszyfruj(tekst, k), profil.data());
        napunktybazowe(profil.data());

        std::int64_t odleglosc = 0;
        for (int i = 0; i < n; ++i) {
            std::int64_t roznica = jezyk.punkty[i] - profil[static_cast<std::size_t>(i)];
            odleglosc += roznica < 0 ? -roznica : roznica;
        }
        if (odleglosc < najmniejsza) {
            najmniejsza = odleglosc;
            najlepszy = k;
        }
        std::printf("%" PRId32 "\t%" PRId64 "%%\n", k, 100 - odleglosc / 200);
    }
    return najlepszy;
}
