// A bounded sample of a text for the n-gram score. A few thousand letters
// find the key and the language as surely as the whole text would, while
// scoring every key of every language on all of a large one would cost far
// more than reading it; pieces from all over it, rather than its start, so
// that a heading or a preamble in another language does not decide.
#include "cryptanalysis/probka.h"

#include "language/liczba.h"

std::uint64_t poczatekkawalka(std::size_t j, std::uint64_t razem)
{
    return j * (razem - PROBKA / KAWALKI) / (KAWALKI - 1);
}

std::string przytnijkawalek(const std::string &kawalek)
{
    std::size_t od = 0, doo = kawalek.size();
    while (od < doo && !jestbiale(kawalek[od]))
        ++od;
    while (doo > od && !jestbiale(kawalek[doo - 1]))
        --doo;
    return od < doo ? kawalek.substr(od, doo - od) : kawalek;
}

void bezkoncawiersza(std::string &probka)
{
    if (probka.empty() || probka.back() != '\n')
        return;
    probka.pop_back();
    if (!probka.empty() && probka.back() == '\r')
        probka.pop_back();
}

std::string probkatekstu(const std::string &tekst)
{
    return probkaz(tekst.size(), [&](std::uint64_t od, std::size_t n, std::string &wynik) {
        wynik.append(tekst, static_cast<std::size_t>(od), n);
    });
}
