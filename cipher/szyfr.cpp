// Encryption and decryption through a 256-entry byte table built from jezyk,
// so that a text costs one pass whatever the size of the alphabet.
#include "szyfr.h"

#include "jezyk.h"

#include <array>

namespace {

using tablica = std::array<unsigned char, 256>;

// Keys of any size shift like their non-negative remainder modulo N, which
// keeps every index inside the alphabet.
int zredukuj(std::int32_t klucz, int n)
{
    return static_cast<int>(((std::int64_t{klucz} % n) + n) % n);
}

// Each byte's image under a shift by `przesuniecie` positions forward. A byte
// found in `male` is shifted from its first index there, whatever `duze`
// holds; a byte only in `duze` from its first index when `pierwszewduze`, else
// from its last. Writing the winning index last makes it the one that stays.
tablica zbudujtablice(int przesuniecie, bool pierwszewduze)
{
    tablica obraz;
    for (int b = 0; b < 256; ++b)
        obraz[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);

    const int n = jezyk.ile;
    auto przesun = [&](const unsigned char *kolumna, int j) {
        obraz[kolumna[j]] = kolumna[(j + przesuniecie) % n];
    };
    if (pierwszewduze)
        for (int j = n - 1; j >= 0; --j)
            przesun(jezyk.duze, j);
    else
        for (int j = 0; j < n; ++j)
            przesun(jezyk.duze, j);
    for (int j = n - 1; j >= 0; --j)
        przesun(jezyk.male, j);
    return obraz;
}

std::string przeloz(std::string tekst, const tablica &obraz)
{
    for (char &znak : tekst)
        znak = static_cast<char>(obraz[static_cast<unsigned char>(znak)]);
    return tekst;
}

} // namespace

std::string szyfruj(std::string tekst, std::int32_t klucz)
{
    if (jezyk.ile <= 0)
        return tekst;
    return przeloz(std::move(tekst), zbudujtablice(zredukuj(klucz, jezyk.ile), false));
}

std::string odszyfruj(std::string tekst, std::int32_t klucz)
{
    if (jezyk.ile <= 0)
        return tekst;
    const int n = jezyk.ile;
    return przeloz(std::move(tekst), zbudujtablice((n - zredukuj(klucz, n)) % n, true));
}
