// The table of the alphabets' kinds and their weights, and the languages'
// weights by their writers. docs/accuracy.md says why each weight is what
// it is; the accuracy tables are measured with them.
#include "cryptanalysis/aprioryczne.h"

#include "language/nazwy.h"

#include <algorithm>
#include <cmath>

namespace {

struct wagarodzaju_t {
    rodzajalfabetu rodzaj;
    double waga;
};

// A language's whole alphabet is what people shift most; typed without
// diacritics half as often; a ring that leaves letters out as textbooks
// and other tools shift (Polish without q v x) a quarter; a code page a
// quarter of its language's texts, where the bytes are not UTF-8; ROT47
// one text in twenty; an alphabet the user named, as often as a language's.
constexpr wagarodzaju_t TABELA[] = {
    {rodzajalfabetu::PELNY, 1.0},        {rodzajalfabetu::BEZZNAKOW, 0.5},
    {rodzajalfabetu::SKROCONY, 0.25},    {rodzajalfabetu::STRONAKODOWA, 0.25},
    {rodzajalfabetu::ROT47, 0.05},       {rodzajalfabetu::WLASNY, 1.0},
};

// Where a text is UTF-8 (ASCII is), a code page's reading of it is this
// much rarer again: its letters beyond ASCII would be bytes that UTF-8
// takes for no characters.
constexpr double STRONAWUTF8 = 0.01;

bool konczysie(const std::string &nazwa, const std::string &koncowka)
{
    return nazwa.size() > koncowka.size() && nazwa.compare(nazwa.size() - koncowka.size(), koncowka.size(), koncowka) == 0;
}

} // namespace

rodzajalfabetu rodzajpoznazwie(const std::string &nazwa, const std::vector<std::string> &nazwy)
{
    if (nazwa == "rot47")
        return rodzajalfabetu::ROT47;
    const nazwyjezyka *j = jezykpliku(nazwa);
    if (j == nullptr)
        return rodzajalfabetu::WLASNY;
    const std::string reszta = nazwa.substr(j->plik.size());
    if (reszta.empty())
        return std::find(nazwy.begin(), nazwy.end(), nazwa + "-utf8") != nazwy.end() ? rodzajalfabetu::BEZZNAKOW
                                                                                     : rodzajalfabetu::PELNY;
    if (reszta == "-utf8")
        return rodzajalfabetu::PELNY;
    if (reszta.compare(0, 6, "-utf8-") == 0)
        return rodzajalfabetu::SKROCONY;
    if (reszta.compare(0, 3, "-cp") == 0 || reszta.compare(0, 4, "-iso") == 0)
        return rodzajalfabetu::STRONAKODOWA;
    return konczysie(nazwa, "-utf8") ? rodzajalfabetu::PELNY : rodzajalfabetu::WLASNY;
}

double wagarodzaju(rodzajalfabetu rodzaj, bool tekstwutf8)
{
    double waga = 1.0;
    for (const wagarodzaju_t &w : TABELA)
        if (w.rodzaj == rodzaj)
            waga = w.waga;
    return rodzaj == rodzajalfabetu::STRONAKODOWA && tekstwutf8 ? waga * STRONAWUTF8 : waga;
}

bool jestrot47(const std::string &alfabetnazwa, int ile)
{
    return ile == 94 && alfabetnazwa == "rot47";
}

double premiaklucza(bool rot47, int klucz)
{
    if (!rot47)
        return 0.0;
    // The two values, the same at every call of every key.
    static const double wlasny = std::log(UDZIALROT47 * 94), inny = std::log((1.0 - UDZIALROT47) * 94 / 93);
    return klucz == 47 ? wlasny : inny;
}

double premiaklucza(const std::string &alfabetnazwa, int ile, int klucz)
{
    return premiaklucza(jestrot47(alfabetnazwa, ile), klucz);
}

double wagajezyka(const std::string &kod)
{
    for (const nazwyjezyka &j : tabelanazw())
        if (j.kod == kod)
            return std::pow(j.piszacych, WYKLADNIKPISZACYCH);
    return 1.0;
}

double udzialcyfr(int d, int klucz, int n)
{
    const int zkluczem = ((klucz % 10) + 10) % 10;
    const double rot5 = n == 26 && klucz == 13 ? UDZIALROT18 : UDZIALROT5;
    double udzial = d == 0 ? 1.0 - UDZIALCYFRKLUCZA - rot5 : 0.0;
    if (d == zkluczem)
        udzial += UDZIALCYFRKLUCZA;
    if (d == 5)
        udzial += rot5;
    return udzial;
}
