// Scoring every alphabet tried and choosing among them.
#include "cryptanalysis/lamanie.h"

#include "cryptanalysis/aprioryczne.h"
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/ocena.h"
#include "language/utf8.h"
#include "language/wielkosc.h"

#include <algorithm>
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
    for (int i = 0; i < a.ile; ++i) {
        const std::uint32_t forma = a.male[i];
        if (forma < 0x80 && std::isalpha(static_cast<int>(forma)) == 0)
            continue;
        ++litery;
        bool jest = false;
        for (std::size_t s = 0; s < model.litery.size(); ++s)
            if (model.litery[s] == malalitera(a, forma) || model.litery[s] == malalitera(a, a.duze[i])) {
                walfabecie[s] = true;
                jest = true;
            }
        wspolne += jest ? 1 : 0;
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

std::vector<double> aprioryczne(const std::vector<jezykdolamania> &jezyki, const std::string &probka)
{
    const bool utf8 = jakutf8(reinterpret_cast<const unsigned char *>(probka.data()), probka.size());
    std::vector<std::string> nazwy;
    for (const jezykdolamania &j : jezyki)
        nazwy.push_back(j.alfabetnazwa);
    // An alphabet read by several languages' models (ROT47, one of no
    // language) is each of them as often as its language, over their count.
    std::map<std::string, int> czytajacych;
    for (const jezykdolamania &j : jezyki)
        ++czytajacych[j.alfabetnazwa];
    std::vector<double> wagi;
    double razem = 0;
    for (const jezykdolamania &j : jezyki) {
        const double w = wagarodzaju(rodzajpoznazwie(j.alfabetnazwa, nazwy), utf8) * wagajezyka(j.jezyk) /
                         czytajacych[j.alfabetnazwa];
        wagi.push_back(w);
        razem += w;
    }
    for (double &w : wagi)
        w = std::log(w / razem);
    return wagi;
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
    for (std::size_t i = 0; i < jezyki.size(); ++i) {
        const jezykdolamania &j = jezyki[i];
        // An empty alphabet has no key to score.
        if (j.litery.ile == 0)
            continue;
        if (decydujemodel(j, metoda)) {
            p.oceny[i] = przygotujoceny(*j.model, j.litery);
            if (zparami && p.pary.count(j.model) == 0)
                p.pary.emplace(j.model, j.model->pary.empty() ? zbudujpary(*j.model) : j.model->pary);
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

// ocenjezyk on the prepared tables, every key scored.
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

wynikjezyka ocenjezyk(const jezykdolamania &j, const histogramtekstu &h, const std::string &probka,
                      metodaoceny metoda)
{
    const przygotowanie p = przygotujlamanie({j}, metoda, false);
    return ocenprzygotowany(j, p.oceny[0], p.zwag[0], h, naformy(probka, p.oceny[0].zbior), metoda);
}

wyniklamania zlamszyfr(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane)
{
    // Every alphabet is scored whatever the text's bytes: a byte that is no
    // letter of it costs as any non-letter does, so that a few invalid bytes
    // (a cut last character) leave a UTF-8 text to a UTF-8 alphabet.
    const std::size_t ile = jezyki.size();
    std::vector<tekstmodelu> teksty(ile);
    wyniklamania w;
    w.aprior = aprioryczne(jezyki, probka);
    // What an alphabet's score adds to its key's: its share of a reading.
    std::vector<double> poprawka(ile, 0.0);
    std::vector<std::vector<double>> wstepne(ile);
    double najlepsza = -HUGE_VAL;
    for (std::size_t i = 0; i < ile; ++i) {
        // An empty alphabet reads no text.
        if (jezyki[i].litery.ile == 0)
            continue;
        teksty[i] = naformy(probka, prz.oceny[i].zbior);
        poprawka[i] = aprioryklucza(jezyki[i], w.aprior[i]);
        const auto pary = prz.pary.find(jezyki[i].model);
        if (!wybrane || !decydujemodel(jezyki[i], metoda) || pary == prz.pary.end())
            continue;
        // By pairs, with the characters: their whole score where no key
        // changes them, else the units that are no forms each alone.
        const modeljezyka &model = *jezyki[i].model;
        const ocenyalfabetu &o = prz.oceny[i];
        wstepne[i] = ocenywstepne(o, pary->second, model.symbole, teksty[i]);
        const double stale = o.znakistale ? ocenaznakow(model, o, teksty[i], 0) : ocenastalychznakow(model, teksty[i]);
        const bool rot47 = jestrot47(jezyki[i].alfabetnazwa, jezyki[i].litery.ile);
        for (std::size_t k = 0; k < wstepne[i].size(); ++k)
            wstepne[i][k] += stale + premiaklucza(rot47, static_cast<int>(k));
        najlepsza = std::max(najlepsza, *std::max_element(wstepne[i].begin(), wstepne[i].end()) + poprawka[i]);
    }
    pamiecocen pamiec;
    double najlepszazmodelu = -HUGE_VAL;
    for (std::size_t i = 0; i < ile; ++i) {
        const jezykdolamania &j = jezyki[i];
        if (wstepne[i].empty()) {
            w.wyniki.push_back(ocenprzygotowany(j, prz.oceny[i], prz.zwag[i], h, teksty[i], metoda));
            w.wyniki.back().wynik += poprawka[i];
            najlepszazmodelu = std::max(najlepszazmodelu, w.wyniki.back().wynik);
            continue;
        }
        // The alphabet at all, then its keys near its best.
        const double jegonajlepsza = *std::max_element(wstepne[i].begin(), wstepne[i].end());
        const bool blisko = jegonajlepsza + poprawka[i] >= najlepsza - WYBORJEZYKOW;
        std::vector<bool> wybrac(wstepne[i].size());
        for (std::size_t k = 0; k < wybrac.size(); ++k)
            wybrac[k] = blisko && wstepne[i][k] >= jegonajlepsza - WYBORKLUCZY;
        wynikjezyka o;
        o.zmodelu = true;
        o.oceny = ocenwybraneklucze(*j.model, prz.oceny[i], teksty[i], wybrac, pamiec);
        const bool rot47 = jestrot47(j.alfabetnazwa, j.litery.ile);
        for (std::size_t k = 0; k < o.oceny.size(); ++k)
            if (!std::isnan(o.oceny[k]))
                najlepszazmodelu =
                    std::max(najlepszazmodelu, o.oceny[k] + poprawka[i] + premiaklucza(rot47, static_cast<int>(k)));
        w.wyniki.push_back(o);
    }
    for (std::size_t i = 0; i < ile; ++i) {
        if (wstepne[i].empty())
            continue;
        wynikjezyka &o = w.wyniki[i];
        // The pre-scores hold the keys' priors, which the likelihoods do not.
        const bool rot47 = jestrot47(jezyki[i].alfabetnazwa, jezyki[i].litery.ile);
        for (std::size_t k = 0; k < o.oceny.size(); ++k)
            if (std::isnan(o.oceny[k]))
                o.oceny[k] = std::min(wstepne[i][k], najlepszazmodelu - WYBORKLUCZY - poprawka[i]) -
                             premiaklucza(rot47, static_cast<int>(k));
        o.klucz = kluczzpremia(jezyki[i], o.oceny);
        o.wynik = wynikklucza(jezyki[i], o) + poprawka[i];
    }
    for (std::size_t i = 0; i < ile; ++i) {
        if (jezyki[i].litery.ile == 0)
            continue;
        const modeljezyka &model = decydujemodel(jezyki[i], metoda) ? *jezyki[i].model : prz.zwag[i];
        w.wyniki[i].szum = ocenaszumu(model, prz.oceny[i], teksty[i]);
        w.wyniki[i].litery = ileliter(teksty[i]);
        if (w.wyniki[i].zmodelu)
            w.wyniki[i].cyfry = ocenycyfr(model, prz.oceny[i], teksty[i]);
    }
    wybierznajlepszy(w);
    return w;
}

wyniklamania zlamszyfr(const std::vector<jezykdolamania> &jezyki, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda)
{
    return zlamszyfr(jezyki, przygotujlamanie(jezyki, metoda, false), h, probka, metoda, false);
}
