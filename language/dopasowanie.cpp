// Counting which of a text's letters each alphabet shifts, to pick the one
// that shifts them all.
#include "language/dopasowanie.h"

#include "language/litery.h"
#include "language/nazwy.h"
#include "language/utf8.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Whether an alphabet shifts a character of a UTF-8 text: a single-byte one
// only its ASCII forms, for a character beyond ASCII is more than one byte.
bool przesuwa(const zbiorliter &z, std::uint32_t kod)
{
    if (!z.utf8 && kod >= 0x80)
        return false;
    return numerformy(z, kod) >= 0;
}

// How many of the counted characters the alphabet leaves unshifted.
std::size_t pominiete(const zbiorliter &z, const std::map<std::uint32_t, std::size_t> &litery)
{
    std::size_t ile = 0;
    for (const auto &[kod, razy] : litery)
        if (!przesuwa(z, kod))
            ile += razy;
    return ile;
}

// The rank of a file among its language's: NAME-utf8, NAME, then the rest.
int rangapliku(const std::string &nazwa, const std::string &rdzen)
{
    if (nazwa == rdzen + "-utf8")
        return 0;
    return nazwa == rdzen ? 1 : 2;
}

} // namespace

dopasowanie dopasujalfabet(const std::vector<const alfabet *> &kandydaci, const alfabet &biezacy,
                           const std::string &tekst)
{
    std::vector<zbiorliter> zbiory;
    for (const alfabet *a : kandydaci)
        zbiory.push_back(zbierzlitery(*a));
    // The characters of the text, each counted once: the candidates are
    // compared on these, not on the text again.
    std::size_t ascii[128] = {};
    std::map<std::uint32_t, std::size_t> inne;
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    for (std::size_t i = 0, n = tekst.size(); i < n;) {
        if (p[i] < 0x80) {
            ++ascii[p[i++]];
            continue;
        }
        std::uint32_t kod;
        const int dlugosc = dekodujznak(p + i, n - i, kod);
        if (dlugosc == 0) {
            ++i;
            continue;
        }
        ++inne[kod];
        i += static_cast<std::size_t>(dlugosc);
    }
    std::map<std::uint32_t, std::size_t> litery;
    auto litera = [&](std::uint32_t kod) {
        return std::any_of(zbiory.begin(), zbiory.end(), [&](const zbiorliter &z) { return przesuwa(z, kod); });
    };
    for (std::uint32_t kod = 0; kod < 128; ++kod)
        if (ascii[kod] > 0 && litera(kod))
            litery[kod] = ascii[kod];
    for (const auto &[kod, razy] : inne)
        if (litera(kod))
            litery[kod] = razy;
    dopasowanie d;
    for (const auto &[kod, razy] : litery)
        d.liter += razy;
    d.pominietych = std::numeric_limits<std::size_t>::max();
    for (std::size_t i = 0; i < zbiory.size(); ++i) {
        const std::size_t ile = pominiete(zbiory[i], litery);
        if (ile < d.pominietych) {
            d.pominietych = ile;
            d.wybrany = i;
        }
    }
    if (zbiory.empty())
        d.pominietych = 0;
    d.pominietychbiezacego = pominiete(zbierzlitery(biezacy), litery);
    return d;
}

std::vector<std::string> kolejnoscdopasowania(const std::vector<std::string> &nazwy)
{
    struct miejsce {
        double piszacych;
        int ranga;
        std::string nazwa;
    };
    std::vector<miejsce> miejsca;
    for (const std::string &n : nazwy)
        if (const nazwyjezyka *j = jezykpliku(n); j != nullptr)
            miejsca.push_back({j->piszacych, rangapliku(n, j->plik), n});
    std::sort(miejsca.begin(), miejsca.end(), [](const miejsce &a, const miejsce &b) {
        if (a.piszacych != b.piszacych)
            return a.piszacych > b.piszacych;
        if (a.ranga != b.ranga)
            return a.ranga < b.ranga;
        return a.nazwa < b.nazwa;
    });
    std::vector<std::string> wynik;
    for (const miejsce &m : miejsca)
        wynik.push_back(m.nazwa);
    return wynik;
}
