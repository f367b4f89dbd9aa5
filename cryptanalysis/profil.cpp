// Letter profiles: counting the letters of a text and scaling the counts to
// basis points.
#include "kryptoanaliza.h"

#include "jezyk.h"

#include <cstring>

void zerujtablice(std::int64_t *profil)
{
    for (int i = 0; i < jezyk.ile; ++i)
        profil[i] = 0;
}

void liczlitery(std::string tekst, std::int64_t *profil)
{
    // One histogram pass over the text; four lanes keep a run of one byte from
    // waiting on a single counter.
    std::uint64_t pasy[4][256];
    std::memset(pasy, 0, sizeof pasy);
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    const std::size_t dlugosc = tekst.size();
    std::size_t k = 0;
    for (; k + 4 <= dlugosc; k += 4) {
        ++pasy[0][p[k]];
        ++pasy[1][p[k + 1]];
        ++pasy[2][p[k + 2]];
        ++pasy[3][p[k + 3]];
    }
    for (; k < dlugosc; ++k)
        ++pasy[0][p[k]];

    auto ilerazy = [&](unsigned char b) {
        return static_cast<std::int64_t>(pasy[0][b] + pasy[1][b] + pasy[2][b] + pasy[3][b]);
    };
    // A byte counts once for a letter whose two forms are that one byte, and
    // once at every position where it stands.
    for (int i = 0; i < jezyk.ile; ++i) {
        profil[i] += ilerazy(jezyk.male[i]);
        if (jezyk.duze[i] != jezyk.male[i])
            profil[i] += ilerazy(jezyk.duze[i]);
    }
}

void napunktybazowe(std::int64_t *profil)
{
    std::int64_t suma = 0;
    for (int i = 0; i < jezyk.ile; ++i)
        suma += profil[i];
    // A text without letters keeps an all-zero profile.
    if (suma == 0)
        return;
    for (int i = 0; i < jezyk.ile; ++i)
        profil[i] = profil[i] * 10000 / suma;
}
