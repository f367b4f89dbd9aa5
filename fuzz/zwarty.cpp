// Fuzzes the compact form of models: the input is read as a compact file as
// it is, and as a text model whose compact form, spoilt at a few places the
// input picks, is read again, from memory and from a file beside the text
// (its first part, then its tables in a step of their own). Whatever is read
// scores every text as a log-probability; a form made from a text reads
// back as the text's model, scores and all, and a file whose tables are
// unsound scores as its text.
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/budowamodelu.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/zwartymodel.h"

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

// The scores of a few runs of the model's symbols taken from the input.
std::vector<double> oceny(const modeljezyka &model, const std::uint8_t *dane, std::size_t ile)
{
    std::vector<double> wynik;
    for (std::size_t poczatek = 0; poczatek < 4; ++poczatek) {
        std::vector<symbol> s;
        for (std::size_t i = poczatek; i < ile && s.size() < 64; i += 3)
            s.push_back(static_cast<symbol>(dane[i] % model.symbole));
        const double ocena = logprawdopodobienstwo(model, s.data(), s.size());
        if (!std::isfinite(ocena) || ocena > 1e-9)
            std::abort();
        wynik.push_back(ocena);
    }
    return wynik;
}

// The form written beside the text and read as cezar reads it: the scores
// of the form read whole when it is sound, else of the text, when it names
// the same letters (else of no knowledge, which oceny checks as any).
void zdysku(const std::string &sciezka, const std::string &forma, const modeljezyka &tekst,
            const std::uint8_t *dane, std::size_t ile)
{
    std::FILE *plik = std::fopen(sciezkazwarta(sciezka).c_str(), "wb");
    if (plik == nullptr)
        std::abort();
    std::fwrite(forma.data(), 1, forma.size(), plik);
    std::fclose(plik);
    modeljezyka model;
    resztamodelu reszta;
    const wczytaniemodelu w = wczytajpoczatekmodelu(sciezka, model, reszta);
    if (w.stan != stanmodelu::WCZYTANY)
        std::abort();
    if (w.zwarty && (model.pary.size() != static_cast<std::size_t>(model.symbole * model.symbole) ||
                     model.tablice || !model.ngramy.klucze.empty()))
        std::abort();
    doczytajtablice(model, reszta);
    if (!model.tablice)
        std::abort();
    modeljezyka calosc;
    std::uint64_t rozmiar = 0;
    const std::vector<double> wynik = oceny(model, dane, ile);
    if (w.zwarty && czytajzwarty(forma, calosc, rozmiar)) {
        if (wynik != oceny(calosc, dane, ile))
            std::abort();
    } else if (model.litery == tekst.litery && wynik != oceny(tekst, dane, ile)) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    char wzor[] = "/tmp/cezar-fuzz-zwarty-XXXXXX";
    if (mkdtemp(wzor) == nullptr)
        std::abort();
    katalog = wzor;
    std::atexit([] { std::filesystem::remove_all(katalog); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    const std::string surowe(reinterpret_cast<const char *>(dane), ile);
    modeljezyka model;
    std::uint64_t rozmiar = 0;
    if (czytajzwarty(surowe, model, rozmiar))
        oceny(model, dane, ile);

    const std::string sciezka = katalog + "/model.ngramy";
    std::FILE *plik = std::fopen(sciezka.c_str(), "wb");
    if (plik == nullptr)
        std::abort();
    std::fwrite(dane, 1, ile, plik);
    std::fclose(plik);
    modeljezyka tekst;
    if (wczytajtekstmodelu(sciezka, tekst).stan != stanmodelu::WCZYTANY)
        return 0;
    const std::string bajty = zwartapostac(tekst, ile);
    modeljezyka zwarty;
    if (!czytajzwarty(bajty, zwarty, rozmiar) || rozmiar != ile || zwartapostac(zwarty, ile) != bajty ||
        oceny(zwarty, dane, ile) != oceny(tekst, dane, ile) || zwarty.pary != zbudujpary(tekst))
        std::abort();
    zdysku(sciezka, bajty, tekst, dane, ile);

    // A few bytes of the form set from the input's last ones: a place in
    // the form, then its new byte.
    std::string zepsute = bajty;
    for (std::size_t i = 0; i + 3 <= ile && i < 4 * 3; i += 3) {
        const std::uint8_t *p = dane + ile - 3 - i;
        const std::size_t gdzie = (static_cast<std::size_t>(p[0]) << 8 | p[1]) % zepsute.size();
        zepsute[gdzie] = static_cast<char>(p[2]);
    }
    modeljezyka inny;
    if (czytajzwarty(zepsute, inny, rozmiar))
        oceny(inny, dane, ile);
    zdysku(sciezka, zepsute, tekst, dane, ile);
    std::remove(sciezkazwarta(sciezka).c_str());
    return 0;
}
