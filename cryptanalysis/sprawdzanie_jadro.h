// The checks of a compact table's slots, written once and compiled twice:
// for the plain x86-64 set (sprawdzanie.cpp) and for AVX2
// (sprawdzanie_avx2.cpp), whose vectors hold twice the slots. Plain
// functions of pointers with internal linkage only, so that nothing the
// AVX2 file compiles is shared with code that runs before the CPU is asked.
#pragma once

#include "cryptanalysis/model.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint32_t PUSTYSLOT = 0xFFFFFFFFu;

// Each slot empty with weight 0, or a key of najkrotszy..najdluzszy of the
// model's symbols, no bits beyond them, with a weight in [+0, 1]; the number
// of keys in ile. Only shifts by constants and comparisons, so that the loop
// runs in vectors.
bool dobretablicajadro(const std::uint32_t *klucze, const float *wartosci, std::size_t n, std::uint32_t najkrotszy,
                       std::uint32_t najdluzszy, std::uint32_t symbole, std::uint64_t &ile)
{
    // In signed 32 bits, which SSE2 compares: every field is below 2^31.
    const auto od = static_cast<std::int32_t>(najkrotszy), doo = static_cast<std::int32_t>(najdluzszy),
               ilesymboli = static_cast<std::int32_t>(symbole);
    std::int32_t zle = 0, kluczy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint32_t k = klucze[i];
        std::int32_t w;
        std::memcpy(&w, &wartosci[i], sizeof w);
        const auto d = static_cast<std::int32_t>(k & 7u);
        // A place of the key holds a symbol below the count of symbols
        // when it is one of the key's, else 0.
        auto zasymbol = [&](int numer) {
            const auto s = static_cast<std::int32_t>(k >> (3 + 7 * numer) & 127u);
            const std::int32_t granica = 1 + ((ilesymboli - 1) & -static_cast<std::int32_t>(d > numer));
            return static_cast<std::int32_t>(s >= granica);
        };
        // As bits, the floats from +0 to 1 are the numbers from 0 to 1's.
        const std::int32_t zly = (d < od) | (d > doo) | (static_cast<std::int32_t>(k) < 0) | zasymbol(0) |
                                 zasymbol(1) | zasymbol(2) | zasymbol(3) | (w < 0) | (w > 0x3F800000);
        const std::int32_t pusty = k == PUSTYSLOT;
        zle |= (pusty & (w != 0)) | ((1 - pusty) & zly);
        kluczy += 1 - pusty;
    }
    ile = static_cast<std::uint64_t>(kluczy);
    return zle == 0;
}

// Every key where a lookup finds it: no further than najdalej past its
// home under the seed, with no empty slot between, since a probe stops at
// either. In blocks of slots, two steps each: the last empty slot before
// each slot, a running maximum without a branch (which slots are empty no
// predictor guesses); then every slot's key hashed and its distance
// compared with the run since that empty slot, the same work for each,
// which runs in vectors. Slots are counted from the empty one before the run
// that wraps into slot 0, so that every count is above it.
bool dosiegalnajadro(const std::uint32_t *klucze, std::uint32_t rozmiar, std::uint32_t najdalej, std::uint64_t ziarno)
{
    const std::uint32_t maska = rozmiar - 1;
    // The run that wraps into slot 0: the taken slots at the table's end.
    std::uint32_t koncowy = 0;
    while (koncowy < rozmiar && klucze[rozmiar - 1 - koncowy] != PUSTYSLOT)
        ++koncowy;
    if (koncowy == rozmiar)
        return false;
    const std::uint32_t przed = koncowy + 1; // slot i is counted i + przed
    constexpr std::uint32_t BLOKSLOTOW = 1024;
    std::uint32_t puste[BLOKSLOTOW];
    std::uint32_t pusty = 0, zle = 0;
    for (std::uint32_t od = 0; od < rozmiar; od += BLOKSLOTOW) {
        const std::uint32_t ile = rozmiar - od < BLOKSLOTOW ? rozmiar - od : BLOKSLOTOW;
        const std::uint32_t *blok = klucze + od;
        for (std::uint32_t j = 0; j < ile; ++j) {
            puste[j] = pusty;
            const std::uint32_t tu = (od + j + przed) & (0u - static_cast<std::uint32_t>(blok[j] == PUSTYSLOT));
            pusty = tu > pusty ? tu : pusty;
        }
        for (std::uint32_t j = 0; j < ile; ++j) {
            const std::uint32_t k = blok[j], i = od + j;
            const std::uint32_t odleglosc = (i - domklucza(k, ziarno, maska)) & maska;
            const std::uint32_t ciag = i + przed - puste[j] - 1; // the taken slots right before this one
            zle |= static_cast<std::uint32_t>(k != PUSTYSLOT) &
                   static_cast<std::uint32_t>((odleglosc > najdalej) | (odleglosc > ciag));
        }
    }
    return zle == 0;
}

} // namespace
