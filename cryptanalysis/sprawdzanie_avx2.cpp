// The checks of a compact table's slots in AVX2 registers, eight slots a
// step. This file alone is compiled with -mavx2, and nothing in it runs
// before sprawdzanie.cpp has asked the CPU for AVX2.
#include "cryptanalysis/sprawdzanie.h"
#include "cryptanalysis/sprawdzanie_jadro.h"

bool dobratablicaavx2(const std::uint32_t *klucze, const float *wartosci, std::size_t n, std::uint32_t najkrotszy,
                      std::uint32_t najdluzszy, std::uint32_t symbole, std::uint64_t &ile)
{
    return dobretablicajadro(klucze, wartosci, n, najkrotszy, najdluzszy, symbole, ile);
}

bool dosiegalnaavx2(const std::uint32_t *klucze, std::uint32_t rozmiar, std::uint32_t najdalej, std::uint64_t ziarno)
{
    return dosiegalnajadro(klucze, rozmiar, najdalej, ziarno);
}
