// Throughput of the cipher and of the key search on texts from 1 KiB to
// 16 MiB, with alphabets of 26 and of 99 letters. The key search's cost is
// N trial decryptions, so its rate is also given per byte and per key.
// The table it prints goes to standard output; the results go to stderr.
#include "language/jezyk.h"
#include "cryptanalysis/kryptoanaliza.h"
#include "cipher/szyfr.h"

#include <benchmark/benchmark.h>

#include <iostream>
#include <random>
#include <string>

namespace {

// N letters with distinct bytes in both columns and equal weights, and a text
// of those letters with one blank in six.
std::string przygotuj(int n, std::size_t dlugosc)
{
    jezyk = {};
    jezyk.ile = n;
    for (int i = 0; i < n; ++i) {
        jezyk.male[i] = static_cast<unsigned char>(n == 26 ? 'a' + i : 0x21 + i);
        jezyk.duze[i] = static_cast<unsigned char>(n == 26 ? 'A' + i : 0x21 + 99 + i);
        jezyk.punkty[i] = 10000 / n;
    }
    std::mt19937 los(1);
    std::string tekst(dlugosc, ' ');
    for (char &znak : tekst) {
        const auto r = los() % 12;
        if (r < 10)
            znak = static_cast<char>(r < 9 ? jezyk.male[los() % static_cast<unsigned>(n)]
                                           : jezyk.duze[los() % static_cast<unsigned>(n)]);
    }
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
    // Bytes times keys: constant when the cost is linear in N x length.
    stan.counters["bajtyxN/s"] = benchmark::Counter(
        static_cast<double>(stan.iterations() * stan.range(1) * stan.range(0)),
        benchmark::Counter::kIsRate);
}

void rozmiary(benchmark::internal::Benchmark *b)
{
    for (int n : {26, 99})
        for (long dlugosc : {1L << 10, 1L << 16, 1L << 20, 1L << 24})
            b->Args({n, dlugosc});
    b->ArgNames({"N", "bajty"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(szyfrowanie)->Apply(rozmiary);
BENCHMARK(odszyfrowanie)->Apply(rozmiary);
BENCHMARK(szukanieklucza)->Apply(rozmiary);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::ConsoleReporter raport(benchmark::ConsoleReporter::OO_Tabular);
    raport.SetOutputStream(&std::cerr);
    raport.SetErrorStream(&std::cerr);
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    return 0;
}
