// Finding and loading a language's n-gram model for the key search, with a
// warning for a file that is there but refused.
#include "console/modeljezyka.h"

#include "console/sciezka.h"
#include "console/tlumaczenie.h"
#include "console/widoczne.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The reason a model was refused, as text for ostrzez; WCZYTANY and BRAK are no refusals and give
// an empty string.
std::string przyczyna(const wczytaniemodelu &w)
{
    switch (w.stan) {
    case stanmodelu::NIECZYTELNY:
        return std::strerror(w.blad);
    case stanmodelu::NIEZWYKLY:
        return _("nie jest zwyklym plikiem (to potok, gniazdo albo urzadzenie)");
    case stanmodelu::ZADUZY:
        // The shift turns bytes into whole MiB (1048576 >> 20 is 1), and the cast matches the %d
        // of the format.
        return sformatuj(_("model wiekszy niz %d MiB"), static_cast<int>(MAKSMODELU >> 20));
    case stanmodelu::NIEMODEL:
        return _("to nie jest model n-gramow");
    case stanmodelu::OBCY:
        return _("model innego jezyka (wiekszosc jego liter jest spoza alfabetu)");
    case stanmodelu::WCZYTANY:
    case stanmodelu::BRAK:
        break;
    }
    return "";
}

// Remembers each outcome by path, failures and BRAK included, so a file that appears later in the
// run goes unnoticed. The reference stays good through later insertions, since std::map does not
// move its entries.
const std::pair<wczytaniemodelu, modeljezyka> &wczytaj(const std::string &sciezka, modelewczytane &modele)
{
    auto znany = modele.pliki.find(sciezka);
    if (znany == modele.pliki.end()) {
        modeljezyka model;
        // Loaded in a statement of its own, so that the model is filled before it is moved into
        // the map.
        const wczytaniemodelu w = wczytajmodel(sciezka, model);
        znany = modele.pliki.emplace(sciezka, std::make_pair(w, std::move(model))).first;
    }
    return znany->second;
}

void ostrzez(const std::string &sciezka, const wczytaniemodelu &w)
{
    // TRANSLATORS: %s is why the model file cannot be used.
    const std::string opis = sformatuj(_("%s; decyduja czestosci liter"), przyczyna(w).c_str());
    std::fprintf(stderr, "cezar: %s: %s\n", widocznanazwa(sciezka).c_str(), opis.c_str());
}

} // namespace

// The first path where a file stands decides: BRAK passes on to the next path, but a refused file
// ends the search with a warning and nullptr, even if a later path holds a good model. The pointer
// leads into modele, which must outlive it.
const modeljezyka *modeldla(const znalezionyjezyk &z, const alfabet &a, modelewczytane &modele)
{
    for (const std::string &sciezka : sciezkimodelu(z.katalog, z.nazwa)) {
        const auto &znany = wczytaj(sciezka, modele);
        const wczytaniemodelu &w = znany.first;
        if (w.stan == stanmodelu::BRAK)
            continue;
        if (w.stan != stanmodelu::WCZYTANY) {
            ostrzez(sciezka, w);
            return nullptr;
        }
        // Checked anew for each alphabet and kept out of the map: a misfit with one alphabet must
        // not mark the model as refused for the others.
        wczytaniemodelu pasuje;
        pasuje.stan = modelpasuje(znany.second, a);
        if (pasuje.stan != stanmodelu::WCZYTANY) {
            ostrzez(sciezka, pasuje);
            return nullptr;
        }
        return &znany.second;
    }
    return nullptr;
}

void zglosniedoczytane(modelewczytane &modele)
{
    for (const auto &m : modele.pliki) {
        // The order matters: insert runs only for a model with unread tables, so one that loses
        // them later can still be reported.
        if (!m.second.second.niedoczytany || !modele.zgloszone.insert(m.first).second)
            continue;
        // TRANSLATORS: the model's file was replaced or could not be read
        // again during the run.
        std::fprintf(stderr, "cezar: %s: %s\n", widocznanazwa(m.first).c_str(),
                     _("tablic modelu nie dalo sie doczytac (plik zmienil sie albo nie da sie go przeczytac, a "
                       "jego tekstu tez nie): model nie rozroznial kluczy"));
    }
}

// True for a refused file too; only BRAK counts as having none. What it loads stays in modele for
// modeldla.
bool mawlasnymodel(const znalezionyjezyk &z, modelewczytane &modele)
{
    for (const std::string &sciezka : sciezkimodelu(z.katalog, z.nazwa))
        if (wczytaj(sciezka, modele).first.stan != stanmodelu::BRAK)
            return true;
    return false;
}

std::vector<std::pair<std::string, const modeljezyka *>> wszystkiemodele(const std::vector<znalezionyjezyk> &spis,
                                                                          modelewczytane &modele)
{
    std::vector<std::pair<std::string, const modeljezyka *>> wszystkie;
    std::vector<std::string> sciezki;
    for (const znalezionyjezyk &z : spis)
        for (const std::string &nazwa : nazwymodelu(z.nazwa)) {
            const std::string sciezka = sciezkamodelu(z.katalog, nazwa);
            const auto &m = wczytaj(sciezka, modele);
            if (m.first.stan != stanmodelu::WCZYTANY)
                continue;
            // Compared by path, not by name: the same name in two folders gives two entries.
            if (std::find(sciezki.begin(), sciezki.end(), sciezka) != sciezki.end())
                continue;
            sciezki.push_back(sciezka);
            wszystkie.emplace_back(nazwa, &m.second);
        }
    return wszystkie;
}
