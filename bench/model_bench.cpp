// The n-gram score's cost: loading a shipped model, and scoring every key of
// a 1000-letter text with it (what cezar kryptoanaliza -j does for a short
// text), next to the menu's rule on the same text; loading a model made to
// crowd the hash table, next to an ordinary one of the same size; a shipped
// model from its compact form, next to its text; and the lines a second of
// kryptoanaliza -l's search over several alphabets, with every key scored
// and with those that may matter.
#include "cipher/szyfr.h"
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/budowamodelu.h"
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/zwartymodel.h"
#include "language/jezyk.h"

#include "raport.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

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
        const zbiorliter zbior = zbiorocen(model, jezyk);
        const std::int32_t klucz = najlepszyklucz(ocenklucze(model, jezyk, zbior, naformy(tekst, zbior)));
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

// Scoring with the tables read from the text, or laid out as its compact
// form lays them (zwarty).
void Ocena(benchmark::State &stan, bool zwarty)
{
    wczytajjezyk(DANE + "polski-utf8.txt");
    modeljezyka model;
    wczytajtekstmodelu(DANE + "polski-utf8.ngramy", model);
    std::uint64_t rozmiar = 0;
    if (zwarty && !czytajzwarty(zwartapostac(model, 0), model, rozmiar))
        stan.SkipWithError("no compact form");
    const zbiorliter zbior = zbiorocen(model, jezyk);
    const tekstmodelu tekst = naformy(tekst1000(), zbior);
    for (auto _ : stan)
        benchmark::DoNotOptimize(ocenklucze(model, jezyk, zbior, tekst));
}
BENCHMARK_CAPTURE(Ocena, Tekst, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Ocena, Zwarty, true)->Unit(benchmark::kMillisecond);

void RegulaMenu(benchmark::State &stan)
{
    wczytajjezyk(DANE + "polski-utf8.txt");
    const std::string tekst = tekst1000();
    for (auto _ : stan)
        benchmark::DoNotOptimize(najblizszyklucz(policzodleglosci(jezyk, tekst)));
}
BENCHMARK(RegulaMenu)->Unit(benchmark::kMillisecond);

// Lines of 30 letters or so, each shifted by its own key, over the
// alphabets of five languages with their models, as -l reads them.
void Wiersze(benchmark::State &stan)
{
    const bool wybrane = stan.range(0) != 0;
    std::vector<modeljezyka> modele(5);
    std::vector<jezykdolamania> jezyki;
    const char *nazwy[] = {"angielski", "polski", "niemiecki", "francuski", "polski-utf8"};
    const char *pliki[] = {"angielski", "polski", "niemiecki", "francuski", "polski"};
    for (std::size_t i = 0; i < 5; ++i) {
        jezykdolamania j;
        j.nazwa = nazwy[i];
        wczytajalfabet(DANE + nazwy[i] + ".txt", j.litery);
        wczytajmodel(DANE + pliki[i] + ".ngramy", modele[i]);
        jezyki.push_back(j);
    }
    for (std::size_t i = 0; i < 5; ++i)
        jezyki[i].model = &modele[i];
    const std::string zdania[] = {"It was the best of times, it was the worst of times",
                                  "Litwo! Ojczyzno moja! ty jestes jak zdrowie, ile cie",
                                  "Der schnelle braune Fuchs springt uber den faulen Hund",
                                  "Longtemps, je me suis couche de bonne heure, parfois"};
    std::vector<std::string> wiersze;
    for (std::int32_t k = 1; k <= 24; ++k)
        wiersze.push_back(szyfrujtekst(jezyki[0].litery, zdania[k % 4], k));
    const przygotowanie prz = przygotujlamanie(jezyki, metodaoceny::NGRAMY, wybrane);
    const histogramtekstu h;
    std::size_t ile = 0;
    for (auto _ : stan) {
        const wyniklamania w = zlamszyfr(jezyki, prz, h, wiersze[ile++ % wiersze.size()], metodaoceny::NGRAMY,
                                         wybrane, {});
        benchmark::DoNotOptimize(w.najlepszy);
    }
    stan.SetItemsProcessed(static_cast<std::int64_t>(ile));
}
BENCHMARK(Wiersze)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 131000 distinct n-grams of the English alphabet, with count 1. Crowded:
// the ones whose slots come first under the multiplicative hash that cezar
// once used (key * 2654435761 >> 7, in a table of twice the file's lines),
// in the order of those slots, so that they make one run and each insertion
// walks to its end. Ordinary: as many drawn at random.
std::string modelangielski(bool stloczony)
{
    const std::size_t ILE = 131000;
    std::vector<std::uint32_t> klucze;
    for (int dlugosc = 1; dlugosc <= 4; ++dlugosc) {
        int razy = 1;
        for (int i = 0; i < dlugosc; ++i)
            razy *= 27;
        for (int numer = 0; numer < razy; ++numer) {
            symbol s[4];
            for (int i = 0, n = numer; i < dlugosc; ++i, n /= 27)
                s[i] = static_cast<symbol>(n % 27);
            klucze.push_back(spakuj(s, dlugosc));
        }
    }
    if (stloczony) {
        std::uint32_t rozmiar = 16;
        while (rozmiar < 2 * (ILE + 2))
            rozmiar *= 2;
        auto miejsce = [&](std::uint32_t k) { return (k * 2654435761u) >> 7 & (rozmiar - 1); };
        std::stable_sort(klucze.begin(), klucze.end(),
                         [&](std::uint32_t a, std::uint32_t b) { return miejsce(a) < miejsce(b); });
    } else {
        std::shuffle(klucze.begin(), klucze.end(), std::mt19937(1));
    }
    std::string tresc = "cezar-ngramy 1 4\n";
    for (std::size_t i = 0; i < ILE; ++i) {
        for (std::uint32_t k = klucze[i], d = k & 7u, j = 0; j < d; ++j)
            tresc += static_cast<char>((k >> (3 + 7 * j) & 127u) == 0 ? '_' : 'a' - 1 + (k >> (3 + 7 * j) & 127u));
        tresc += " 1\n";
    }
    return tresc;
}

void WczytanieModelu(benchmark::State &stan, bool stloczony)
{
    wczytajjezyk(DANE + "angielski.txt");
    const std::filesystem::path sciezka = std::filesystem::temp_directory_path() /
                                          ("cezar-bench-" + std::to_string(std::random_device{}()) + ".ngramy");
    std::ofstream(sciezka, std::ios::binary) << modelangielski(stloczony);
    for (auto _ : stan) {
        modeljezyka model;
        benchmark::DoNotOptimize(wczytajmodel(sciezka.string(), model));
        stan.counters["ngramow"] = static_cast<double>(model.ngramow);
    }
    std::filesystem::remove(sciezka);
}
BENCHMARK_CAPTURE(WczytanieModelu, Stloczony, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WczytanieModelu, Zwykly, false)->Unit(benchmark::kMillisecond);

// The English model as installed, its compact form beside it (zwarty), or
// its text alone.
void WczytanieModeluAngielskiego(benchmark::State &stan, bool zwarty)
{
    const std::filesystem::path katalog =
        std::filesystem::temp_directory_path() / ("cezar-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directory(katalog);
    const std::string sciezka = (katalog / "angielski.ngramy").string();
    std::filesystem::copy_file(DANE + "angielski.ngramy", sciezka);
    if (zwarty) {
        modeljezyka model;
        wczytajtekstmodelu(sciezka, model);
        std::ofstream(sciezkazwarta(sciezka), std::ios::binary)
            << zwartapostac(model, std::filesystem::file_size(sciezka));
    }
    for (auto _ : stan) {
        modeljezyka model;
        const wczytaniemodelu w = wczytajmodel(sciezka, model);
        if (w.stan != stanmodelu::WCZYTANY || w.zwarty != zwarty)
            stan.SkipWithError("not read as it should be");
        benchmark::DoNotOptimize(model.ngramy.klucze.data());
    }
    std::filesystem::remove_all(katalog);
}
BENCHMARK_CAPTURE(WczytanieModeluAngielskiego, Zwarty, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WczytanieModeluAngielskiego, Tekst, false)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return uruchomzraportem(argc, argv);
}
