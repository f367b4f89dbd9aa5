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

// The tables over the units given, of every key, or of the one key `tylko`
// when it is not -1 (the others' left empty).
ocenyalfabetu przygotuj(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior, std::int32_t tylko)
{
    ocenyalfabetu o;
    o.zbior = zbior;
    const std::vector<symbol> symbole = symboleform(model, a, o.zbior);
    const std::size_t ileform = o.zbior.formy.size();
    // A letter of the alphabet that a key takes to no letter of the model (a
    // ring of punctuation and letters, as ROT47's) is then a non-letter like
    // any other: part of a word boundary, at the cost of its bytes.
    o.obrazy.resize(static_cast<std::size_t>(a.ile));
    o.koszty.resize(static_cast<std::size_t>(a.ile));
    for (std::int32_t k = 0; k < a.ile; ++k) {
        if (tylko >= 0 && k != tylko)
            continue;
        const std::vector<std::uint32_t> cel = obrazyform(a, o.zbior, k, true);
        std::vector<symbol> obraz(ileform);
        std::vector<double> koszt(ileform, 0.0);
        for (std::size_t f = 0; f < ileform; ++f) {
            obraz[f] = symbole[static_cast<std::size_t>(numerformy(o.zbior, cel[f]))];
            if (obraz[f] == 0)
                koszt[f] = KOSZTPOZALITERA * static_cast<double>(o.zbior.utf8 ? zakodujznak(cel[f]).size() : 1);
        }
        o.obrazy[static_cast<std::size_t>(k)] = std::move(obraz);
        o.koszty[static_cast<std::size_t>(k)] = std::move(koszt);
    }
    if (tylko < 0) {
        const std::size_t klucze = o.obrazy.size();
        o.obrazyform.resize(ileform * klucze);
        o.kosztyform.resize(ileform * klucze);
        o.wszystkieliterami = true;
        for (std::size_t k = 0; k < klucze; ++k)
            for (std::size_t f = 0; f < ileform; ++f) {
                o.obrazyform[f * klucze + k] = o.obrazy[k][f];
                o.kosztyform[f * klucze + k] = o.koszty[k][f];
                o.wszystkieliterami = o.wszystkieliterami && o.obrazy[k][f] != 0;
            }
    }
    return o;
}

} // namespace

ocenyalfabetu przygotujoceny(const modeljezyka &model, const alfabet &a)
{
    return przygotuj(model, a, zbiorocen(model, a), -1);
}

namespace {

// The sequence of symbols that the model scores for the key, and the cost
// of the units it takes to no letter.
double ciagklucza(const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz, std::vector<symbol> &ciag)
{
    const std::vector<symbol> &obraz = o.obrazy[static_cast<std::size_t>(klucz)];
    const std::vector<double> &koszt = o.koszty[static_cast<std::size_t>(klucz)];
    ciag.clear();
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
    return pozaliterami;
}

} // namespace

double ocenaklucza(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst, std::int32_t klucz)
{
    std::vector<symbol> ciag;
    const double pozaliterami = ciagklucza(o, tekst, klucz, ciag);
    return logprawdopodobienstwo(model, ciag.data(), ciag.size()) + pozaliterami;
}

std::vector<double> ocenklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst)
{
    std::vector<double> oceny;
    for (std::size_t k = 0; k < o.obrazy.size(); ++k)
        oceny.push_back(ocenaklucza(model, o, tekst, static_cast<std::int32_t>(k)));
    return oceny;
}

double ocenaklucza(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior, const tekstmodelu &tekst,
                   std::int32_t klucz)
{
    return ocenaklucza(model, przygotuj(model, a, zbior, klucz), tekst, klucz);
}

std::vector<double> ocenklucze(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior,
                               const tekstmodelu &tekst)
{
    return ocenklucze(model, przygotuj(model, a, zbior, -1), tekst);
}

std::vector<double> zbudujpary(const modeljezyka &model)
{
    const auto ile = static_cast<std::size_t>(model.symbole);
    std::vector<double> pary(ile * ile);
    for (std::size_t v = 0; v < ile; ++v)
        for (std::size_t w = 0; w < ile; ++w) {
            const symbol para[2] = {static_cast<symbol>(v), static_cast<symbol>(w)};
            pary[v * ile + w] = logprawdopodobienstwo(model, para, 2);
        }
    return pary;
}

std::vector<double> ocenywstepne(const ocenyalfabetu &o, const std::vector<double> &pary, int symbole,
                                 const tekstmodelu &tekst)
{
    const auto ile = static_cast<std::size_t>(symbole);
    const std::size_t klucze = o.obrazy.size();
    std::vector<double> wstepne(klucze, 0.0);
    // Where each key's previous symbol's row begins. As ciagklucza's
    // sequence: a run of boundaries is one, and the first unit always is one.
    // Each step chooses what to add rather than branches on it, since the
    // keys differ at random: adding 0 leaves a sum that is never -0 as it is.
    std::vector<std::uint32_t> wiersz(klucze, 0);
    double *w = wstepne.data();
    std::uint32_t *poprzedni = wiersz.data();
    const double *p = pary.data();
    const auto wiersze = static_cast<std::uint32_t>(ile);
    for (std::size_t i = 1; i < tekst.formy.size(); ++i) {
        const std::int16_t forma = tekst.formy[i];
        if (forma < 0) {
            for (std::size_t k = 0; k < klucze; ++k) {
                const double d = p[poprzedni[k]];
                w[k] += poprzedni[k] != 0 ? d : 0.0;
                poprzedni[k] = 0;
            }
            continue;
        }
        const symbol *obraz = &o.obrazyform[static_cast<std::size_t>(forma) * klucze];
        const double *koszt = &o.kosztyform[static_cast<std::size_t>(forma) * klucze];
        if (o.wszystkieliterami) {
            // Every unit a letter and free of cost: nothing to decide.
            for (std::size_t k = 0; k < klucze; ++k) {
                const std::uint32_t s = obraz[k];
                w[k] += p[poprzedni[k] + s];
                poprzedni[k] = s * wiersze;
            }
            continue;
        }
        for (std::size_t k = 0; k < klucze; ++k) {
            const std::uint32_t s = obraz[k];
            const double d = p[poprzedni[k] + s];
            w[k] += koszt[k];
            w[k] += (s | poprzedni[k]) != 0 ? d : 0.0;
            poprzedni[k] = s * wiersze;
        }
    }
    return wstepne;
}

std::vector<double> ocenwybraneklucze(const modeljezyka &model, const ocenyalfabetu &o, const tekstmodelu &tekst,
                                      const std::vector<bool> &wybrane, pamiecocen &pamiec)
{
    std::vector<double> oceny(wybrane.size(), NAN);
    std::vector<symbol> ciag;
    std::string klucz;
    for (std::size_t k = 0; k < wybrane.size(); ++k) {
        if (!wybrane[k])
            continue;
        const double pozaliterami = ciagklucza(o, tekst, static_cast<std::int32_t>(k), ciag);
        const modeljezyka *adres = &model;
        klucz.assign(reinterpret_cast<const char *>(&adres), sizeof adres);
        klucz.append(reinterpret_cast<const char *>(ciag.data()), ciag.size());
        auto znany = pamiec.oceny.find(klucz);
        if (znany == pamiec.oceny.end())
            znany = pamiec.oceny.emplace(klucz, logprawdopodobienstwo(model, ciag.data(), ciag.size())).first;
        oceny[k] = znany->second + pozaliterami;
    }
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
