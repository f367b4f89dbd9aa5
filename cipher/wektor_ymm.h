// The AVX2 registers of the loops' vector bodies, 32 bytes a step: for the
// files compiled for AVX2 and beyond (wektor_avx2.cpp, wektor_avx512.cpp),
// each of which has its own copy (internal linkage).
#pragma once

#include "cipher/wektorutf8_jadro.h"

#include <immintrin.h>

namespace {

struct avx2 {
    using R = __m256i;
    static constexpr std::size_t N = 32;
    static constexpr unsigned POLOWY = 2;
    static constexpr std::uint32_t WSZYSTKIE = 0xFFFFFFFFu;
    static constexpr bool SZEROKIE = false;
    using szerokie = bezszerokich;
    static R wczytaj(const unsigned char *p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)); }
    // A table of sixteen in each 128-bit lane, as vpshufb looks up by lane.
    static R tablica(const unsigned char *t)
    {
        return _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i *>(t)));
    }
    static R bajt(int b) { return _mm256_set1_epi8(static_cast<char>(b)); }
    static R i(R a, R b) { return _mm256_and_si256(a, b); }
    static R lub(R a, R b) { return _mm256_or_si256(a, b); }
    static R albo(R a, R b) { return _mm256_xor_si256(a, b); }
    static R rowne(R a, R b) { return _mm256_cmpeq_epi8(a, b); }
    static R wieksze(R a, R b) { return _mm256_cmpgt_epi8(a, b); }
    static R dodajnasyc(R a, R b) { return _mm256_adds_epu8(a, b); }
    static R przeplotnisko(R a, R b) { return _mm256_unpacklo_epi8(a, b); }
    static R przeplotwysoko(R a, R b) { return _mm256_unpackhi_epi8(a, b); }
    static R tasuj(R t, R indeks) { return _mm256_shuffle_epi8(t, indeks); }
    static std::uint32_t maska(R a) { return static_cast<std::uint32_t>(_mm256_movemask_epi8(a)); }
    static void zapisz(char *p, R a) { _mm256_storeu_si256(reinterpret_cast<__m256i *>(p), a); }
    static __m128i polowa(R a, unsigned h)
    {
        return h == 0 ? _mm256_castsi256_si128(a) : _mm256_extracti128_si256(a, 1);
    }
};

} // namespace
