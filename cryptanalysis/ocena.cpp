// Scoring every key with one pass per key over the text's form numbers, each
// mapped through that key's table of decrypted symbols.
#include "cryptanalysis/ocena.h"

#include "cipher/przeklad.h"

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

double ocenaklucza(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior, const tekstmodelu &tekst,
                   std::int32_t klucz)
{
    const int n = a.ile;
    const std::size_t ileform = zbior.formy.size();
    // The model reads a form as the letter where it first stands: in male,
    // else in duze.
    std::vector<int> litera(ileform, -1);
    for (int j = n - 1; j >= 0; --j)
        litera[static_cast<std::size_t>(numerformy(zbior, a.duze[j]))] = j;
    for (int j = n - 1; j >= 0; --j)
        litera[static_cast<std::size_t>(numerformy(zbior, a.male[j]))] = j;

    const std::vector<std::uint32_t> cel = obrazyform(a, zbior, klucz, true);
    std::vector<symbol> obraz(ileform), symbole(tekst.formy.size());
    for (std::size_t f = 0; f < ileform; ++f)
        obraz[f] = static_cast<symbol>(litera[static_cast<std::size_t>(numerformy(zbior, cel[f]))] + 1);
    for (std::size_t i = 0; i < tekst.formy.size(); ++i)
        symbole[i] = tekst.formy[i] < 0 ? 0 : obraz[static_cast<std::size_t>(tekst.formy[i])];
    return logprawdopodobienstwo(model, symbole.data(), symbole.size());
}

std::vector<double> ocenklucze(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                               const tekstmodelu &tekst)
{
    std::vector<double> oceny;
    for (std::int32_t k = 0; k < a.ile; ++k)
        oceny.push_back(ocenaklucza(model, a, zbior, tekst, k));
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
