// The UTF-8 loop's vector body, written once over a register type V of 16
// or 32 bytes and included by each file compiled for its instruction set
// (wektor_ssse3.cpp, wektor_avx2.cpp). Everything here has internal
// linkage, so that no function compiled for one set is taken for another's.
#pragma once

#include "cipher/wektor.h"

#include <cstddef>
#include <cstdint>

#include <tmmintrin.h>

namespace {

// For each mask of kept bytes among eight, the indices of the kept ones in
// order, as pshufb takes them (lo: for the low eight of a register, hi: for
// the high eight), and how many they are.
struct tablicazbierania {
    unsigned char lo[256][8];
    unsigned char hi[256][8];
    unsigned char ile[256];
};

constexpr tablicazbierania zbudujzbieranie()
{
    tablicazbierania t{};
    for (unsigned m = 0; m < 256; ++m) {
        unsigned k = 0;
        for (unsigned b = 0; b < 8; ++b)
            if (m >> b & 1) {
                t.lo[m][k] = static_cast<unsigned char>(b);
                t.hi[m][k] = static_cast<unsigned char>(b + 8);
                ++k;
            }
        t.ile[m] = static_cast<unsigned char>(k);
    }
    return t;
}

// Constant-initialized: no constructor runs for it.
constexpr tablicazbierania ZBIERANIE = zbudujzbieranie();

// Eight units' images, a byte and a second one in each 16-bit lane of v,
// kept where the bits of m (two a lane) are set, to do_ + poz. Each half is
// stored as eight bytes whatever it keeps: the room the caller leaves
// allows it, and the next store begins where the kept bytes end.
inline void zbierz(__m128i v, unsigned m, char *do_, std::size_t &poz)
{
    const unsigned m0 = m & 0xFF, m1 = m >> 8 & 0xFF;
    const __m128i s = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i *>(ZBIERANIE.lo[m0])),
                                         _mm_loadl_epi64(reinterpret_cast<const __m128i *>(ZBIERANIE.hi[m1])));
    const __m128i w = _mm_shuffle_epi8(v, s);
    _mm_storel_epi64(reinterpret_cast<__m128i *>(do_ + poz), w);
    poz += ZBIERANIE.ile[m0];
    _mm_storel_epi64(reinterpret_cast<__m128i *>(do_ + poz), _mm_unpackhi_epi64(w, w));
    poz += ZBIERANIE.ile[m1];
}

// What a path without the AVX-512 look-ups keeps of them: nothing.
struct bezszerokich {
    explicit bezszerokich(const tabliceutf8wektor &) {}
};

// The tables of one call in registers (or on the stack), with the
// constants of a step; V::szerokie those of a path's own look-ups.
template <typename V>
struct rejestry {
    using R = typename V::R;
    R alo[8], ahi[8], plo[12], phi[12], grupa[8], para[12];
    unsigned ilegrup, ilepar;
    R strony, wiodace;
    R c70 = V::bajt(0x70), c0f = V::bajt(0x0F), c3f = V::bajt(0x3F), ff = V::bajt(0xFF), zero = V::bajt(0),
      minus63 = V::bajt(-63), minus32 = V::bajt(-32), minus64 = V::bajt(-64);
    typename V::szerokie szerokie;

    explicit rejestry(const tabliceutf8wektor &t)
        : ilegrup(t.ilegrup), ilepar(t.ilepar), strony(V::tablica(t.strony)), wiodace(V::tablica(t.wiodace)),
          szerokie(t)
    {
        for (unsigned g = 0; g < ilegrup; ++g) {
            alo[g] = V::tablica(t.asciilo[g]);
            ahi[g] = V::tablica(t.asciihi[g]);
            grupa[g] = V::bajt(t.grupy[g]);
        }
        for (unsigned k = 0; k < ilepar; ++k) {
            plo[k] = V::tablica(t.parylo[k]);
            phi[k] = V::tablica(t.paryhi[k]);
            para[k] = V::bajt(t.pary[k]);
        }
    }
};

// What a step's units differ from their images by: the first bytes (dlo)
// and the second ones (dhi); where each two-byte character begins (wiodacy)
// and continues (dalszy).
template <typename V>
struct roznice {
    typename V::R dlo, dhi, wiodacy, dalszy;
};

// A step's bytes above ASCII: the lanes of bytes that are neither ASCII nor
// part of a whole two-byte character (0 when there are none), else the two-
// byte letters' differences added to d.
template <typename V>
[[gnu::always_inline]] inline std::uint32_t dwubajtowe(const rejestry<V> &r, const unsigned char *z,
                                                       typename V::R x, typename V::R po, roznice<V> &d)
{
    using R = typename V::R;
    // As signed bytes a first byte of two (0xC2..0xDF) is -62..-33, a
    // continuation (0x80..0xBF) below -64, ASCII not negative.
    const R przed = V::wczytaj(z - 1);
    auto czywiodacy = [&](R v) { return V::i(V::wieksze(v, r.minus63), V::wieksze(r.minus32, v)); };
    d.wiodacy = V::i(czywiodacy(x), V::wieksze(r.minus64, po));
    d.dalszy = V::wieksze(r.minus64, x);
    const R dobre = V::lub(V::wieksze(x, r.ff), V::lub(d.wiodacy, V::i(d.dalszy, czywiodacy(przed))));
    const std::uint32_t zle = ~V::maska(dobre) & V::WSZYSTKIE;
    if (zle != 0)
        return zle;
    // The page code of a lead with letters and the continuation's place,
    // 0xFF elsewhere: pair k's lanes have its code above.
    const R niski = V::i(x, r.c0f);
    const R jest = V::rowne(V::tasuj(r.wiodace, niski), x);
    const R klucz = V::lub(V::lub(V::tasuj(r.strony, niski), V::i(po, r.c3f)), V::albo(jest, r.ff));
    if constexpr (V::SZEROKIE) {
        V::pary(r.szerokie, klucz, jest, d.dlo, d.dhi);
        return 0;
    }
    for (unsigned k = 0; k < r.ilepar; ++k) {
        const R indeks = V::dodajnasyc(V::albo(klucz, r.para[k]), r.c70);
        d.dlo = V::lub(d.dlo, V::tasuj(r.plo[k], indeks));
        d.dhi = V::lub(d.dhi, V::tasuj(r.phi[k], indeks));
    }
    return 0;
}

// Each unit's two bytes side by side, in the order of the units within
// each 128-bit lane; a byte is dropped where the unit is a continuation
// (written with its lead) and a second byte where its image has one.
template <typename V>
[[gnu::always_inline]] inline void zapiszobrazy(typename V::R lo, typename V::R hi, typename V::R jeden,
                                                typename V::R dalszy, char *do_, std::size_t &poz)
{
    const auto nisko = V::przeplotnisko(lo, hi), wysoko = V::przeplotwysoko(lo, hi);
    const std::uint32_t mnisko = ~V::maska(V::przeplotnisko(dalszy, jeden)),
                        mwysoko = ~V::maska(V::przeplotwysoko(dalszy, jeden));
    for (unsigned h = 0; h < V::POLOWY; ++h) {
        zbierz(V::polowa(nisko, h), mnisko >> 16 * h, do_, poz);
        zbierz(V::polowa(wysoko, h), mwysoko >> 16 * h, do_, poz);
    }
}

template <typename V>
std::size_t przelozwektorem(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &pozycja,
                            std::size_t n, char *do_, std::size_t &zapis)
{
    using R = typename V::R;
    constexpr std::size_t W = V::N;
    std::size_t i = pozycja, poz = zapis;
    const std::size_t start = i;
    if (!t.jest || i == 0)
        return i;
    const rejestry<V> r(t);
    std::size_t zly = i;
    for (; i + W + 1 <= n; i += W) {
        const unsigned char *z = p + i;
        const R x = V::wczytaj(z), po = V::wczytaj(z + 1);
        roznice<V> d{r.zero, r.zero, r.zero, r.zero};
        if (V::maska(x) != 0) {
            const std::uint32_t zle = dwubajtowe(r, z, x, po, d);
            if (zle != 0) {
                zly = i + static_cast<std::size_t>(__builtin_ctz(zle));
                break;
            }
        }
        if constexpr (V::SZEROKIE)
            V::ascii(r.szerokie, x, d.dlo, d.dhi);
        else
            for (unsigned g = 0; g < r.ilegrup; ++g) {
                const R indeks = V::dodajnasyc(V::albo(x, r.grupa[g]), r.c70);
                d.dlo = V::lub(d.dlo, V::tasuj(r.alo[g], indeks));
                d.dhi = V::lub(d.dhi, V::tasuj(r.ahi[g], indeks));
            }
        const R lo = V::albo(x, d.dlo);
        const R hi = V::albo(V::i(po, d.wiodacy), d.dhi);
        const R jeden = V::rowne(hi, r.zero);
        const std::uint32_t trzy = V::maska(V::rowne(lo, r.ff));
        if (trzy != 0) {
            zly = i + static_cast<std::size_t>(__builtin_ctz(trzy));
            break;
        }
        // Every image of one byte, no continuation: the bytes as they are.
        if ((V::maska(V::albo(jeden, d.dalszy)) & V::WSZYSTKIE) == V::WSZYSTKIE) {
            V::zapisz(do_ + poz, lo);
            poz += W;
            continue;
        }
        if constexpr (V::SZEROKIE)
            V::scisnij(lo, hi, jeden, d.dalszy, do_, poz);
        else
            zapiszobrazy<V>(lo, hi, jeden, d.dalszy, do_, poz);
    }
    // A character whose first byte ended the last step is written.
    if (i > start && i < n && (p[i] & 0xC0) == 0x80 && p[i - 1] - 0xC2u < 0x1Eu) {
        ++i;
        if (zly < i)
            zly = i;
    }
    pozycja = i;
    zapis = poz;
    return zly;
}

} // namespace
