// Reading an n-gram model into flat tables of smoothed weights, and scoring
// symbols with them: a few lookups per letter, no allocation.
#include "cryptanalysis/model.h"

#include "language/jezyk.h"
#include "language/utf8.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace {

constexpr std::uint32_t PUSTY = 0xFFFFFFFFu;
// Letters in a word, for the boundary of a model made from weights.
constexpr std::int64_t KROKSLOWA = 5;

std::uint32_t miejsce(std::uint32_t klucz, std::uint32_t maska)
{
    return (klucz * 2654435761u) >> 7 & maska;
}

// Counts by packed n-gram while a model is read: the same open addressing,
// with room for two numbers.
struct liczniki {
    std::vector<std::uint32_t> klucze;
    std::vector<double> pierwsze, drugie;
    std::uint32_t maska = 0;
    std::size_t ile = 0;

    liczniki(std::size_t najwiecej, bool dwie)
    {
        std::uint32_t rozmiar = 16;
        while (rozmiar < najwiecej * 2)
            rozmiar *= 2;
        klucze.assign(rozmiar, PUSTY);
        pierwsze.assign(rozmiar, 0);
        if (dwie)
            drugie.assign(rozmiar, 0);
        maska = rozmiar - 1;
    }

    std::size_t miejscena(std::uint32_t klucz)
    {
        std::uint32_t i = miejsce(klucz, maska);
        while (klucze[i] != PUSTY && klucze[i] != klucz)
            i = (i + 1) & maska;
        if (klucze[i] == PUSTY) {
            klucze[i] = klucz;
            ++ile;
        }
        return i;
    }
};

// The context of an n-gram: the same symbols but the last.
std::uint32_t kontekst(std::uint32_t klucz)
{
    const std::uint32_t dlugosc = klucz & 7u;
    return (dlugosc - 1) | (klucz >> 3 & ((1u << (7 * (dlugosc - 1))) - 1)) << 3;
}

tablicangramow natablice(liczniki &l, std::vector<float> &wartosci)
{
    tablicangramow t;
    t.klucze = std::move(l.klucze);
    t.wartosci = std::move(wartosci);
    t.maska = l.maska;
    return t;
}

// The value of a key, or -1 when the table lacks it.
float znajdz(const tablicangramow &t, std::uint32_t klucz)
{
    for (std::uint32_t i = miejsce(klucz, t.maska);; i = (i + 1) & t.maska) {
        if (t.klucze[i] == klucz)
            return t.wartosci[i];
        if (t.klucze[i] == PUSTY)
            return -1.0f;
    }
}

// The tables of Witten-Bell smoothing from raw n-gram counts (in `pierwsze`).
modeljezyka zmodelu(int rzad, liczniki &ngramy)
{
    modeljezyka model;
    model.rzad = rzad;
    model.symbole = jezyk.ile + 1;
    model.ngramow = ngramy.ile;
    // c(h) and T(h) for each context h.
    liczniki konteksty(ngramy.ile + 1, true);
    for (std::size_t i = 0; i < ngramy.klucze.size(); ++i) {
        if (ngramy.klucze[i] == PUSTY)
            continue;
        const std::size_t k = konteksty.miejscena(kontekst(ngramy.klucze[i]));
        konteksty.pierwsze[k] += ngramy.pierwsze[i];
        konteksty.drugie[k] += 1;
    }
    std::vector<float> wagi(konteksty.klucze.size(), 0.0f), czesci(ngramy.klucze.size(), 0.0f);
    for (std::size_t k = 0; k < konteksty.klucze.size(); ++k)
        if (konteksty.klucze[k] != PUSTY)
            wagi[k] = static_cast<float>(konteksty.drugie[k] / (konteksty.pierwsze[k] + konteksty.drugie[k]));
    for (std::size_t i = 0; i < ngramy.klucze.size(); ++i) {
        if (ngramy.klucze[i] == PUSTY)
            continue;
        const std::size_t k = konteksty.miejscena(kontekst(ngramy.klucze[i]));
        czesci[i] = static_cast<float>(ngramy.pierwsze[i] / (konteksty.pierwsze[k] + konteksty.drugie[k]));
    }
    model.konteksty = natablice(konteksty, wagi);
    model.ngramy = natablice(ngramy, czesci);
    return model;
}

// The symbol of a letter as the model files write it: its lowercase form.
int symbollitery(std::uint32_t kod)
{
    if (kod == '_')
        return 0;
    for (int i = 0; i < jezyk.ile; ++i)
        if (jezyk.male[i] == kod)
            return i + 1;
    return -1;
}

} // namespace

bool wczytajmodel(const std::string &sciezka, modeljezyka &model)
{
    std::FILE *plik = std::fopen(sciezka.c_str(), "rb");
    if (plik == nullptr)
        return false;
    std::string tresc;
    char blok[1 << 16];
    for (std::size_t n; (n = std::fread(blok, 1, sizeof blok, plik)) > 0;)
        tresc.append(blok, n);
    std::fclose(plik);
    if (jezyk.ile <= 0)
        return false;

    // The symbol of each byte (single-byte alphabet) or ASCII byte, and of
    // other characters as they come.
    std::array<int, 256> bajty;
    for (std::uint32_t b = 0; b < 256; ++b)
        bajty[b] = jezyk.utf8 && b >= 0x80 ? -2 : symbollitery(b);
    std::unordered_map<std::uint32_t, int> znaki;

    liczniki liczby(static_cast<std::size_t>(std::count(tresc.begin(), tresc.end(), '\n')) + 1, false);
    int rzad = 0;
    const char *p = tresc.c_str();
    const char *const koniec = p + tresc.size();
    while (p < koniec) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        if (lf == nullptr)
            lf = koniec;
        const char *wiersz = p;
        p = lf + 1;
        if (wiersz == lf || *wiersz == '#')
            continue;
        if (rzad == 0) {
            int wersja = 0;
            if (std::sscanf(wiersz, "cezar-ngramy %d %d", &wersja, &rzad) != 2 || wersja != 1 || rzad < 1 ||
                rzad > 4)
                return false;
            continue;
        }
        const char *spacja = lf;
        while (spacja > wiersz && spacja[-1] != ' ')
            --spacja;
        if (spacja <= wiersz + 1)
            continue;
        // A count is decimal digits; anything else leaves the line out.
        double ile = 0;
        for (const char *c = spacja; c < lf && *c != '\r'; ++c) {
            if (*c < '0' || *c > '9') {
                ile = 0;
                break;
            }
            ile = ile * 10 + (*c - '0');
        }
        --spacja;
        symbol s[4];
        int dlugosc = 0;
        bool dobry = ile > 0;
        const auto *u = reinterpret_cast<const unsigned char *>(wiersz);
        const std::size_t n = static_cast<std::size_t>(spacja - wiersz);
        for (std::size_t i = 0; dobry && i < n;) {
            int numer = bajty[u[i]];
            std::size_t d = 1;
            if (numer == -2) {
                std::uint32_t kod;
                d = static_cast<std::size_t>(dekodujznak(u + i, n - i, kod));
                if (d == 0) {
                    dobry = false;
                    break;
                }
                auto znany = znaki.find(kod);
                if (znany == znaki.end())
                    znany = znaki.emplace(kod, symbollitery(kod)).first;
                numer = znany->second;
            }
            i += d;
            if (numer < 0 || dlugosc == rzad)
                dobry = false;
            else
                s[dlugosc++] = static_cast<symbol>(numer);
        }
        if (dobry && dlugosc > 0)
            liczby.pierwsze[liczby.miejscena(spakuj(s, dlugosc))] += ile;
    }
    if (rzad == 0 || liczby.ile == 0)
        return false;
    model = zmodelu(rzad, liczby);
    return true;
}

modeljezyka modelzwag()
{
    liczniki liczby(static_cast<std::size_t>(jezyk.ile) + 1, false);
    std::int64_t razem = 0;
    for (int i = 0; i < jezyk.ile; ++i) {
        const symbol s = static_cast<symbol>(i + 1);
        const std::int64_t waga = jezyk.punkty[i] > 0 ? jezyk.punkty[i] : 0;
        razem += waga;
        if (waga > 0)
            liczby.pierwsze[liczby.miejscena(spakuj(&s, 1))] += static_cast<double>(waga);
    }
    const symbol granica = 0;
    liczby.pierwsze[liczby.miejscena(spakuj(&granica, 1))] =
        static_cast<double>(razem >= KROKSLOWA ? razem / KROKSLOWA : 1);
    return zmodelu(1, liczby);
}
double logprawdopodobienstwo(const modeljezyka &model, const symbol *s, std::size_t n)
{
    const double bazowe = 1.0 / model.symbole;
    double suma = 0;
    for (std::size_t i = 1; i < n; ++i) {
        double p = bazowe;
        const int najdluzszy = static_cast<int>(std::min<std::size_t>(i, static_cast<std::size_t>(model.rzad - 1)));
        for (int k = 0; k <= najdluzszy; ++k) {
            const float waga = znajdz(model.konteksty, spakuj(s + i - k, k));
            if (waga < 0)
                break;
            const float czesc = znajdz(model.ngramy, spakuj(s + i - k, k + 1));
            p = (czesc > 0 ? czesc : 0.0) + waga * p;
        }
        // The weights are floats: rounded, a sure symbol may come out a hair
        // above 1, and after a context seen countless times an unseen one
        // may underflow to 0.
        suma += std::log(std::clamp(p, std::numeric_limits<double>::min(), 1.0));
    }
    return suma;
}
