// The table of the languages' names, and how a name typed is compared with
// the names of the table and of the files.
#include "language/nazwy.h"

#include "language/liczba.h"

#include <algorithm>
#include <cstring>
#include <limits>

// Keeps one parsed copy of the built-in table and answers every look-up by scanning it from the
// front, so of two rows that match, the earlier wins. Typed names are first brought by uproscnazwe
// to a plain form. The exact search compares that form with the rows, while the search for near
// names needs no table: it measures edits against the list its caller gives. Look-ups by code or
// by file name take their argument as it stands, without that folding.
extern const char *const TABELANAZW;

namespace {

bool bialy(char znak)
{
    return znak == ' ' || znak == '\t' || znak == '\n' || znak == '\r' || znak == '\v' || znak == '\f';
}

std::string bezbialych(const std::string &tekst)
{
    std::size_t poczatek = 0, koniec = tekst.size();
    while (poczatek < koniec && bialy(tekst[poczatek]))
        ++poczatek;
    while (koniec > poczatek && bialy(tekst[koniec - 1]))
        --koniec;
    return tekst.substr(poczatek, koniec - poczatek);
}

// Touches only A to Z, whatever the locale, so the bytes of a UTF-8 character pass through
// unchanged.
char mala(char znak)
{
    return znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
}

// The Polish letters with diacritics in UTF-8, both cases, and their base
// letters: what someone types for a language's Polish name with them or
// without.
struct polskalitera {
    const char *utf8;
    char podstawa;
};
// Both cases lead straight to the lowercase base letter, so uproscnazwe does not pass these
// through mala.
constexpr polskalitera POLSKIE[] = {
    {"\xC4\x85", 'a'}, {"\xC4\x84", 'a'}, {"\xC4\x87", 'c'}, {"\xC4\x86", 'c'}, {"\xC4\x99", 'e'},
    {"\xC4\x98", 'e'}, {"\xC5\x82", 'l'}, {"\xC5\x81", 'l'}, {"\xC5\x84", 'n'}, {"\xC5\x83", 'n'},
    {"\xC3\xB3", 'o'}, {"\xC3\x93", 'o'}, {"\xC5\x9B", 's'}, {"\xC5\x9A", 's'}, {"\xC5\xBA", 'z'},
    {"\xC5\xB9", 'z'}, {"\xC5\xBC", 'z'}, {"\xC5\xBB", 'z'},
};

// Empty fields are kept: "a", two tabs and "b" give three fields, and an empty line gives one. The
// count of fields can therefore be trusted to be the count of tabs plus one.
std::vector<std::string> pola(const std::string &wiersz)
{
    std::vector<std::string> wynik;
    std::size_t poczatek = 0;
    for (;;) {
        const std::size_t tab = wiersz.find('\t', poczatek);
        wynik.push_back(wiersz.substr(poczatek, tab == std::string::npos ? std::string::npos : tab - poczatek));
        if (tab == std::string::npos)
            return wynik;
        poczatek = tab + 1;
    }
}

std::size_t granicaodleglosci(std::size_t dlugosc)
{
    return dlugosc <= 3 ? 1 : dlugosc <= 7 ? 2 : 3;
}

} // namespace

std::vector<nazwyjezyka> czytajtabelenazw(const std::string &tekst)
{
    std::vector<nazwyjezyka> tabela;
    std::size_t poczatek = 0;
    while (poczatek < tekst.size()) {
        std::size_t koniec = tekst.find('\n', poczatek);
        if (koniec == std::string::npos)
            koniec = tekst.size();
        std::string wiersz = tekst.substr(poczatek, koniec - poczatek);
        // For a last line without a newline this is one past the size, which ends the loop.
        poczatek = koniec + 1;
        if (!wiersz.empty() && wiersz.back() == '\r')
            wiersz.pop_back();
        if (wiersz.empty() || wiersz[0] == '#')
            continue;
        const std::vector<std::string> p = pola(wiersz);
        if (p.size() != 5 || p[0].empty())
            continue;
        // A number in the C locale's form, whatever the environment's.
        const char *cyfry = p[4].data(), *policzbie = cyfry + p[4].size();
        // czytajcyfry moves cyfry past the digits it reads, so the test below wants it to have
        // moved and to have reached the end: an empty field, "12a" and "1.5" all drop the row. Up
        // to the cap of 2^53 a double holds every integer exactly.
        const auto piszacych = static_cast<double>(czytajcyfry(cyfry, policzbie, std::uint64_t{1} << 53));
        if (cyfry != p[4].data() && cyfry == policzbie && piszacych > 0)
            tabela.push_back({p[0], p[1], p[2], p[3], piszacych});
    }
    return tabela;
}

const std::vector<nazwyjezyka> &tabelanazw()
{
    // Parsed at the first call and not changed afterwards, which is why the look-ups can hand out
    // pointers to its rows.
    static const std::vector<nazwyjezyka> tabela = czytajtabelenazw(TABELANAZW);
    return tabela;
}

std::string uproscnazwe(const std::string &nazwa)
{
    // Blanks go before the ending is looked for and again after it is cut: " Polski .TXT " becomes
    // "Polski .TXT", then "Polski", and at last "polski". Only one ending is cut, so "a.txt.txt"
    // gives "a.txt".
    std::string rdzen = bezbialych(nazwa);
    if (rdzen.size() >= 4) {
        std::string koncowka = rdzen.substr(rdzen.size() - 4);
        std::transform(koncowka.begin(), koncowka.end(), koncowka.begin(), mala);
        if (koncowka == ".txt")
            rdzen = bezbialych(rdzen.substr(0, rdzen.size() - 4));
    }
    std::string wynik;
    for (std::size_t i = 0; i < rdzen.size();) {
        // Near the end of the name compare sees only the bytes that are left, so a cut character
        // matches no entry and is copied byte by byte.
        const polskalitera *litera = std::find_if(std::begin(POLSKIE), std::end(POLSKIE), [&](const polskalitera &l) {
            return rdzen.compare(i, std::strlen(l.utf8), l.utf8) == 0;
        });
        if (litera != std::end(POLSKIE)) {
            wynik += litera->podstawa;
            i += std::strlen(litera->utf8);
            continue;
        }
        wynik += mala(rdzen[i]);
        ++i;
    }
    return wynik;
}

const nazwyjezyka *jezyknazwy(const std::string &nazwa)
{
    const std::string szukana = uproscnazwe(nazwa);
    // A row may have an empty code or name, as the parser insists only on the file's, and an empty
    // search would match it.
    if (szukana.empty())
        return nullptr;
    for (const nazwyjezyka &j : tabelanazw())
        if (szukana == j.kod || szukana == uproscnazwe(j.angielska) || szukana == uproscnazwe(j.polska) ||
            szukana == j.plik)
            return &j;
    return nullptr;
}

const nazwyjezyka *jezykpliku(const std::string &plik)
{
    // The search starts at the second byte, so a leading "-" does not split the name.
    // "polski-utf8" gives "polski"; without a "-" substr takes the whole name.
    const std::size_t myslnik = plik.find('-', 1);
    const std::string rdzen = plik.substr(0, myslnik);
    for (const nazwyjezyka &j : tabelanazw())
        if (rdzen == j.plik)
            return &j;
    return nullptr;
}

std::size_t odlegloscnazw(const std::string &a, const std::string &b)
{
    // Three rows of the table of distances between the starts of a and b.
    std::vector<std::size_t> przedprzed(b.size() + 1), przed(b.size() + 1), teraz(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        przed[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        teraz[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t zmiana = a[i - 1] == b[j - 1] ? 0 : 1;
            teraz[j] = std::min({przed[j] + 1, teraz[j - 1] + 1, przed[j - 1] + zmiana});
            // Two neighbours swapped cost one edit on top of the row two back: "polksi" is 1 from
            // "polski", not 2.
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                teraz[j] = std::min(teraz[j], przedprzed[j - 2] + 1);
        }
        // After both swaps przed is the row just filled, przedprzed the one before it, and teraz
        // the oldest, free to be overwritten.
        std::swap(przedprzed, przed);
        std::swap(przed, teraz);
    }
    return przed[b.size()];
}

std::vector<std::string> najblizszenazwy(const std::string &wpisana, const std::vector<std::string> &nazwy,
                                         std::size_t ile)
{
    const std::string szukana = uproscnazwe(wpisana);
    const std::size_t granica = granicaodleglosci(szukana.size());
    // One more than any edit distance accepted, so a name that the typed one merely begins ranks
    // behind every close spelling. "hisz" may be 2 edits off; "hiszpanski" is 6 away and gets 3.
    const std::size_t poczatkowe = granica + 1, brak = std::numeric_limits<std::size_t>::max();
    std::vector<std::size_t> odleglosci;
    std::size_t najmniej = brak;
    for (const std::string &nazwa : nazwy) {
        const std::string prosta = uproscnazwe(nazwa);
        std::size_t d = odlegloscnazw(szukana, prosta);
        if (d > granica)
            d = szukana.size() >= 3 && prosta.compare(0, szukana.size(), szukana) == 0 ? poczatkowe : brak;
        odleglosci.push_back(d);
        najmniej = std::min(najmniej, d);
    }
    std::vector<std::string> wynik;
    // The empty name is tested too, since it lies within one edit of any one-letter name.
    if (najmniej == brak || szukana.empty())
        return wynik;
    // Only names at the smallest distance found are returned, not all those within the limit, and
    // a name listed twice comes once.
    for (std::size_t i = 0; i < nazwy.size() && wynik.size() < ile; ++i)
        if (odleglosci[i] == najmniej && std::find(wynik.begin(), wynik.end(), nazwy[i]) == wynik.end())
            wynik.push_back(nazwy[i]);
    return wynik;
}

const nazwyjezyka *jezykkodu(const std::string &kod)
{
    for (const nazwyjezyka &j : tabelanazw())
        if (j.kod == kod)
            return &j;
    return nullptr;
}
