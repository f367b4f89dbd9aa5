// Scoring every alphabet tried and choosing among them.
#include "cryptanalysis/lamanie.h"

#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/ocena.h"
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

bool decydujemodel(const jezykdolamania &j, metodaoceny metoda)
{
    return metoda != metodaoceny::PUNKTY && j.model != nullptr && j.litery.ile > 0;
}

przygotowanie przygotujlamanie(const std::vector<jezykdolamania> &jezyki, metodaoceny metoda, bool zparami)
{
    przygotowanie p;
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

namespace {

double udzial(const jezykdolamania &j)
{
    return std::log(static_cast<double>(j.czytan > 1 ? j.czytan : 1));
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
        o.klucz = najlepszyklucz(o.oceny);
        o.wynik = ocenajezyka(o.oceny[static_cast<std::size_t>(o.klucz)], tekst);
        return o;
    }
    const zbiorliter zbior = zbierzlitery(a);
    o.odleglosci = odleglosciform(a, zbior, formyzhistogramu(h, zbior));
    o.klucz = najblizszyklucz(o.odleglosci);
    if (a.ile > 0)
        o.wynik = ocenajezyka(ocenaklucza(zwag, oceny, tekst, o.klucz), tekst);
    return o;
}

void wybierznajlepszy(wyniklamania &w)
{
    for (std::size_t i = 0; i < w.wyniki.size(); ++i)
        if (!w.jest || w.wyniki[i].wynik > w.wyniki[w.najlepszy].wynik) {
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
    // What an alphabet's score adds to its key's (ocenajezyka's bytes that
    // are no letters, and its share of a reading).
    std::vector<double> poprawka(ile, 0.0);
    std::vector<std::vector<double>> wstepne(ile);
    double najlepsza = -HUGE_VAL;
    for (std::size_t i = 0; i < ile; ++i) {
        // An empty alphabet reads no text.
        if (jezyki[i].litery.ile == 0)
            continue;
        teksty[i] = naformy(probka, prz.oceny[i].zbior);
        poprawka[i] = ocenajezyka(0.0, teksty[i]) - udzial(jezyki[i]);
        const auto pary = prz.pary.find(jezyki[i].model);
        if (!wybrane || !decydujemodel(jezyki[i], metoda) || pary == prz.pary.end())
            continue;
        wstepne[i] = ocenywstepne(prz.oceny[i], pary->second, jezyki[i].model->symbole, teksty[i]);
        najlepsza = std::max(najlepsza, *std::max_element(wstepne[i].begin(), wstepne[i].end()) + poprawka[i]);
    }
    wyniklamania w;
    pamiecocen pamiec;
    double najlepszazmodelu = -HUGE_VAL;
    for (std::size_t i = 0; i < ile; ++i) {
        const jezykdolamania &j = jezyki[i];
        if (wstepne[i].empty()) {
            w.wyniki.push_back(ocenprzygotowany(j, prz.oceny[i], prz.zwag[i], h, teksty[i], metoda));
            w.wyniki.back().wynik -= udzial(j);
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
        for (const double ocena : o.oceny)
            if (!std::isnan(ocena))
                najlepszazmodelu = std::max(najlepszazmodelu, ocena + poprawka[i]);
        w.wyniki.push_back(o);
    }
    for (std::size_t i = 0; i < ile; ++i) {
        if (wstepne[i].empty())
            continue;
        wynikjezyka &o = w.wyniki[i];
        for (std::size_t k = 0; k < o.oceny.size(); ++k)
            if (std::isnan(o.oceny[k]))
                o.oceny[k] = std::min(wstepne[i][k], najlepszazmodelu - WYBORKLUCZY - poprawka[i]);
        o.klucz = najlepszyklucz(o.oceny);
        o.wynik = ocenajezyka(o.oceny[static_cast<std::size_t>(o.klucz)], teksty[i]) - udzial(jezyki[i]);
    }
    wybierznajlepszy(w);
    return w;
}

wyniklamania zlamszyfr(const std::vector<jezykdolamania> &jezyki, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda)
{
    return zlamszyfr(jezyki, przygotujlamanie(jezyki, metoda, false), h, probka, metoda, false);
}

std::vector<kandydat> uszeregujkandydatow(const wyniklamania &w)
{
    std::vector<kandydat> lista;
    // The menu's order of keys, kept by the stable sort below.
    std::vector<std::size_t> porzadek;
    for (std::size_t j = 0; j < w.wyniki.size(); ++j) {
        const wynikjezyka &o = w.wyniki[j];
        if (o.zmodelu) {
            const std::vector<double> pewnosc = pewnosci(o.oceny);
            const double najlepsza = o.oceny[static_cast<std::size_t>(o.klucz)];
            for (std::size_t k = 0; k < o.oceny.size(); ++k)
                lista.push_back({j, static_cast<std::int32_t>(k), o.wynik + (o.oceny[k] - najlepsza), true,
                                 pewnosc[k]});
            continue;
        }
        std::vector<std::int32_t> klucze(o.odleglosci.size());
        for (std::size_t k = 0; k < klucze.size(); ++k)
            klucze[k] = static_cast<std::int32_t>(k);
        std::stable_sort(klucze.begin(), klucze.end(), [&o](std::int32_t a, std::int32_t b) {
            return o.odleglosci[static_cast<std::size_t>(a)] < o.odleglosci[static_cast<std::size_t>(b)];
        });
        // The key chosen leads even where the menu's rule fell back to 0.
        const auto wybrany = std::find(klucze.begin(), klucze.end(), o.klucz);
        if (wybrany != klucze.end())
            std::rotate(klucze.begin(), wybrany, wybrany + 1);
        for (const std::int32_t k : klucze)
            lista.push_back({j, k, o.wynik, false, 0});
    }
    std::stable_sort(lista.begin(), lista.end(), [](const kandydat &a, const kandydat &b) {
        if (a.wynik != b.wynik)
            return a.wynik > b.wynik;
        if (a.jezyk != b.jezyk)
            return a.jezyk < b.jezyk;
        return a.mapewnosc && a.klucz < b.klucz;
    });
    return lista;
}
