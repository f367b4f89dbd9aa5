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

wynikjezyka ocenjezyk(const jezykdolamania &j, const histogramtekstu &h, const std::string &probka,
                      metodaoceny metoda)
{
    const alfabet &a = j.litery;
    wynikjezyka o;
    o.zmodelu = decydujemodel(j, metoda);
    if (o.zmodelu) {
        const zbiorliter zbior = zbiorocen(*j.model, a);
        const tekstmodelu tekst = naformy(probka, zbior);
        o.oceny = ocenklucze(*j.model, a, zbior, tekst);
        o.klucz = najlepszyklucz(o.oceny);
        o.wynik = ocenajezyka(o.oceny[static_cast<std::size_t>(o.klucz)], tekst);
        return o;
    }
    const zbiorliter zbior = zbierzlitery(a);
    o.odleglosci = odleglosciform(a, zbior, formyzhistogramu(h, zbior));
    o.klucz = najblizszyklucz(o.odleglosci);
    // An empty alphabet has no key to score.
    if (a.ile > 0) {
        const modeljezyka zwag = modelzwag(a);
        const zbiorliter zbiorwag = zbiorocen(zwag, a);
        const tekstmodelu tekst = naformy(probka, zbiorwag);
        o.wynik = ocenajezyka(ocenaklucza(zwag, a, zbiorwag, tekst, o.klucz), tekst);
    }
    return o;
}

wyniklamania zlamszyfr(const std::vector<jezykdolamania> &jezyki, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda)
{
    wyniklamania w;
    // Every alphabet is scored whatever the text's bytes: a byte that is no
    // letter of it costs as any non-letter does, so that a few invalid bytes
    // (a cut last character) leave a UTF-8 text to a UTF-8 alphabet.
    for (const jezykdolamania &j : jezyki) {
        w.wyniki.push_back(ocenjezyk(j, h, probka, metoda));
        w.wyniki.back().wynik -= std::log(static_cast<double>(j.czytan > 1 ? j.czytan : 1));
        if (!w.jest || w.wyniki.back().wynik > w.wyniki[w.najlepszy].wynik)
            w.najlepszy = w.wyniki.size() - 1;
        w.jest = true;
    }
    return w;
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
