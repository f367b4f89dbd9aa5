// Reading a language's name against the files the search finds.
#include "console/languages/wyborjezyka.h"

#include "console/commands/propozycje.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/utf8.h"

#include <algorithm>
#include <clocale>
#include <iterator>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <langinfo.h>
#include <unistd.h>
#endif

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

} // namespace

wyborjezyka wybierzjezyk(const std::string &nazwa)
{
    wyborjezyka w;
    znalezionyjezyk z;
    const std::string bez = bezdodatkow(nazwa);
    if (znajdzjezyk(nazwa, z) || (!bez.empty() && bez != nazwa && znajdzjezyk(bez, z))) {
        w.rodzaj = rodzajwyboru::PLIK;
        w.pliki.push_back(z);
        return w;
    }
    w.jezyk = jezyknazwy(nazwa);
    if (w.jezyk == nullptr)
        return w;
    std::vector<znalezionyjezyk> spis;
    if (!spisjezykow(spis, w.blad)) {
        w.rodzaj = rodzajwyboru::BLAD;
        return w;
    }
    w.rodzaj = rodzajwyboru::JEZYK;
    w.pliki = plikijezyka(spis, *w.jezyk);
    return w;
}

std::vector<znalezionyjezyk> plikijezyka(const std::vector<znalezionyjezyk> &spis, const nazwyjezyka &j)
{
    std::vector<znalezionyjezyk> pliki;
    for (const znalezionyjezyk &z : spis)
        if (jezykpliku(z.nazwa) == &j)
            pliki.push_back(z);
    return pliki;
}

std::string kodowanielokalu()
{
    std::string nazwa;
#ifdef _WIN32
    // The console's code page, or the system's for a program without one:
    // the system's ANSI code page, not GetACP's, which cezar.exe's manifest
    // makes UTF-8 for the program itself.
    UINT strona = GetConsoleOutputCP();
    DWORD systemowa = 0;
    if (strona == 0)
        strona = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                                reinterpret_cast<LPWSTR>(&systemowa), sizeof systemowa / sizeof(WCHAR)) != 0
                     ? systemowa
                     : GetACP();
    nazwa = strona == CP_UTF8 ? "utf8" : "cp" + std::to_string(strona);
#else
    // The environment's, whatever the program set for itself.
    const std::string dotad = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char *kodowanie = nl_langinfo(CODESET);
        nazwa = kodowanie != nullptr ? kodowanie : "";
    }
    std::setlocale(LC_CTYPE, dotad.c_str());
#endif
    std::string wynik;
    for (char znak : nazwa)
        if (znak != '-' && znak != '_')
            wynik += znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
    return wynik;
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

bool pelniejszyalfabet(const std::string &nazwapliku, znalezionyjezyk &pelny, alfabet &a)
{
    const nazwyjezyka *j = jezykpliku(nazwapliku);
    std::vector<znalezionyjezyk> spis;
    std::string blad;
    if (j == nullptr || !spisjezykow(spis, blad))
        return false;
    const std::vector<znalezionyjezyk> pliki = plikijezyka(spis, *j);
    if (pliki.empty())
        return false;
    pelny = plikdlakodowania(pliki, *j, kodowanielokalu());
    return pelny.nazwa != nazwapliku && wczytajalfabet(pelny.sciezka, a).odmowa == odmowajezyka::ZADNA;
}

std::vector<std::string> podobnejezyki(const std::string &nazwa, bool jezyki, std::string &blad)
{
    std::vector<znalezionyjezyk> spis;
    if (!spisjezykow(spis, blad))
        return {};
    std::vector<znalezionyjezyk> uzyteczne;
    std::copy_if(spis.begin(), spis.end(), std::back_inserter(uzyteczne), uzyteczny);
    if (uzyteczne.empty()) {
        blad = brakjezykow();
        return {};
    }
    std::vector<std::string> nazwy, wynik;
    for (const znalezionyjezyk &z : uzyteczne)
        nazwy.push_back(z.nazwa);
    if (jezyki)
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

std::string opispominietych(const std::string &uzyty, const pominiete &p, const std::string &pelny)
{
    std::string litery;
    for (const std::uint32_t forma : p.formy)
        litery += (litery.empty() ? "" : ", ") +
                  widocznanazwa(p.pelny.utf8 ? zakodujznak(forma) : std::string(1, static_cast<char>(forma)));
    return sformatuj(_("%s nie przesuwa liter: %s (zostaja jak byly); przesuwa je %s"),
                     widocznanazwa(uzyty).c_str(), litery.c_str(), widocznanazwa(pelny).c_str());
}

bool bledyterminalem()
{
#ifdef _WIN32
    return _isatty(_fileno(stderr)) != 0;
#else
    return isatty(2) != 0;
#endif
}
