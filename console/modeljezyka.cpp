// Loading a language's n-gram model for the key search, with a warning for a
// file that is there but refused.
#include "console/modeljezyka.h"

#include "console/widoczne.h"

#include <cstdio>
#include <cstring>

namespace {

std::string przyczyna(const wczytaniemodelu &w)
{
    switch (w.stan) {
    case stanmodelu::NIECZYTELNY:
        return std::strerror(w.blad);
    case stanmodelu::NIEZWYKLY:
        return "nie jest zwyklym plikiem (to potok, gniazdo albo urzadzenie)";
    case stanmodelu::ZADUZY:
        return "model wiekszy niz " + std::to_string(MAKSMODELU >> 20) + " MiB";
    case stanmodelu::NIEMODEL:
        return "to nie jest model n-gramow";
    case stanmodelu::OBCY:
        return "model innego jezyka (wiekszosc jego n-gramow ma znaki spoza alfabetu)";
    case stanmodelu::WCZYTANY:
    case stanmodelu::BRAK:
        break;
    }
    return "";
}

} // namespace

bool wczytajmodeljezyka(const std::string &sciezka, modeljezyka &model)
{
    const wczytaniemodelu w = wczytajmodel(sciezka, model);
    if (w.stan != stanmodelu::WCZYTANY && w.stan != stanmodelu::BRAK)
        std::fprintf(stderr, "cezar: %s: %s; decyduja czestosci liter\n", widocznanazwa(sciezka).c_str(),
                     przyczyna(w).c_str());
    return w.stan == stanmodelu::WCZYTANY;
}
