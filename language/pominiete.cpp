// Looking for the letters that an alphabet would leave unshifted.
#include "language/pominiete.h"

#include <algorithm>

// Keeps one state across all pieces of a text: the letters of both alphabets, gathered once, and
// the forms found so far. The fuller alphabet drives the reading, and a form is kept when the
// other cannot shift it.
pominiete zacznijpominiete(const alfabet &uzyty, const alfabet &pelny)
{
    pominiete p;
    p.uzyty = zbierzlitery(uzyty);
    p.pelny = zbierzlitery(pelny);
    p.mozliwe = pelny.utf8 || !uzyty.utf8;
    return p;
}

void dodajpominiete(pominiete &p, const char *dane, std::size_t n)
{
    if (!p.mozliwe || p.formy.size() >= NAJWIECEJPOMINIETYCH)
        return;
    const auto *bajty = reinterpret_cast<const unsigned char *>(dane);
    przejdzjednostki(p.pelny, bajty, n, true, [&](int numer, std::size_t poczatek, std::size_t dlugosc) {
        if (numer < 0 || p.formy.size() >= NAJWIECEJPOMINIETYCH)
            return;
        const std::uint32_t forma = p.pelny.formy[static_cast<std::size_t>(numer)];
        bool przesuwana;
        // Past the mozliwe check, differing encodings mean a single-byte uzyty, so its table is
        // asked for the raw byte.
        if (p.uzyty.utf8 == p.pelny.utf8)
            przesuwana = numerformy(p.uzyty, forma) >= 0;
        else
            przesuwana = dlugosc == 1 && p.uzyty.bajty[bajty[poczatek]] >= 0;
        if (!przesuwana && std::find(p.formy.begin(), p.formy.end(), forma) == p.formy.end())
            p.formy.push_back(forma);
    });
}
