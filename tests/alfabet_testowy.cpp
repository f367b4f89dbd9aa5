// Test helpers: setting jezyk to a given alphabet without a file.
#include "alfabet_testowy.h"

#include "language/jezyk.h"
#include "skany.h"

namespace {

// The splitter takes its mode from the global jezyk, so utf8 is set there for the call and then
// put back; drawing a text leaves the loaded alphabet as it was.
std::vector<jednostkaskanu> jednostki(const std::string &tekst, bool utf8)
{
    const bool bylo = jezyk.utf8;
    jezyk.utf8 = utf8;
    std::vector<jednostkaskanu> wynik = jednostkiskanem(tekst);
    jezyk.utf8 = bylo;
    return wynik;
}

} // namespace

void ustawalfabet(const std::string &male, const std::string &duze,
                  const std::vector<std::int32_t> &punkty, bool utf8)
{
    // Clears the previous alphabet whole, so a shorter one keeps no letters of a longer one.
    jezyk = {};
    jezyk.utf8 = utf8;
    // duze needs at least as many units as male, since d is indexed by male's count; byte lengths
    // may differ, as with ß (2 bytes) and ẞ (3).
    const std::vector<jednostkaskanu> m = jednostki(male, utf8), d = jednostki(duze, utf8);
    jezyk.ile = static_cast<std::int32_t>(m.size());
    for (std::size_t i = 0; i < m.size(); ++i) {
        jezyk.male[i] = m[i].kod;
        jezyk.duze[i] = d[i].kod;
        jezyk.punkty[i] = i < punkty.size() ? punkty[i] : 0;
    }
}

void ustawangielski()
{
    ustawalfabet("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                 {817, 149, 278, 425, 1270, 223, 201, 609, 697, 15, 77, 403, 241,
                  675, 751, 193, 9, 599, 633, 906, 276, 98, 236, 15, 197, 7});
}

std::string losowetekst(std::mt19937 &los, const std::string &pula, std::size_t dlugosc, bool utf8)
{
    // Must not be empty when dlugosc > 0: the draw is modulo its size.
    const std::vector<jednostkaskanu> u = jednostki(pula, utf8);
    std::string tekst;
    for (std::size_t i = 0; i < dlugosc; ++i)
        tekst += u[los() % u.size()].bajty;
    return tekst;
}

void ustawlosowyalfabet(std::mt19937 &los, const std::string &pula, std::size_t n, bool utf8)
{
    // Drawn in its own statement because the evaluation order of arguments is unspecified: a seed
    // then gives the same columns with every compiler.
    const std::string male = losowetekst(los, pula, n, utf8);
    ustawalfabet(male, losowetekst(los, pula, n, utf8), {}, utf8);
}

std::string tekstkolumny(const std::uint32_t *kolumna)
{
    std::string s;
    for (int i = 0; i < jezyk.ile; ++i)
        s += bajtyformy(kolumna[i]);
    return s;
}

std::string opisalfabetu()
{
    return "male=" + tekstkolumny(jezyk.male) + " duze=" + tekstkolumny(jezyk.duze) +
           (jezyk.utf8 ? " (utf8)" : "");
}
