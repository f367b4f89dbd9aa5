// Counting the letter forms of a text in one pass, and its profile.
#include "cryptanalysis/formy.h"

#include "cryptanalysis/histogram.h"
#include "cryptanalysis/znakiutf8.h"

#include <array>

std::vector<std::int64_t> policzformy(const std::string &tekst, const zbiorliter &zbior)
{
    std::vector<std::int64_t> ile(zbior.formy.size(), 0);
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    const std::size_t dlugosc = tekst.size();
    // In UTF-8 the characters beyond ASCII are counted by code point first
    // and each looked up once at the end.
    if (zbior.utf8) {
        std::vector<std::int64_t> dwubajtowe(0x800, 0);
        policzznakiutf8(p, dlugosc, true, dwubajtowe.data(), [&](std::uint32_t kod) {
            const int forma = numerformy(zbior, kod);
            if (forma >= 0)
                ++ile[static_cast<std::size_t>(forma)];
        });
        for (std::uint32_t kod = 0x80; kod < 0x800; ++kod)
            if (dwubajtowe[kod] != 0) {
                const int forma = numerformy(zbior, kod);
                if (forma >= 0)
                    ile[static_cast<std::size_t>(forma)] += dwubajtowe[kod];
            }
    }
    // The bytes' histogram (in UTF-8 only its ASCII bytes are read).
    std::array<std::int64_t, 256> bajty{};
    policzbajty(p, dlugosc, bajty.data());
    for (std::size_t b = 0; b < (zbior.utf8 ? 128u : 256u); ++b)
        if (zbior.bajty[b] >= 0)
            ile[static_cast<std::size_t>(zbior.bajty[b])] += bajty[b];
    return ile;
}

void dodajdoprofilu(const alfabet &a, const std::vector<std::int64_t> &ile, const zbiorliter &zbior,
                    std::int64_t *profil)
{
    // A unit counts once for a letter whose two forms are equal, and once at
    // every letter where it stands.
    for (int i = 0; i < a.ile; ++i) {
        profil[i] += ile[static_cast<std::size_t>(numerformy(zbior, a.male[i]))];
        if (a.duze[i] != a.male[i])
            profil[i] += ile[static_cast<std::size_t>(numerformy(zbior, a.duze[i]))];
    }
}

void naprofil(int n, std::int64_t *profil)
{
    std::int64_t suma = 0;
    for (int i = 0; i < n; ++i)
        suma += profil[i];
    if (suma == 0)
        return;
    for (int i = 0; i < n; ++i)
        profil[i] = profil[i] * 10000 / suma;
}
