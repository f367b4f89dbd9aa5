// Reading a language's name against the files the search finds: the files
// are listed once, and the name, its language and the names to offer are
// all read against that list.
#include "console/languages/wyborjezyka.h"

#include "console/commands/propozycje.h"
#include "console/languages/kodowanie.h"

#include <algorithm>
#include <iterator>

namespace {

// The name without the blanks around it and one ".txt" after it, case kept:
// what a file's name may differ by and still be that file's.
std::string bezdodatkow(const std::string &nazwa)
{
    auto bialy = [](char znak) { return znak == ' ' || znak == '\t' || znak == '\r' || znak == '\n'; };
    std::string wynik = nazwa;
    for (int raz = 0; raz < 2; ++raz) {
        while (!wynik.empty() && bialy(wynik.back()))
            wynik.pop_back();
        std::size_t poczatek = 0;
        while (poczatek < wynik.size() && bialy(wynik[poczatek]))
            ++poczatek;
        wynik.erase(0, poczatek);
        if (raz == 0 && wynik.size() > 4 && wynik.compare(wynik.size() - 4, 4, ".txt") == 0)
            wynik.resize(wynik.size() - 4);
    }
    return wynik;
}

// The file a name names: as typed, else, on the command line, without what
// bezdodatkow takes away.
bool znajdzplik(const miejscajezykow &m, const std::string &nazwa, czytanienazwy jak, znalezionyjezyk &z)
{
    if (znajdzjezyk(m, nazwa, z))
        return true;
    if (jak == czytanienazwy::MENU)
        return false;
    const std::string bez = bezdodatkow(nazwa);
    return !bez.empty() && bez != nazwa && znajdzjezyk(m, bez, z);
}

bool uzyteczny(const znalezionyjezyk &z)
{
    alfabet a;
    return wczytajalfabet(z.sciezka, a).odmowa == odmowajezyka::ZADNA;
}

void dodajraz(std::vector<std::string> &nazwy, const std::string &nazwa)
{
    if (std::find(nazwy.begin(), nazwy.end(), nazwa) == nazwy.end())
        nazwy.push_back(nazwa);
}

// The files of the language among those found, by name.
std::vector<znalezionyjezyk> plikijezyka(const std::vector<znalezionyjezyk> &spis, const nazwyjezyka &j)
{
    std::vector<znalezionyjezyk> pliki;
    for (const znalezionyjezyk &z : spis)
        if (jezykpliku(z.nazwa) == &j)
            pliki.push_back(z);
    return pliki;
}

// The names most likely meant by one that names nothing, of the files that
// can be used and, on the command line, the codes, English and Polish names
// of the languages that have such a file; first the locale's file of a
// language the name names.
std::vector<std::string> podobnenazwy(const std::string &nazwa, czytanienazwy jak,
                                      const std::vector<znalezionyjezyk> &uzyteczne)
{
    std::vector<std::string> nazwy, wynik;
    for (const znalezionyjezyk &z : uzyteczne)
        nazwy.push_back(z.nazwa);
    if (jak == czytanienazwy::POLECENIE)
        for (const nazwyjezyka &j : tabelanazw())
            if (!plikijezyka(uzyteczne, j).empty()) {
                dodajraz(nazwy, j.kod);
                dodajraz(nazwy, j.angielska);
                dodajraz(nazwy, j.plik);
            }
    if (const nazwyjezyka *j = jezyknazwy(nazwa); j != nullptr) {
        const std::vector<znalezionyjezyk> pliki = plikijezyka(uzyteczne, *j);
        if (!pliki.empty())
            wynik.push_back(plikdlakodowania(pliki, *j, kodowanielokalu()).nazwa);
    }
    for (const std::string &n : najblizszenazwy(nazwa, nazwy, ILEPODPOWIEDZI))
        dodajraz(wynik, n);
    if (wynik.size() > ILEPODPOWIEDZI)
        wynik.resize(ILEPODPOWIEDZI);
    return wynik;
}

// What to offer for a name that names nothing, from the files listed.
void podpowiedzdla(const miejscajezykow &m, const std::string &nazwa, czytanienazwy jak,
                   const std::vector<znalezionyjezyk> &spis, wyborjezyka &w)
{
    std::vector<znalezionyjezyk> uzyteczne;
    std::copy_if(spis.begin(), spis.end(), std::back_inserter(uzyteczne), uzyteczny);
    if (uzyteczne.empty()) {
        w.blad = brakjezykow(m);
        return;
    }
    for (const znalezionyjezyk &z : uzyteczne)
        w.dostepne.push_back(z.nazwa);
    w.podobne = podobnenazwy(nazwa, jak, uzyteczne);
}

} // namespace

wyborjezyka wybierzjezyk(const miejscajezykow &m, const std::string &nazwa, czytanienazwy jak, bool podpowiedzi)
{
    wyborjezyka w;
    znalezionyjezyk z;
    if (znajdzplik(m, nazwa, jak, z)) {
        w.rodzaj = rodzajwyboru::PLIK;
        w.pliki.push_back(z);
        return w;
    }
    if (jak == czytanienazwy::POLECENIE)
        w.jezyk = jezyknazwy(nazwa);
    if (w.jezyk == nullptr && !podpowiedzi)
        return w;
    std::vector<znalezionyjezyk> spis;
    if (!spisjezykow(m, spis, w.blad)) {
        if (w.jezyk != nullptr)
            w.rodzaj = rodzajwyboru::BLAD;
        return w;
    }
    if (w.jezyk != nullptr) {
        w.rodzaj = rodzajwyboru::JEZYK;
        w.pliki = plikijezyka(spis, *w.jezyk);
        return w;
    }
    podpowiedzdla(m, nazwa, jak, spis, w);
    return w;
}

const znalezionyjezyk &plikdlakodowania(const std::vector<znalezionyjezyk> &pliki, const nazwyjezyka &j,
                                        const std::string &kodowanie)
{
    for (const std::string &nazwa : {j.plik + "-" + kodowanie, j.plik, j.plik + "-utf8"})
        for (const znalezionyjezyk &z : pliki)
            if (z.nazwa == nazwa)
                return z;
    return pliki.front();
}

bool pelniejszyalfabet(const miejscajezykow &m, const std::string &nazwapliku, znalezionyjezyk &pelny,
                       alfabet &a)
{
    const nazwyjezyka *j = jezykpliku(nazwapliku);
    std::vector<znalezionyjezyk> spis;
    std::string blad;
    if (j == nullptr || !spisjezykow(m, spis, blad))
        return false;
    const std::vector<znalezionyjezyk> pliki = plikijezyka(spis, *j);
    if (pliki.empty())
        return false;
    pelny = plikdlakodowania(pliki, *j, kodowanielokalu());
    return pelny.nazwa != nazwapliku && wczytajalfabet(pelny.sciezka, a).odmowa == odmowajezyka::ZADNA;
}
