// Scoring symbols with a model's flat tables of smoothed weights: a few
// lookups per letter, no allocation; and what a model reads in an
// alphabet's texts.
#include "cryptanalysis/model.h"

#include "language/skladanie.h"
#include "language/wielkosc.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

namespace {

constexpr std::uint32_t PUSTY = 0xFFFFFFFFu;

// The value of a key, or -1 when the table lacks it.
float znajdz(const tablicangramow &t, std::uint32_t klucz)
{
    std::uint32_t i = domklucza(klucz, t.ziarno, t.maska);
    for (std::uint32_t odleglosc = 0; odleglosc <= t.najdalej; ++odleglosc, i = (i + 1) & t.maska) {
        if (t.klucze[i] == klucz)
            return t.wartosci[i];
        if (t.klucze[i] == PUSTY)
            break;
    }
    return -1.0f;
}

} // namespace

tablicangramow uporzadkujtablice(const tablicangramow &t, std::uint64_t ziarno)
{
    // Shorter n-grams first, as a model's lines come: the ones looked up
    // most then lie nearest their homes.
    std::vector<std::pair<std::uint32_t, float>> pary;
    for (std::size_t i = 0; i < t.klucze.size(); ++i)
        if (t.klucze[i] != PUSTY)
            pary.emplace_back(t.klucze[i], t.wartosci[i]);
    std::sort(pary.begin(), pary.end(), [](const auto &a, const auto &b) {
        return (a.first & 7u) != (b.first & 7u) ? (a.first & 7u) < (b.first & 7u) : a.first < b.first;
    });
    std::size_t rozmiar = 16;
    while (rozmiar * 3 < pary.size() * 5)
        rozmiar *= 2;
    for (;; rozmiar *= 2) {
        tablicangramow u;
        u.klucze.assign(rozmiar, PUSTY);
        u.wartosci.assign(rozmiar, 0.0f);
        u.maska = static_cast<std::uint32_t>(rozmiar - 1);
        u.ziarno = ziarno;
        for (const auto &para : pary) {
            std::uint32_t i = domklucza(para.first, ziarno, u.maska), odleglosc = 0;
            for (; u.klucze[i] != PUSTY; i = (i + 1) & u.maska)
                ++odleglosc;
            u.klucze[i] = para.first;
            u.wartosci[i] = para.second;
            u.najdalej = std::max(u.najdalej, odleglosc);
        }
        if (u.najdalej <= MAKSODLEGLOSC)
            return u;
    }
}

double logzlozenia(const modeljezyka &model, std::uint32_t mala, symbol s)
{
    const auto p = std::lower_bound(model.zlozenia.begin(), model.zlozenia.end(), mala);
    if (p != model.zlozenia.end() && *p == mala)
        return model.logzlozen[static_cast<std::size_t>(p - model.zlozenia.begin())];
    const double bazy = s >= 1 && static_cast<std::size_t>(s) <= model.wystapienia.size()
                            ? static_cast<double>(model.wystapienia[static_cast<std::size_t>(s - 1)])
                            : 0.0;
    return std::log(0.5 / (bazy + 1));
}

stanmodelu modelpasuje(const modeljezyka &model, const alfabet &a)
{
    bool poza = false;
    for (int i = 0; i < a.ile; ++i)
        poza = poza || a.male[i] >= 0x80 || a.duze[i] >= 0x80;
    bool pozamodelu = false;
    for (std::uint32_t litera : model.litery)
        pozamodelu = pozamodelu || litera >= 0x80;
    // Letters beyond ASCII are code points in one and bytes in the other.
    if (a.ile <= 0 || (poza && pozamodelu && a.utf8 != model.utf8))
        return stanmodelu::OBCY;
    // The alphabet's letters below 256 by a table, the others by a search.
    bool walfabecie[256] = {};
    for (int i = 0; i < a.ile; ++i)
        for (const std::uint32_t litera : {a.male[i], a.duze[i]})
            if (litera < 256)
                walfabecie[litera] = true;
    auto jest = [&](std::uint32_t litera) {
        if (litera < 256)
            return walfabecie[litera];
        for (int i = 0; i < a.ile; ++i)
            if (a.male[i] == litera || a.duze[i] == litera)
                return true;
        return false;
    };
    std::uint64_t razem = 0, wspolne = 0;
    for (std::size_t s = 0; s < model.litery.size(); ++s) {
        razem = dodajliczby(razem, model.wystapienia[s]);
        if (jest(model.litery[s]))
            wspolne = dodajliczby(wspolne, model.wystapienia[s]);
    }
    // Another script's model, or another code page's, shares a few letters
    // at most; a model of the same language, read for an alphabet that
    // leaves a few of its letters out, shares nearly all.
    return wspolne * 2 > razem ? stanmodelu::WCZYTANY : stanmodelu::OBCY;
}

zbiorliter zbiorocen(const modeljezyka &model, const alfabet &a)
{
    // A model and an alphabet of ASCII letters alone read UTF-8 texts, in
    // which a letter with diacritics that the ring leaves unchanged is read
    // as the letter it folds to, as the model's items were folded: those
    // its items had (cezar-zlozenie), others being no letters of it.
    const bool ascii = std::all_of(model.litery.begin(), model.litery.end(), [](std::uint32_t l) { return l < 0x80; }) &&
                       std::all_of(a.male, a.male + std::max(a.ile, 0), [](std::uint32_t l) { return l < 0x80; }) &&
                       std::all_of(a.duze, a.duze + std::max(a.ile, 0), [](std::uint32_t l) { return l < 0x80; });
    const bool utf8 = a.utf8 || model.utf8 || (ascii && !model.litery.empty());
    std::vector<std::uint32_t> inne;
    for (std::uint32_t litera : model.litery) {
        inne.push_back(litera);
        if (utf8 || litera < 0x80)
            inne.push_back(utf8 ? wielkaforma(litera) : static_cast<std::uint32_t>(std::toupper(static_cast<int>(litera))));
    }
    // The letters with diacritics its items had, in both forms.
    if (ascii)
        for (const std::uint32_t mala : model.zlozenia) {
            inne.push_back(mala);
            inne.push_back(wielkaforma(mala));
        }
    return zbierzlitery(a, utf8, inne);
}

literyponizej256 zindeksujlitery(const modeljezyka &model)
{
    literyponizej256 t;
    for (std::size_t s = model.litery.size(); s-- > 0;)
        if (model.litery[s] < 256) {
            t.dwakroc = t.dwakroc || t.symbole[model.litery[s]] != 0;
            t.symbole[model.litery[s]] = static_cast<symbol>(s + 1);
        }
    return t;
}

std::vector<symbol> symboleform(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior)
{
    const std::size_t ileform = zbior.formy.size();
    // The lowercase form that each form is read as.
    std::vector<std::uint32_t> mala(ileform);
    std::vector<std::uint8_t> zalfabetu(ileform, 0);
    for (int j = a.ile - 1; j >= 0; --j) {
        const auto f = static_cast<std::size_t>(numerformy(zbior, a.duze[j]));
        mala[f] = a.male[j];
        zalfabetu[f] = 1;
    }
    for (int j = a.ile - 1; j >= 0; --j) {
        const auto f = static_cast<std::size_t>(numerformy(zbior, a.male[j]));
        mala[f] = a.male[j];
        zalfabetu[f] = 1;
    }
    // The model's letters below 256 by a table, the first of a letter named
    // twice winning as in a search from the start; the others by a search.
    const literyponizej256 ponizej256 = zindeksujlitery(model);
    auto symbolformy = [&](std::uint32_t litera) {
        if (litera < 256)
            return ponizej256.symbole[litera];
        for (std::size_t s = 0; s < model.litery.size(); ++s)
            if (model.litery[s] == litera)
                return static_cast<symbol>(s + 1);
        return symbol{0};
    };
    std::vector<symbol> symbole(ileform, 0);
    for (std::size_t f = 0; f < ileform; ++f) {
        const std::uint32_t forma = zbior.formy[f];
        // Its own lowercase form, looked up only where the alphabet's does
        // not give its symbol: most forms are the alphabet's letters.
        auto wlasna = [&] {
            return zbior.utf8 ? malaforma(forma)
                              : forma < 0x80 ? static_cast<std::uint32_t>(std::tolower(static_cast<int>(forma))) : forma;
        };
        symbole[f] = symbolformy(zalfabetu[f] != 0 ? mala[f] : wlasna());
        // A ring without case (ROT47's) has 'A' and 'a' as letters of their
        // own: the model reads 'A' as its 'a', uppercase.
        if (symbole[f] == 0 && zalfabetu[f] != 0)
            symbole[f] = symbolformy(wlasna());
        // A letter with diacritics as its base letter, to a model of none.
        if (symbole[f] == 0 && zbior.utf8 && literabazowa(forma) != 0)
            symbole[f] = symbolformy(static_cast<std::uint32_t>(std::tolower(static_cast<int>(literabazowa(forma)))));
    }
    return symbole;
}

void zbudujkrotkie(modeljezyka &model)
{
    // The empty context's weight, then by symbol w the one-symbol n-grams',
    // the one-symbol contexts', then by v * symbole + w the two-symbol
    // n-grams': as znajdz gives them, -1 where the table lacks one.
    const auto ile = static_cast<std::size_t>(model.symbole);
    std::vector<float> k(1 + 2 * ile + ile * ile);
    k[0] = znajdz(model.konteksty, spakuj(nullptr, 0));
    for (std::size_t v = 0; v < ile; ++v) {
        const symbol jeden[1] = {static_cast<symbol>(v)};
        k[1 + v] = znajdz(model.ngramy, spakuj(jeden, 1));
        k[1 + ile + v] = znajdz(model.konteksty, spakuj(jeden, 1));
        for (std::size_t w = 0; w < ile; ++w) {
            const symbol dwa[2] = {static_cast<symbol>(v), static_cast<symbol>(w)};
            k[1 + 2 * ile + v * ile + w] = znajdz(model.ngramy, spakuj(dwa, 2));
        }
    }
    model.krotkie = std::move(k);
    model.tablice = true;
}

double logprawdopodobienstwo(const modeljezyka &model, const symbol *s, std::size_t n)
{
    const double bazowe = 1.0 / model.symbole;
    const auto ile = static_cast<std::size_t>(model.symbole);
    // A symbol beyond the model's is looked up in the tables, as it lacks
    // a place in krotkie.
    const bool wzakresie = std::all_of(s, s + n, [&](symbol x) { return x < ile; });
    const float *krotkie = model.krotkie.data();
    double suma = 0;
    for (std::size_t i = 1; i < n; ++i) {
        double p = bazowe;
        const int najdluzszy = static_cast<int>(std::min<std::size_t>(i, static_cast<std::size_t>(model.rzad - 1)));
        for (int k = 0; k <= najdluzszy; ++k) {
            float waga, czesc;
            if (wzakresie && k == 0) {
                waga = krotkie[0];
                czesc = krotkie[1 + s[i]];
            } else if (wzakresie && k == 1) {
                waga = krotkie[1 + ile + s[i - 1]];
                czesc = krotkie[1 + 2 * ile + s[i - 1] * ile + s[i]];
            } else {
                waga = znajdz(model.konteksty, spakuj(s + i - k, k));
                czesc = waga < 0 ? 0.0f : znajdz(model.ngramy, spakuj(s + i - k, k + 1));
            }
            if (waga < 0)
                break;
            p = (czesc > 0 ? czesc : 0.0) + waga * p;
        }
        // The weights are floats: rounded, a sure symbol may come out a hair
        // above 1, and after a context seen countless times an unseen one
        // may underflow to 0.
        suma += std::log(std::clamp(p, std::numeric_limits<double>::min(), 1.0));
    }
    return suma;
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
