// Scoring every alphabet tried and choosing among them.
#include "cryptanalysis/lamanie.h"

#include "cryptanalysis/aprioryczne.h"
#include "cryptanalysis/budowamodelu.h"
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/ocena.h"
#include "language/utf8.h"
#include "language/wielkosc.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <vector>

namespace {

std::uint32_t malalitera(const alfabet &a, std::uint32_t forma)
{
    if (forma < 0x80)
        return static_cast<std::uint32_t>(std::tolower(static_cast<int>(forma)));
    return a.utf8 ? malaforma(forma) : forma;
}

} // namespace

bool modelsluzy(const modeljezyka &model, const alfabet &a)
{
    if (modelpasuje(model, a) != stanmodelu::WCZYTANY)
        return false;
    int litery = 0, wspolne = 0;
    std::vector<bool> walfabecie(model.litery.size(), false);
    // The model's letters below 256 by a table, the others by a search (and
    // every letter, should the model name one twice, which both readers
    // refuse, so that each of its places is marked).
    const literyponizej256 ponizej256 = zindeksujlitery(model);
    auto oznacz = [&](std::uint32_t litera) {
        if (litera < 256 && !ponizej256.dwakroc) {
            const symbol s = ponizej256.symbole[litera];
            if (s != 0)
                walfabecie[s - 1u] = true;
            return s != 0;
        }
        bool jest = false;
        for (std::size_t s = 0; s < model.litery.size(); ++s)
            if (model.litery[s] == litera) {
                walfabecie[s] = true;
                jest = true;
            }
        return jest;
    };
    for (int i = 0; i < a.ile; ++i) {
        const std::uint32_t forma = a.male[i];
        if (forma < 0x80 && std::isalpha(static_cast<int>(forma)) == 0)
            continue;
        ++litery;
        const std::uint32_t mala = malalitera(a, forma), zwielkiej = malalitera(a, a.duze[i]);
        const bool jestmala = oznacz(mala);
        const bool jestzwielkiej = oznacz(zwielkiej);
        wspolne += jestmala || jestzwielkiej ? 1 : 0;
    }
    std::uint64_t razem = 0, poza = 0;
    for (std::size_t s = 0; s < model.litery.size(); ++s) {
        razem += model.wystapienia[s];
        poza += walfabecie[s] ? 0 : model.wystapienia[s];
    }
    // A model whose letters outside the ring are frequent would read them,
    // left unchanged by the ring, as letters, and so prefer this alphabet
    // to the language's own narrower one (rot47 with the Czech model of
    // accented letters over the Czech 26 letters). An alphabet with letters
    // beyond ASCII names its script, and its language's model then serves it
    // with the marks it leaves out (Greek's 24 letters).
    bool pozaascii = false;
    for (int i = 0; i < a.ile; ++i)
        pozaascii = pozaascii || a.male[i] >= 0x80 || a.duze[i] >= 0x80;
    return wspolne * 2 >= litery && (pozaascii || poza <= razem / 100);
}

std::array<std::vector<double>, 2> aprioryczne(const std::vector<jezykdolamania> &jezyki)
{
    std::vector<std::string> nazwy;
    for (const jezykdolamania &j : jezyki)
        nazwy.push_back(j.alfabetnazwa);
    // An alphabet read by several languages' models (ROT47, one of no
    // language) is each of them as often as its language, over their count.
    std::map<std::string, int> czytajacych;
    for (const jezykdolamania &j : jezyki)
        ++czytajacych[j.alfabetnazwa];
    // What both samples share, reckoned once: each alphabet's kind, its
    // language's weight and its readers.
    std::vector<rodzajalfabetu> rodzaje;
    std::vector<double> jezykow;
    std::vector<int> czytajacychalfabet;
    for (const jezykdolamania &j : jezyki) {
        rodzaje.push_back(rodzajpoznazwie(j.alfabetnazwa, nazwy));
        jezykow.push_back(wagajezyka(j.jezyk));
        czytajacychalfabet.push_back(czytajacych[j.alfabetnazwa]);
    }
    std::array<std::vector<double>, 2> wynik;
    for (const bool utf8 : {false, true}) {
        std::vector<double> &wagi = wynik[utf8 ? 1 : 0];
        double razem = 0;
        for (std::size_t i = 0; i < jezyki.size(); ++i) {
            wagi.push_back(wagarodzaju(rodzaje[i], utf8) * jezykow[i] / czytajacychalfabet[i]);
            razem += wagi.back();
        }
        for (double &w : wagi)
            w = std::log(w / razem);
    }
    return wynik;
}

bool decydujemodel(const jezykdolamania &j, metodaoceny metoda)
{
    return metoda != metodaoceny::PUNKTY && j.model != nullptr && j.litery.ile > 0;
}

namespace {

bool zwielkimi(const alfabet &a)
{
    for (int i = 0; i < a.ile; ++i)
        if (a.male[i] != a.duze[i])
            return true;
    return false;
}

} // namespace

bool maliteryktoregos(const przygotowanie &prz, const std::string &tekst)
{
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    for (const zbiorliter &zbior : prz.litery) {
        bool jest = false;
        przejdzjednostki(zbior, p, tekst.size(), true,
                         [&](int numer, std::size_t, std::size_t) { jest = jest || numer >= 0; });
        if (jest)
            return true;
    }
    return false;
}

przygotowanie przygotujlamanie(const std::vector<jezykdolamania> &jezyki, metodaoceny metoda, bool zparami)
{
    przygotowanie p;
    bool jakiezwielkimi = false;
    for (const jezykdolamania &j : jezyki)
        jakiezwielkimi = jakiezwielkimi || zwielkimi(j.litery);
    for (const jezykdolamania &j : jezyki)
        if (!jakiezwielkimi || zwielkimi(j.litery))
            p.litery.push_back(zbierzlitery(j.litery));
    p.zwag.resize(jezyki.size());
    p.oceny.resize(jezyki.size());
    p.aprior = aprioryczne(jezyki);
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        const jezykdolamania &j = jezyki[i];
        // An empty alphabet has no key to score.
        if (j.litery.ile == 0)
            continue;
        if (decydujemodel(j, metoda)) {
            p.oceny[i] = przygotujoceny(*j.model, j.litery);
            // A model's own pairs outlive the preparation, as the model
            // itself does: held without an owner.
            if (zparami && p.pary.count(j.model) == 0)
                p.pary.emplace(j.model, j.model->pary.empty()
                                            ? std::make_shared<const std::vector<double>>(zbudujpary(*j.model))
                                            : std::shared_ptr<const std::vector<double>>(
                                                  std::shared_ptr<const std::vector<double>>(), &j.model->pary));
            continue;
        }
        p.zwag[i] = modelzwag(j.litery);
        p.oceny[i] = przygotujoceny(p.zwag[i], j.litery);
    }
    return p;
}

double aprioryklucza(const jezykdolamania &j, double aprior)
{
    return aprior - std::log(static_cast<double>(j.litery.ile > 1 ? j.litery.ile : 1));
}

namespace {

// The key of the most likely reading: its likelihood and its key's prior.
std::int32_t kluczzpremia(const jezykdolamania &j, const std::vector<double> &oceny)
{
    std::vector<double> zpremia = oceny;
    const bool rot47 = jestrot47(j.alfabetnazwa, j.litery.ile);
    for (std::size_t k = 0; k < zpremia.size(); ++k)
        zpremia[k] += premiaklucza(rot47, static_cast<int>(k));
    return najlepszyklucz(zpremia);
}

double wynikklucza(const jezykdolamania &j, const wynikjezyka &o)
{
    return o.oceny[static_cast<std::size_t>(o.klucz)] + premiaklucza(j.alfabetnazwa, j.litery.ile, o.klucz);
}

// The key of one alphabet, every key scored: by its model on the sample
// when it has one (and the letter frequencies were not asked for), else by
// the menu's rule on the counts of the whole input. Either way its score is
// the sample's log-probability, with a model of single letters from the
// weights where it has no model.
wynikjezyka ocenprzygotowany(const jezykdolamania &j, const ocenyalfabetu &oceny, const modeljezyka &zwag,
                             const histogramtekstu &h, const tekstmodelu &tekst, metodaoceny metoda)
{
    const alfabet &a = j.litery;
    wynikjezyka o;
    o.zmodelu = decydujemodel(j, metoda);
    if (o.zmodelu) {
        o.oceny = ocenklucze(*j.model, oceny, tekst);
        o.klucz = kluczzpremia(j, o.oceny);
        o.wynik = wynikklucza(j, o);
        return o;
    }
    const zbiorliter zbior = zbierzlitery(a);
    o.odleglosci = odleglosciform(a, zbior, formyzhistogramu(h, zbior));
    o.klucz = najblizszyklucz(o.odleglosci);
    if (a.ile > 0)
        o.wynik = ocenaklucza(zwag, oceny, tekst, o.klucz);
    return o;
}

// The best score among the alphabets that read a letter of the text, when
// one does: one that reads none leaves every text as it is.
void wybierznajlepszy(wyniklamania &w)
{
    auto czyta = [&](std::size_t i) { return !w.wyniki[i].zmodelu || w.wyniki[i].litery > 0; };
    for (std::size_t i = 0; i < w.wyniki.size(); ++i)
        if (!w.jest || (czyta(i) && !czyta(w.najlepszy)) ||
            (czyta(i) == czyta(w.najlepszy) && w.wyniki[i].wynik > w.wyniki[w.najlepszy].wynik)) {
            w.najlepszy = i;
            w.jest = true;
        }
}

} // namespace

namespace {

// The search's first step: each alphabet's text as its tables read it, its
// share of a reading, and, for an alphabet to be ranked by pairs first,
// every key's score by pairs with its characters and its prior.
struct wstepnelamanie {
    std::vector<tekstmodelu> teksty;
    std::vector<double> poprawka;             // what an alphabet's score adds to its key's
    std::vector<std::vector<double>> wstepne; // empty: every key scored by the model
    std::vector<double> najlepsze;            // the best of each alphabet's wstepne
    double najlepsza = -HUGE_VAL;             // the best of all, with its alphabet's share
};

wstepnelamanie ocenwstepnie(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz,
                            const std::string &probka, const std::vector<double> &aprior, metodaoceny metoda,
                            bool wybrane)
{
    const std::size_t ile = jezyki.size();
    wstepnelamanie w;
    w.teksty.resize(ile);
    w.poprawka.assign(ile, 0.0);
    w.wstepne.resize(ile);
    w.najlepsze.assign(ile, -HUGE_VAL);
    for (std::size_t i = 0; i < ile; ++i) {
        // An empty alphabet reads no text.
        if (jezyki[i].litery.ile == 0)
            continue;
        w.teksty[i] = naformy(probka, prz.oceny[i].zbior);
        w.poprawka[i] = aprioryklucza(jezyki[i], aprior[i]);
        const auto pary = prz.pary.find(jezyki[i].model);
        if (!wybrane || !decydujemodel(jezyki[i], metoda) || pary == prz.pary.end())
            continue;
        // By pairs, with the characters: their whole score where no key
        // changes them, else the units that are no forms each alone.
        const modeljezyka &model = *jezyki[i].model;
        const ocenyalfabetu &o = prz.oceny[i];
        std::vector<double> &wstepne = w.wstepne[i];
        wstepne = ocenywstepne(o, *pary->second, model.symbole, w.teksty[i]);
        const double stale = o.znakistale ? ocenaznakow(model, o, w.teksty[i], 0) : ocenastalychznakow(model, w.teksty[i]);
        const bool rot47 = jestrot47(jezyki[i].alfabetnazwa, jezyki[i].litery.ile);
        for (std::size_t k = 0; k < wstepne.size(); ++k)
            wstepne[k] += stale + premiaklucza(rot47, static_cast<int>(k));
        w.najlepsze[i] = *std::max_element(wstepne.begin(), wstepne.end());
        w.najlepsza = std::max(w.najlepsza, w.najlepsze[i] + w.poprawka[i]);
    }
    return w;
}

// Whether the model of the alphabet ranked by pairs is to score its keys
// near its best: the alphabet's best is near the best of all.
bool blisko(const wstepnelamanie &w, std::size_t i)
{
    return w.najlepsze[i] + w.poprawka[i] >= w.najlepsza - WYBORJEZYKOW;
}

// The models whose tables the search's scores will read, each once.
std::vector<const modeljezyka *> modeledooceny(const std::vector<jezykdolamania> &jezyki,
                                               const wstepnelamanie &w, metodaoceny metoda)
{
    std::vector<const modeljezyka *> modele;
    for (std::size_t i = 0; i < jezyki.size(); ++i)
        if (jezyki[i].litery.ile > 0 && decydujemodel(jezyki[i], metoda) && (w.wstepne[i].empty() || blisko(w, i)) &&
            std::find(modele.begin(), modele.end(), jezyki[i].model) == modele.end())
            modele.push_back(jezyki[i].model);
    return modele;
}

// The model's scores of the alphabet's keys within WYBORKLUCZY of its best
// by pairs, when it is near the best of all; NAN for the others.
wynikjezyka ocenwybrane(const jezykdolamania &j, const ocenyalfabetu &oceny, const wstepnelamanie &w, std::size_t i,
                        pamiecocen &pamiec)
{
    const std::vector<double> &wstepne = w.wstepne[i];
    const bool wybrac = blisko(w, i);
    std::vector<bool> ktore(wstepne.size());
    for (std::size_t k = 0; k < ktore.size(); ++k)
        ktore[k] = wybrac && wstepne[k] >= w.najlepsze[i] - WYBORKLUCZY;
    wynikjezyka o;
    o.zmodelu = true;
    o.oceny = ocenwybraneklucze(*j.model, oceny, w.teksty[i], ktore, pamiec);
    return o;
}

// The keys the model left unscored keep their scores by pairs, never within
// WYBORKLUCZY of the best the model gave; then each alphabet's best key.
void dopelnijwybrane(const std::vector<jezykdolamania> &jezyki, const wstepnelamanie &w, double najlepszazmodelu,
                     std::vector<wynikjezyka> &wyniki)
{
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        if (w.wstepne[i].empty())
            continue;
        wynikjezyka &o = wyniki[i];
        // The pre-scores hold the keys' priors, which the likelihoods do not.
        const bool rot47 = jestrot47(jezyki[i].alfabetnazwa, jezyki[i].litery.ile);
        for (std::size_t k = 0; k < o.oceny.size(); ++k)
            if (std::isnan(o.oceny[k]))
                o.oceny[k] = std::min(w.wstepne[i][k], najlepszazmodelu - WYBORKLUCZY - w.poprawka[i]) -
                             premiaklucza(rot47, static_cast<int>(k));
        o.klucz = kluczzpremia(jezyki[i], o.oceny);
        o.wynik = wynikklucza(jezyki[i], o) + w.poprawka[i];
    }
}

// Each alphabet's text as noise, its letters, and what its digits add.
void ocenszum(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const wstepnelamanie &w,
              metodaoceny metoda, std::vector<wynikjezyka> &wyniki)
{
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        if (jezyki[i].litery.ile == 0)
            continue;
        const modeljezyka &model = decydujemodel(jezyki[i], metoda) ? *jezyki[i].model : prz.zwag[i];
        wyniki[i].szum = ocenaszumu(model, prz.oceny[i], w.teksty[i]);
        wyniki[i].litery = ileliter(w.teksty[i]);
        if (wyniki[i].zmodelu)
            wyniki[i].cyfry = ocenycyfr(model, prz.oceny[i], w.teksty[i]);
    }
}

} // namespace

wyniklamania zlamszyfr(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane, const doczytywanie &doczytaj)
{
    // Every alphabet is scored whatever the text's bytes: a byte that is no
    // letter of it costs as any non-letter does, so that a few invalid bytes
    // (a cut last character) leave a UTF-8 text to a UTF-8 alphabet.
    wyniklamania w;
    w.aprior = prz.aprior[jakutf8(reinterpret_cast<const unsigned char *>(probka.data()), probka.size()) ? 1 : 0];
    const wstepnelamanie wst = ocenwstepnie(jezyki, prz, probka, w.aprior, metoda, wybrane);
    // The models to score with are read first, and only they.
    const std::vector<const modeljezyka *> modele = modeledooceny(jezyki, wst, metoda);
    if (doczytaj && !modele.empty())
        doczytaj(modele);
    pamiecocen pamiec;
    double najlepszazmodelu = -HUGE_VAL;
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        const jezykdolamania &j = jezyki[i];
        if (wst.wstepne[i].empty()) {
            w.wyniki.push_back(ocenprzygotowany(j, prz.oceny[i], prz.zwag[i], h, wst.teksty[i], metoda));
            w.wyniki.back().wynik += wst.poprawka[i];
            najlepszazmodelu = std::max(najlepszazmodelu, w.wyniki.back().wynik);
            continue;
        }
        w.wyniki.push_back(ocenwybrane(j, prz.oceny[i], wst, i, pamiec));
        const std::vector<double> &oceny = w.wyniki.back().oceny;
        const bool rot47 = jestrot47(j.alfabetnazwa, j.litery.ile);
        for (std::size_t k = 0; k < oceny.size(); ++k)
            if (!std::isnan(oceny[k]))
                najlepszazmodelu =
                    std::max(najlepszazmodelu, oceny[k] + wst.poprawka[i] + premiaklucza(rot47, static_cast<int>(k)));
    }
    dopelnijwybrane(jezyki, wst, najlepszazmodelu, w.wyniki);
    ocenszum(jezyki, prz, wst, metoda, w.wyniki);
    wybierznajlepszy(w);
    return w;
}
