// The loops' vector paths in SSSE3 registers, 16 bytes a step, for a CPU
// without AVX2: UTF-8 and a single-byte alphabet's table. This file alone is
// compiled with -mssse3, and nothing in it runs before petle.cpp has asked the
// CPU for SSSE3: it holds no object that needs a constructor.
#include "cipher/wektorbajtow_jadro.h"
#include "cipher/wektorutf8_jadro.h"

namespace {

struct ssse3 {
    using R = __m128i;
    static constexpr std::size_t N = 16;
    static constexpr unsigned POLOWY = 1;
    static constexpr std::uint32_t WSZYSTKIE = 0xFFFFu;
    static constexpr bool SZEROKIE = false;
    using szerokie = bezszerokich;
    static R wczytaj(const unsigned char *p) { return _mm_loadu_si128(reinterpret_cast<const __m128i *>(p)); }
    static R tablica(const unsigned char *t) { return _mm_load_si128(reinterpret_cast<const __m128i *>(t)); }
    static R bajt(int b) { return _mm_set1_epi8(static_cast<char>(b)); }
    static R i(R a, R b) { return _mm_and_si128(a, b); }
    static R lub(R a, R b) { return _mm_or_si128(a, b); }
    static R albo(R a, R b) { return _mm_xor_si128(a, b); }
    static R rowne(R a, R b) { return _mm_cmpeq_epi8(a, b); }
    static R wieksze(R a, R b) { return _mm_cmpgt_epi8(a, b); }
    static R dodajnasyc(R a, R b) { return _mm_adds_epu8(a, b); }
    static R przeplotnisko(R a, R b) { return _mm_unpacklo_epi8(a, b); }
    static R przeplotwysoko(R a, R b) { return _mm_unpackhi_epi8(a, b); }
    static R tasuj(R t, R indeks) { return _mm_shuffle_epi8(t, indeks); }
    static std::uint32_t maska(R a) { return static_cast<std::uint32_t>(_mm_movemask_epi8(a)); }
    static void zapisz(char *p, R a) { _mm_storeu_si128(reinterpret_cast<__m128i *>(p), a); }
    static __m128i polowa(R a, unsigned) { return a; }
};

} // namespace

std::size_t przelozutf8ssse3(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &i,
                             std::size_t n, char *do_, std::size_t &poz)
{
    return przelozwektorem<ssse3>(t, p, i, n, do_, poz);
}

std::size_t przelozbajtyssse3(const tablicebajtowwektor &t, const unsigned char *z, unsigned char *do_,
                             std::size_t n)
{
    return przelozbajtywektorem<ssse3>(t, z, do_, n);
}
