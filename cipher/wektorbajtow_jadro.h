// The single-byte loop's vector body, written once over a register type V of
// 16 or 32 bytes and included by each file compiled for its instruction set
// (wektor_ssse3.cpp, wektor_avx2.cpp). Everything here has internal linkage,
// so that no function compiled for one set is taken for another's.
#pragma once

#include "cipher/wektor.h"

#include <cstddef>
#include <cstdint>

namespace {

// Sixteen look-ups a group at most: a byte's index into its group's table
// is below 16 exactly when its high nibble is the group's, and the
// saturating add of 0x70 sends every other byte past 0x7F, where pshufb
// gives 0. A step of bytes below 0x80 skips the groups above.
template <typename V>
std::size_t przelozbajtywektorem(const tablicebajtowwektor &t, const unsigned char *z, unsigned char *do_,
                                 std::size_t n)
{
    using R = typename V::R;
    constexpr std::size_t W = V::N;
    R roznice[16], grupa[16];
    const unsigned ile = t.ilegrup, ascii = t.ileascii;
    for (unsigned g = 0; g < ile; ++g) {
        roznice[g] = V::tablica(t.roznice[g]);
        grupa[g] = V::bajt(t.grupy[g]);
    }
    const R c70 = V::bajt(0x70), zero = V::bajt(0);
    std::size_t i = 0;
    for (; i + W <= n; i += W) {
        const R x = V::wczytaj(z + i);
        const unsigned tyle = V::maska(x) == 0 ? ascii : ile;
        R d = zero;
        for (unsigned g = 0; g < tyle; ++g)
            d = V::lub(d, V::tasuj(roznice[g], V::dodajnasyc(V::albo(x, grupa[g]), c70)));
        V::zapisz(reinterpret_cast<char *>(do_ + i), V::albo(x, d));
    }
    return i;
}

} // namespace
