// Fuzzes the loader: the input, cut in two, becomes two language files. The
// second is loaded once on a clean table and once after the first, and the
// letters it gives must be the same; then the cipher and the key search run
// over its alphabet, which must give back every text when it is accepted. The first is also read as an n-gram model of the
// second's alphabet, and when it is one, every key's score must be a
// probability; blank lines after it, or padding up to the size cap, change
// nothing, one byte past the cap is refused, its compact form reads back
// as the same model, and lines that outnumber the rest decide whether it is
// another language's model.
#include "language/jezyk.h"
#include "language/utf8.h"
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/znajdzklucz.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/zwartymodel.h"
#include "cryptanalysis/ocena.h"
#include "cipher/szyfr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::string katalog;

void zapisz(const std::string &sciezka, const std::uint8_t *dane, std::size_t ile)
{
    std::FILE *plik = std::fopen(sciezka.c_str(), "wb");
    if (plik == nullptr)
        std::abort();
    std::fwrite(dane, 1, ile, plik);
    std::fclose(plik);
}

void zapisz(const std::string &sciezka, const std::string &tresc)
{
    zapisz(sciezka, reinterpret_cast<const std::uint8_t *>(tresc.data()), tresc.size());
}

// A form as the text's bytes: a UTF-8 character, or the byte.
std::string bajty(std::uint32_t forma)
{
    return jezyk.utf8 ? zakodujznak(forma) : std::string(1, static_cast<char>(forma));
}

// Every key's score of the text under a model that was read (none when it
// was not): each a log-probability, with confidences summing to 100%.
std::vector<double> sprawdzmodel(const modeljezyka &model, const std::string &szyfr)
{
    if (model.rzad == 0)
        return {};
    const zbiorliter zbior = zbiorocen(model, jezyk);
    const std::vector<double> oceny = ocenklucze(model, jezyk, zbior, naformy(szyfr, zbior));
    if (oceny.size() != static_cast<std::size_t>(jezyk.ile))
        std::abort();
    for (double ocena : oceny)
        if (!std::isfinite(ocena) || ocena > 1e-9)
            std::abort();
    double suma = 0;
    for (double p : pewnosci(oceny))
        suma += p;
    if (jezyk.ile > 0 && std::fabs(suma - 100.0) > 1e-6)
        std::abort();
    return oceny;
}

// A model of this alphabet's own letters, one line each: its lowercase
// forms that a model line can hold (none that is a blank or a control
// character, nor _ or # that mean something there). Empty when there is no
// such form, or when the alphabet's bytes beyond ASCII could be read as
// UTF-8 characters (which a model file would then be).
std::string modelliter()
{
    std::string wiersze;
    for (int i = 0; i < jezyk.ile; ++i) {
        const std::uint32_t forma = jezyk.male[i];
        if (!jezyk.utf8 && forma >= 0x80)
            return {};
        if (forma > ' ' && forma != '_' && forma != '#' && forma != 0x7F)
            wiersze += bajty(forma) + " 1\n";
    }
    return wiersze.empty() ? wiersze : "cezar-ngramy 1 1\n" + wiersze;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The key search prints its table; nobody reads it here.
    if (std::freopen("/dev/null", "w", stdout) == nullptr)
        std::abort();
    char wzor[] = "/tmp/cezar-fuzz-XXXXXX";
    if (mkdtemp(wzor) == nullptr)
        std::abort();
    katalog = wzor;
    std::atexit([] { std::filesystem::remove_all(katalog); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    if (ile == 0)
        return 0;
    const std::size_t podzial = dane[0] * (ile - 1) / 255;
    const std::string pierwszy = katalog + "/pierwszy.txt", drugi = katalog + "/drugi.txt";
    zapisz(pierwszy, dane + 1, podzial);
    zapisz(drugi, dane + 1 + podzial, ile - 1 - podzial);

    jezyk = {};
    const bool przyjety = wczytajalfabet(drugi, jezyk).odmowa == odmowajezyka::ZADNA;
    const alfabet czysty = jezyk;

    std::memset(&jezyk, 0xa5, sizeof jezyk);
    wczytajjezyk(pierwszy);
    wczytajjezyk(drugi);
    const auto n = static_cast<std::size_t>(czysty.ile);
    if (jezyk.ile != czysty.ile || n > MAKSLITER || jezyk.utf8 != czysty.utf8 ||
        std::memcmp(jezyk.male, czysty.male, n * sizeof jezyk.male[0]) != 0 ||
        std::memcmp(jezyk.duze, czysty.duze, n * sizeof jezyk.duze[0]) != 0 ||
        std::memcmp(jezyk.punkty, czysty.punkty, n * sizeof jezyk.punkty[0]) != 0)
        std::abort();

    // A short text of the alphabet's own bytes and a few of the input's.
    // Every letter read is a form the cipher can write back, and an
    // alphabet the loader accepts gives back every text.
    std::string tekst;
    for (std::size_t i = 0; i < n; ++i) {
        if (jezyk.male[i] > (jezyk.utf8 ? 0x10FFFFu : 0xFFu) || jezyk.duze[i] > (jezyk.utf8 ? 0x10FFFFu : 0xFFu) ||
            (jezyk.male[i] >= 0xD800 && jezyk.male[i] <= 0xDFFF))
            std::abort();
        tekst += bajty(jezyk.male[i]) + bajty(jezyk.duze[i]);
    }
    tekst.append(reinterpret_cast<const char *>(dane), ile < 16 ? ile : 16);
    std::int32_t klucz = 0;
    std::memcpy(&klucz, dane, ile < sizeof klucz ? ile : sizeof klucz);

    const std::string szyfr = szyfruj(tekst, klucz);
    const std::string jawny = odszyfruj(szyfr, klucz);
    if (!jezyk.utf8 && (szyfr.size() != tekst.size() || jawny.size() != tekst.size()))
        std::abort();
    if (przyjety && jawny != tekst)
        std::abort();
    const std::int32_t znaleziony = znajdzklucz(szyfr);
    if (znaleziony < 0 || (jezyk.ile > 0 && znaleziony >= jezyk.ile) ||
        (jezyk.ile == 0 && znaleziony != 0))
        std::abort();

    // The first file as a model; then the same model after blank lines,
    // padded to the cap and one byte past it.
    modeljezyka model;
    const std::string tresc(reinterpret_cast<const char *>(dane + 1), podzial);
    const stanmodelu stan = wczytajmodel(pierwszy, model).stan;
    if ((stan == stanmodelu::WCZYTANY) != (model.rzad != 0))
        std::abort();
    const std::vector<double> oceny = sprawdzmodel(model, szyfr);

    // Its compact form reads back as the same model.
    if (stan == stanmodelu::WCZYTANY) {
        modeljezyka zwarty;
        std::uint64_t rozmiar = 0;
        if (!czytajzwarty(zwartapostac(model, podzial), zwarty, rozmiar) || rozmiar != podzial ||
            sprawdzmodel(zwarty, szyfr) != oceny)
            std::abort();
    }

    zapisz(pierwszy, tresc + std::string(1000, '\n'));
    modeljezyka puste;
    if (wczytajmodel(pierwszy, puste).stan != stan || sprawdzmodel(puste, szyfr) != oceny)
        std::abort();
    // Reading 16 MiB is slow beside the rest: one input in 64.
    if (ile % 64 == 0) {
        zapisz(pierwszy, tresc + "\n");
        std::filesystem::resize_file(pierwszy, MAKSMODELU);
        modeljezyka nacapie;
        if (wczytajmodel(pierwszy, nacapie).stan != stan || sprawdzmodel(nacapie, szyfr) != oceny)
            std::abort();
        std::filesystem::resize_file(pierwszy, MAKSMODELU + 1);
        if (wczytajmodel(pierwszy, nacapie).stan != stanmodelu::ZADUZY)
            std::abort();
    }

    // Any model can be scored for any alphabet, and one of the alphabet's
    // own letters serves it.
    if (const std::string litery = modelliter(); !litery.empty()) {
        zapisz(pierwszy, litery);
        modeljezyka wlasny;
        if (wczytajmodel(pierwszy, wlasny).stan != stanmodelu::WCZYTANY ||
            modelpasuje(wlasny, jezyk) != stanmodelu::WCZYTANY)
            std::abort();
        sprawdzmodel(wlasny, szyfr);
    }
    return 0;
}
