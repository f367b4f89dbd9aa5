// Scoring every key with one pass per key over the text's form numbers, each
// mapped through that key's table of decrypted symbols.
#include "cryptanalysis/ocena.h"

#include "cipher/przeklad.h"
#include "language/utf8.h"

#include <algorithm>
#include <cmath>

namespace {

// Each byte of a unit that is no letter of the alphabet, as if drawn from 256
// equally likely ones: about what a letter costs in a weak context, far more
// than in a good one. By bytes, so that a character beyond ASCII costs the
// same whether an alphabet reads it as one unit or as several.
const double KOSZTPOZALITERA = std::log(1.0 / 256);

} // namespace

tekstmodelu naformy(const std::string &tekst, const zbiorliter &zbior)
{
    tekstmodelu wynik;
    wynik.formy.push_back(-1);
    przejdzjednostki(zbior, reinterpret_cast<const unsigned char *>(tekst.data()), tekst.size(), true,
                     [&](int numer, std::size_t, std::size_t dlugosc) {
                         if (numer >= 0) {
                             wynik.formy.push_back(static_cast<std::int16_t>(numer));
                             return;
                         }
                         wynik.pozaliterami += static_cast<std::int64_t>(dlugosc);
                         if (wynik.formy.back() != -1)
                             wynik.formy.push_back(-1);
                     });
    // A text that stops after a letter may stop inside a word: its end is
    // not taken for a word's end.
    return wynik;
}

namespace {

// The log-probability of the text decrypted with the key, each form read
// through `symbole`, the model's symbol of each form. A letter of the
// alphabet that a key takes to no letter of the model (a ring of
// punctuation and letters, as ROT47's) is then a non-letter like any
// other: part of a word boundary, at the cost of its bytes.
double ocenazsymbolami(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                       const std::vector<symbol> &symbole, const tekstmodelu &tekst, std::int32_t klucz)
{
    const std::size_t ileform = zbior.formy.size();
    const std::vector<std::uint32_t> cel = obrazyform(a, zbior, klucz, true);
    std::vector<symbol> obraz(ileform), ciag;
    std::vector<double> koszt(ileform, 0.0);
    for (std::size_t f = 0; f < ileform; ++f) {
        obraz[f] = symbole[static_cast<std::size_t>(numerformy(zbior, cel[f]))];
        if (obraz[f] == 0)
            koszt[f] = KOSZTPOZALITERA * static_cast<double>(zbior.utf8 ? zakodujznak(cel[f]).size() : 1);
    }
    ciag.reserve(tekst.formy.size());
    double pozaliterami = 0;
    for (std::int16_t forma : tekst.formy) {
        symbol s = 0;
        if (forma >= 0) {
            s = obraz[static_cast<std::size_t>(forma)];
            pozaliterami += koszt[static_cast<std::size_t>(forma)];
        }
        if (s != 0 || ciag.empty() || ciag.back() != 0)
            ciag.push_back(s);
    }
    return logprawdopodobienstwo(model, ciag.data(), ciag.size()) + pozaliterami;
}

} // namespace

double ocenaklucza(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior, const tekstmodelu &tekst,
                   std::int32_t klucz)
{
    return ocenazsymbolami(model, a, zbior, symboleform(model, a, zbior), tekst, klucz);
}

std::vector<double> ocenklucze(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                               const tekstmodelu &tekst)
{
    const std::vector<symbol> symbole = symboleform(model, a, zbior);
    std::vector<double> oceny;
    for (std::int32_t k = 0; k < a.ile; ++k)
        oceny.push_back(ocenazsymbolami(model, a, zbior, symbole, tekst, k));
    return oceny;
}

std::int32_t najlepszyklucz(const std::vector<double> &oceny)
{
    std::size_t najlepszy = 0;
    for (std::size_t k = 1; k < oceny.size(); ++k)
        if (oceny[k] > oceny[najlepszy])
            najlepszy = k;
    return static_cast<std::int32_t>(najlepszy);
}

std::vector<double> pewnosci(const std::vector<double> &oceny)
{
    if (oceny.empty())
        return {};
    const double najwieksza = *std::max_element(oceny.begin(), oceny.end());
    std::vector<double> wynik(oceny.size());
    double suma = 0;
    for (std::size_t k = 0; k < oceny.size(); ++k)
        suma += wynik[k] = std::exp(oceny[k] - najwieksza);
    for (double &p : wynik)
        p = 100.0 * p / suma;
    return wynik;
}

double ocenajezyka(double ocenaklucza, const tekstmodelu &tekst)
{
    return ocenaklucza + static_cast<double>(tekst.pozaliterami) * KOSZTPOZALITERA;
}
