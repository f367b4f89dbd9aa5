// Finding and loading a language's n-gram model for the key search, with a
// warning for a file that is there but refused.
#include "console/languages/modelezplikow.h"

#include "console/languages/sciezka.h"
#include "console/io/komunikat.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// The text is empty for a model that was read and for one that is not there, since neither has a
// refusal to explain.
std::string przyczyna(const wczytaniemodelu &w)
{
    switch (w.stan) {
    case stanmodelu::NIECZYTELNY:
        return std::strerror(w.blad);
    case stanmodelu::NIEZWYKLY:
        return _("nie jest zwyklym plikiem (to potok, gniazdo albo urzadzenie)");
    case stanmodelu::ZADUZY:
        // The shift turns bytes into whole MiB: a limit of 67108864 bytes would be shown as 64.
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

// A compact file's first part alone: its tables only when a search is to
// score with them.
const modelwczytany &wczytajpoczatek(const std::string &sciezka, modelewczytane &modele)
{
    // The outcome is kept whatever it was, so a file that is missing or refused is not tried again
    // on a later request for the same path.
    auto znany = modele.pliki.find(sciezka);
    if (znany == modele.pliki.end()) {
        modelwczytany m;
        m.stan = wczytajpoczatekmodelu(sciezka, m.model, m.reszta);
        znany = modele.pliki.emplace(sciezka, std::move(m)).first;
    }
    // A std::map does not move its elements when others are added, so this reference, and the
    // model pointers taken from it, hold until the entry is erased or the map is destroyed.
    return znany->second;
}

void ostrzezomodelu(const std::string &sciezka, const wczytaniemodelu &w)
{
    // TRANSLATORS: %s is why the model file cannot be used.
    const std::string opis = sformatuj(_("%s; decyduja czestosci liter"), przyczyna(w).c_str());
    zglos(widocznanazwa(sciezka) + ": " + opis);
}

} // namespace

// Both functions returned keep references to `modele`, and the first one to `alfabety` too, so
// these must outlive the result; `spis` is moved in and owned by it.
zrodlomodeli modelezplikow(const std::vector<znalezionyjezyk> &alfabety, spisdomodeli spis, modelewczytane &modele)
{
    zrodlomodeli z;
    z.model = [&alfabety, &modele](std::size_t i, const std::string &nazwa, wczytaniemodelu &stan) {
        const modelwczytany &m = wczytajpoczatek(sciezkamodelu(alfabety[i].katalog, nazwa), modele);
        // The state is handed over even when the result is null, so that the caller can tell a
        // missing file from a refused one.
        stan = m.stan;
        return stan.stan == stanmodelu::WCZYTANY ? &m.model : nullptr;
    };
    z.wszystkie = [spis = std::move(spis), &modele] {
        std::vector<std::pair<std::string, const modeljezyka *>> wszystkie;
        std::vector<std::string> sciezki;
        for (const znalezionyjezyk &j : spis())
            for (const std::string &nazwa : nazwymodelu(j.nazwa)) {
                const std::string sciezka = sciezkamodelu(j.katalog, nazwa);
                const modelwczytany &m = wczytajpoczatek(sciezka, modele);
                // Two languages in one folder may lead to the same model file, and the first to
                // reach it adds it. The comparison is by path, so models of the same name in two
                // folders are both kept.
                if (m.stan.stan != stanmodelu::WCZYTANY ||
                    std::find(sciezki.begin(), sciezki.end(), sciezka) != sciezki.end())
                    continue;
                sciezki.push_back(sciezka);
                wszystkie.emplace_back(nazwa, &m.model);
            }
        return wszystkie;
    };
    return z;
}

void ostrzezomodelach(const std::vector<znalezionyjezyk> &alfabety, const std::vector<uwagaomodelu> &uwagi)
{
    // `u.alfabet` is an index into `alfabety`, so this must be the list, in the same order, that
    // the notes were made with.
    for (const uwagaomodelu &u : uwagi)
        ostrzezomodelu(sciezkamodelu(alfabety[u.alfabet].katalog, u.model), u.stan);
}

std::vector<std::string> doczytajmodele(modelewczytane &modele, const std::vector<const modeljezyka *> &potrzebne)
{
    std::vector<std::string> nieudane;
    // Models are matched by address: `potrzebne` must point into this map, as the pointers from
    // modelezplikow do, and a copy of a model would be passed over. The tables are read into the
    // model in place, so pointers already given out see them.
    for (auto &[sciezka, m] : modele.pliki)
        if (m.reszta.tablice != nullptr && std::find(potrzebne.begin(), potrzebne.end(), &m.model) != potrzebne.end() &&
            !doczytajtablice(m.model, m.reszta))
            nieudane.push_back(sciezka);
    return nieudane;
}

void ostrzezotablicach(const std::string &sciezka)
{
    // TRANSLATORS: the model's file was replaced or could not be read
    // again during the run.
    zglos(widocznanazwa(sciezka) + ": " +
          _("tablic modelu nie dalo sie doczytac (plik zmienil sie albo nie da sie go przeczytac, a "
            "jego tekstu tez nie): model nie rozroznial kluczy"));
}

doczytywanie doczytywaniemodeli(modelewczytane &modele)
{
    // `modele` is held by reference and must outlive the returned function.
    return [&modele](const std::vector<const modeljezyka *> &potrzebne) {
        for (const std::string &sciezka : doczytajmodele(modele, potrzebne))
            ostrzezotablicach(sciezka);
    };
}
