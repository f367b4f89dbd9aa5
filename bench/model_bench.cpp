// The n-gram score's cost: loading a shipped model, and scoring every key of
// a 1000-letter text with it (what cezar kryptoanaliza -j does for a short
// text), next to the menu's rule on the same text.
#include "cipher/szyfr.h"
#include "cryptanalysis/kryptoanaliza.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "language/jezyk.h"

#include "raport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

const std::string DANE = CEZAR_DANE;

// About 1000 letters of Polish, in UTF-8, shifted by 7.
std::string tekst1000()
{
    const std::string zdanie = "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko "
                               "się dowie, kto cię stracił. Dziś piękność twą w całej ozdobie widzę i opisuję, "
                               "bo tęsknię po tobie. ";
    std::string tekst;
    while (tekst.size() < 1250)
        tekst += zdanie;
    return szyfruj(tekst, 7);
}

void WczytanieIOcena(benchmark::State &stan)
{
    wczytajjezyk(DANE + "polski-utf8.txt");
    const std::string tekst = tekst1000();
    for (auto _ : stan) {
        modeljezyka model;
        wczytajmodel(DANE + "polski-utf8.ngramy", model);
        const zbiorliter zbior = zbierzlitery();
        const std::int32_t klucz = najlepszyklucz(ocenklucze(model, zbior, naformy(tekst, zbior)));
        if (klucz != 7)
            stan.SkipWithError("wrong key");
        benchmark::DoNotOptimize(klucz);
    }
}
BENCHMARK(WczytanieIOcena)->Unit(benchmark::kMillisecond);

void Wczytanie(benchmark::State &stan)
{
    wczytajjezyk(DANE + "polski-utf8.txt");
    for (auto _ : stan) {
        modeljezyka model;
        benchmark::DoNotOptimize(wczytajmodel(DANE + "polski-utf8.ngramy", model));
    }
}
BENCHMARK(Wczytanie)->Unit(benchmark::kMillisecond);

void Ocena(benchmark::State &stan)
{
    wczytajjezyk(DANE + "polski-utf8.txt");
    modeljezyka model;
    wczytajmodel(DANE + "polski-utf8.ngramy", model);
    const zbiorliter zbior = zbierzlitery();
    const tekstmodelu tekst = naformy(tekst1000(), zbior);
    for (auto _ : stan)
        benchmark::DoNotOptimize(ocenklucze(model, zbior, tekst));
}
BENCHMARK(Ocena)->Unit(benchmark::kMillisecond);

void RegulaMenu(benchmark::State &stan)
{
    wczytajjezyk(DANE + "polski-utf8.txt");
    const std::string tekst = tekst1000();
    for (auto _ : stan)
        benchmark::DoNotOptimize(najblizszyklucz(policzodleglosci(tekst)));
}
BENCHMARK(RegulaMenu)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return uruchomzraportem(argc, argv);
}
