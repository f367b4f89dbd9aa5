// The soundness checks of a compact model's n-gram tables, every slot of
// every table at each load: on the widest vectors the CPU has, chosen at run
// time, the plain x86-64 set otherwise.
#pragma once

#include "cryptanalysis/model.h"

#include <cstddef>
#include <cstdint>

// The checks' paths: the plain one and AVX2's.
enum class sciezkasprawdzania { zwykla, avx2 };

// Whether this CPU and build have the path; the plain one always.
bool masciezkesprawdzania(sciezkasprawdzania sciezka);

// The widest path this CPU has, asked once.
sciezkasprawdzania najlepszasciezkasprawdzania();

// Each slot empty with weight 0, or a key of najkrotszy..najdluzszy of the
// model's symbols, no bits beyond them, with a weight in [+0, 1]; the number
// of keys in ile.
bool dobratablica(const tablicangramow &t, std::uint32_t najkrotszy, std::uint32_t najdluzszy, std::uint32_t symbole,
                  std::uint64_t &ile, sciezkasprawdzania sciezka = najlepszasciezkasprawdzania());

// Every key where a lookup finds it: no further than najdalej past its
// home under the table's seed, with no empty slot between, since a probe
// stops at either. A table that broke this (a seed or a bound written over,
// a key moved) would load as sound and miss its n-grams, so that every text
// would read as noise. A table of no empty slot is unsound too.
bool dosiegalna(const tablicangramow &t, std::uint32_t najdalej, std::uint64_t ziarno,
                sciezkasprawdzania sciezka = najlepszasciezkasprawdzania());

// The AVX2 file's entry points, of plain pointers alone, so that the file
// instantiates nothing (no vector's accessor) another file could share.
bool dobratablicaavx2(const std::uint32_t *klucze, const float *wartosci, std::size_t n, std::uint32_t najkrotszy,
                      std::uint32_t najdluzszy, std::uint32_t symbole, std::uint64_t &ile);
bool dosiegalnaavx2(const std::uint32_t *klucze, std::uint32_t rozmiar, std::uint32_t najdalej, std::uint64_t ziarno);
