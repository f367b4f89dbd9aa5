// Throughput of the cipher and of the key search on texts from 1 KiB to
// 16 MiB, with alphabets of 26 and of 99 single-byte letters and the 35
// Polish letters in UTF-8. The key search counts the text once, so its rate
// should not fall with N. The table it prints goes to standard output; the
// results go to stderr.
#include "language/jezyk.h"
#include "cryptanalysis/znajdzklucz.h"
#include "cipher/przeklad.h"
#include "cipher/szyfr.h"
#include "language/utf8.h"

#include "raport.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr char32_t POLSKIE[] = U"aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
constexpr char32_t POLSKIEDUZE[] = U"AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// N letters with distinct forms in both columns and equal weights: N = 26
// and 99 single-byte, N = 35 the Polish letters in UTF-8. The text has those
// letters, one in ten uppercase, and one blank in six units, cut to its size.
std::string przygotuj(int n, std::size_t dlugosc)
{
    jezyk = {};
    jezyk.ile = n;
    jezyk.utf8 = n == 35;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::uint32_t>(i);
        jezyk.male[i] = jezyk.utf8 ? POLSKIE[i] : n == 26 ? 'a' + u : 0x21 + u;
        jezyk.duze[i] = jezyk.utf8 ? POLSKIEDUZE[i] : n == 26 ? 'A' + u : 0x21 + 99 + u;
        jezyk.punkty[i] = 10000 / n;
    }
    std::mt19937 los(1);
    std::string tekst;
    while (tekst.size() < dlugosc) {
        const auto r = los() % 12;
        const std::uint32_t forma = r >= 10  ? ' '
                                    : r < 9 ? jezyk.male[los() % static_cast<unsigned>(n)]
                                            : jezyk.duze[los() % static_cast<unsigned>(n)];
        if (jezyk.utf8)
            tekst += zakodujznak(forma);
        else
            tekst += static_cast<char>(forma);
    }
    while (tekst.size() > dlugosc)
        tekst.pop_back();
    return tekst;
}

void szyfrowanie(benchmark::State &stan)
{
    const std::string tekst = przygotuj(static_cast<int>(stan.range(0)), static_cast<std::size_t>(stan.range(1)));
    for (auto _ : stan)
        benchmark::DoNotOptimize(szyfruj(tekst, 3));
    stan.SetBytesProcessed(stan.iterations() * stan.range(1));
}

void odszyfrowanie(benchmark::State &stan)
{
    const std::string tekst = przygotuj(static_cast<int>(stan.range(0)), static_cast<std::size_t>(stan.range(1)));
    for (auto _ : stan)
        benchmark::DoNotOptimize(odszyfruj(tekst, 3));
    stan.SetBytesProcessed(stan.iterations() * stan.range(1));
}

void szukanieklucza(benchmark::State &stan)
{
    const std::string tekst = przygotuj(static_cast<int>(stan.range(0)), static_cast<std::size_t>(stan.range(1)));
    for (auto _ : stan)
        benchmark::DoNotOptimize(znajdzklucz(tekst));
    stan.SetBytesProcessed(stan.iterations() * stan.range(1));
}

// The loops alone, from a text to a buffer as the command line's blocks go:
// N = 26 the vector path, 99 the table, 35 UTF-8 by each path of its loop
// that the CPU has (0 plain, 1 SSSE3, 2 AVX2).
void przekladanie(benchmark::State &stan)
{
    const auto sciezka = static_cast<sciezkautf8>(stan.range(2));
    if (!masciezke(sciezka)) {
        stan.SkipWithError("the CPU lacks this path");
        return;
    }
    const std::string tekst = przygotuj(static_cast<int>(stan.range(0)), static_cast<std::size_t>(stan.range(1)));
    const przeklad tablica = zbudujprzeklad(jezyk, 3, false);
    std::vector<char> obraz(miejscenaobraz(tablica, tekst.size()));
    for (auto _ : stan) {
        std::size_t zapisane = 0;
        przelozdosciezka(sciezka, tablica, tekst.data(), tekst.size(), true, obraz.data(), zapisane);
        benchmark::DoNotOptimize(obraz.data());
        benchmark::ClobberMemory();
    }
    stan.SetBytesProcessed(stan.iterations() * stan.range(1));
}

// A single-byte alphabet's block shifted where it lies.
void wmiejscu(benchmark::State &stan)
{
    std::string tekst = przygotuj(static_cast<int>(stan.range(0)), static_cast<std::size_t>(stan.range(1)));
    const przeklad tablica = zbudujprzeklad(jezyk, 3, false);
    for (auto _ : stan) {
        przelozwmiejscu(tablica, &tekst[0], tekst.size());
        benchmark::ClobberMemory();
    }
    stan.SetBytesProcessed(stan.iterations() * stan.range(1));
}

void bloki(benchmark::internal::Benchmark *b)
{
    for (int n : {26, 99})
        b->Args({n, 1L << 18, 0});
    for (auto sciezka : {sciezkautf8::zwykla, sciezkautf8::ssse3, sciezkautf8::avx2, sciezkautf8::avx512})
        b->Args({35, 1L << 18, static_cast<long>(sciezka)});
    b->ArgNames({"N", "bajty", "sciezka"})->Unit(benchmark::kMicrosecond);
}

void jednobajtowe(benchmark::internal::Benchmark *b)
{
    for (int n : {26, 99})
        b->Args({n, 1L << 18});
    b->ArgNames({"N", "bajty"})->Unit(benchmark::kMicrosecond);
}

void rozmiary(benchmark::internal::Benchmark *b)
{
    for (int n : {26, 99, 35})
        for (long dlugosc : {1L << 10, 1L << 16, 1L << 20, 1L << 24})
            b->Args({n, dlugosc});
    b->ArgNames({"N", "bajty"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(szyfrowanie)->Apply(rozmiary);
BENCHMARK(odszyfrowanie)->Apply(rozmiary);
BENCHMARK(szukanieklucza)->Apply(rozmiary);
BENCHMARK(przekladanie)->Apply(bloki);
BENCHMARK(wmiejscu)->Apply(jednobajtowe);

} // namespace

int main(int argc, char **argv)
{
    return uruchomzraportem(argc, argv);
}
