// The UTF-8 loop's vector path in AVX2 registers with the AVX-512 byte
// look-ups and compaction: a page of continuations or all of ASCII in one
// look-up (vpermb, vpermi2b) where the AVX2 path takes one pshufb per
// sixteen, and a step's images packed by one vpcompressb where it takes
// four shuffles through tables. This file alone is compiled for AVX-512,
// and nothing in it runs before petle.cpp has asked the CPU for it: it
// holds no object that needs a constructor.
// GCC 12's AVX-512 intrinsics fill the lanes they leave undefined from a
// variable set to itself, which -Wmaybe-uninitialized reports inside them
// wherever they are inlined: silenced for the headers' own lines only.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>
#pragma GCC diagnostic pop
#endif

#include "cipher/wektor_ymm.h"

namespace {

// The look-ups' tables in 64-byte registers.
struct tablice512 {
    __m512i asciilo0, asciilo1, asciihi0, asciihi1;
    __m512i stronylo[3], stronyhi[3];

    explicit tablice512(const tabliceutf8wektor &t)
        : asciilo0(_mm512_load_si512(t.calyasciilo)), asciilo1(_mm512_load_si512(t.calyasciilo + 64)),
          asciihi0(_mm512_load_si512(t.calyasciihi)), asciihi1(_mm512_load_si512(t.calyasciihi + 64))
    {
        for (unsigned s = 0; s < 3; ++s) {
            stronylo[s] = _mm512_load_si512(t.calestronylo[s]);
            stronyhi[s] = _mm512_load_si512(t.calestronyhi[s]);
        }
    }
};

struct avx512 : avx2 {
    static constexpr bool SZEROKIE = true;
    using szerokie = tablice512;

    // Pages 0 and 1 by the key's bit 6 in one look-up of 128, page 2 (bit 7)
    // over them; lanes that hold no lead with letters (jest 0) get 0.
    static R strona(const __m512i (&s)[3], __m512i klucz, __mmask64 druga, __mmask32 jest)
    {
        const __m512i pierwsze = _mm512_permutex2var_epi8(s[0], klucz, s[1]);
        const __m512i wszystkie = _mm512_mask_permutexvar_epi8(pierwsze, druga, klucz, s[2]);
        return _mm256_maskz_mov_epi8(jest, _mm512_castsi512_si256(wszystkie));
    }

    static void pary(const tablice512 &t, R klucz, R jest, R &dlo, R &dhi)
    {
        const __m512i k = _mm512_zextsi256_si512(klucz);
        const __mmask64 druga = _mm256_movepi8_mask(klucz);
        const __mmask32 wiodacy = _mm256_movepi8_mask(jest);
        dlo = strona(t.stronylo, k, druga, wiodacy);
        dhi = strona(t.stronyhi, k, druga, wiodacy);
    }

    // Every ASCII byte in one look-up of 128; other bytes keep what the
    // pairs gave them.
    static void ascii(const tablice512 &t, R x, R &dlo, R &dhi)
    {
        const __m512i k = _mm512_zextsi256_si512(x);
        const __mmask32 jest = static_cast<__mmask32>(~_mm256_movepi8_mask(x));
        dlo = _mm256_mask_mov_epi8(dlo, jest, _mm512_castsi512_si256(_mm512_permutex2var_epi8(t.asciilo0, k, t.asciilo1)));
        dhi = _mm256_mask_mov_epi8(dhi, jest, _mm512_castsi512_si256(_mm512_permutex2var_epi8(t.asciihi0, k, t.asciihi1)));
    }

    // The 128-bit lanes of a and b in the units' order: a's first, b's
    // first, a's second, b's second.
    static __m512i wkolejnosci(R a, R b)
    {
        const __m512i v = _mm512_inserti64x4(_mm512_castsi256_si512(a), b, 1);
        return _mm512_shuffle_i64x2(v, v, _MM_SHUFFLE(3, 1, 2, 0));
    }

    // As zapiszobrazy, in one compaction: the kept bytes, and no byte past
    // them stored (a step's 64 would run past the caller's room).
    static void scisnij(R lo, R hi, R jeden, R dalszy, char *do_, std::size_t &poz)
    {
        const __m512i obrazy = wkolejnosci(_mm256_unpacklo_epi8(lo, hi), _mm256_unpackhi_epi8(lo, hi));
        const __m512i pominiete =
            wkolejnosci(_mm256_unpacklo_epi8(dalszy, jeden), _mm256_unpackhi_epi8(dalszy, jeden));
        const __mmask64 zostaja = static_cast<__mmask64>(~_mm512_movepi8_mask(pominiete));
        // At least half of a step's 64 are kept: a lead's first byte stays.
        const auto ile = static_cast<unsigned>(__builtin_popcountll(zostaja));
        _mm512_mask_storeu_epi8(do_ + poz, static_cast<__mmask64>(~0ULL >> (64 - ile)),
                                _mm512_maskz_compress_epi8(zostaja, obrazy));
        poz += ile;
    }
};

} // namespace

std::size_t przelozutf8avx512(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &i,
                              std::size_t n, char *do_, std::size_t &poz)
{
    return przelozwektorem<avx512>(t, p, i, n, do_, poz);
}
