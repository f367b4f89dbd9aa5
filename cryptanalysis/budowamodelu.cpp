// Building a model's tables from counts: those of a model file's lines, or
// an alphabet's weights.
#include "cryptanalysis/budowamodelu.h"

#include "cryptanalysis/plikmodelu.h"
#include "language/skladanie.h"
#include "language/utf8.h"
#include "language/wielkosc.h"
#include "language/liczba.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>

namespace {

constexpr std::uint32_t PUSTY = 0xFFFFFFFFu;
// Letters in a word, for the boundary of a model made from weights.
constexpr std::int64_t KROKSLOWA = 5;
// A count above this (about 10^12, beyond any corpus's) is taken as this:
// a model within MAKSMODELU has fewer than 2^23 lines, so no sum of counts
// comes near 2^64, and every sum is exact, whatever the order of adding.
constexpr std::uint64_t MAKSLICZBA = std::uint64_t{1} << 40;

// A seed that whoever writes a model file cannot know: the clock and where
// this process's stack lies.
std::uint64_t ziarnoprocesu()
{
    static const std::uint64_t ziarno = [] {
        const int tutaj = 0;
        const auto czas = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        return wymieszaj(wymieszaj(czas) ^ static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(&tutaj)));
    }();
    return ziarno;
}

// Counts by packed n-gram while a model is read: the same open addressing,
// with room for two numbers, sized by the keys it is to hold (the lines that
// parse, never the lines of the file) and grown when more come.
struct liczniki {
    niezerowany<std::uint32_t> klucze;
    std::vector<std::uint64_t> pierwsze;
    std::vector<std::uint32_t> drugie;
    std::uint32_t maska = 0;
    std::uint32_t najdalej = 0;
    std::uint64_t ziarno = ziarnoprocesu();
    std::size_t ile = 0;
    bool dwie;

    // Room for `najwiecej` keys (fewer than 2^23 in a model within the cap)
    // without growing.
    liczniki(bool dwiewartosci, std::size_t najwiecej) : dwie(dwiewartosci)
    {
        std::size_t rozmiar = 16;
        while (rozmiar < 2 * najwiecej)
            rozmiar *= 2;
        zaloz(rozmiar);
    }

    void zaloz(std::size_t rozmiar)
    {
        klucze.assign(rozmiar, PUSTY);
        pierwsze.assign(rozmiar, 0);
        if (dwie)
            drugie.assign(rozmiar, 0);
        maska = static_cast<std::uint32_t>(rozmiar - 1);
        najdalej = 0;
    }

    // The first empty slot from a new key's home.
    std::uint32_t wolne(std::uint32_t klucz)
    {
        std::uint32_t i = domklucza(klucz, ziarno, maska), odleglosc = 0;
        for (; klucze[i] != PUSTY; i = (i + 1) & maska)
            ++odleglosc;
        najdalej = std::max(najdalej, odleglosc);
        return i;
    }

    void powieksz()
    {
        const niezerowany<std::uint32_t> stare = std::move(klucze);
        const std::vector<std::uint64_t> starepierwsze = std::move(pierwsze);
        const std::vector<std::uint32_t> staredrugie = std::move(drugie);
        zaloz(stare.size() * 2);
        for (std::size_t j = 0; j < stare.size(); ++j) {
            if (stare[j] == PUSTY)
                continue;
            const std::uint32_t i = wolne(stare[j]);
            klucze[i] = stare[j];
            pierwsze[i] = starepierwsze[j];
            if (dwie)
                drugie[i] = staredrugie[j];
        }
    }

    // The slot of the key, which is put in when new. At most half the slots
    // are taken, so every probe meets an empty one, and with keys spread at
    // random, soon.
    std::size_t miejscena(std::uint32_t klucz)
    {
        std::uint32_t i = domklucza(klucz, ziarno, maska), odleglosc = 0;
        for (; klucze[i] != PUSTY; i = (i + 1) & maska, ++odleglosc)
            if (klucze[i] == klucz)
                return i;
        if ((ile + 1) * 2 > klucze.size()) {
            powieksz();
            i = wolne(klucz);
        } else {
            najdalej = std::max(najdalej, odleglosc);
        }
        klucze[i] = klucz;
        ++ile;
        return i;
    }
};

// The context of an n-gram: the same symbols but the last.
std::uint32_t kontekst(std::uint32_t klucz)
{
    const std::uint32_t dlugosc = klucz & 7u;
    return (dlugosc - 1) | (klucz >> 3 & ((1u << (7 * (dlugosc - 1))) - 1)) << 3;
}

tablicangramow natablice(liczniki &l, niezerowany<float> &wartosci)
{
    tablicangramow t;
    t.klucze = std::move(l.klucze);
    t.wartosci = std::move(wartosci);
    t.maska = l.maska;
    t.najdalej = l.najdalej;
    t.ziarno = l.ziarno;
    return t;
}

// The tables of Witten-Bell smoothing from raw n-gram counts (in `pierwsze`).
modeljezyka zmodelu(int rzad, std::vector<std::uint32_t> litery, liczniki &ngramy)
{
    modeljezyka model;
    model.rzad = rzad;
    model.symbole = static_cast<int>(litery.size()) + 1;
    model.litery = std::move(litery);
    model.ngramow = ngramy.ile;
    // c(h) and T(h) for each context h.
    liczniki konteksty(true, 0);
    for (std::size_t i = 0; i < ngramy.klucze.size(); ++i) {
        if (ngramy.klucze[i] == PUSTY)
            continue;
        const std::size_t k = konteksty.miejscena(kontekst(ngramy.klucze[i]));
        konteksty.pierwsze[k] = dodajliczby(konteksty.pierwsze[k], ngramy.pierwsze[i]);
        konteksty.drugie[k] += 1;
    }
    // c(h) + T(h) as doubles, each exact: so the weights are those of the
    // counts added as doubles, as they were.
    auto mianownik = [&](std::size_t k) {
        return static_cast<double>(konteksty.pierwsze[k]) + static_cast<double>(konteksty.drugie[k]);
    };
    niezerowany<float> wagi(konteksty.klucze.size(), 0.0f), czesci(ngramy.klucze.size(), 0.0f);
    for (std::size_t k = 0; k < konteksty.klucze.size(); ++k)
        if (konteksty.klucze[k] != PUSTY)
            wagi[k] = static_cast<float>(static_cast<double>(konteksty.drugie[k]) / mianownik(k));
    for (std::size_t i = 0; i < ngramy.klucze.size(); ++i) {
        if (ngramy.klucze[i] == PUSTY)
            continue;
        const std::size_t k = konteksty.miejscena(kontekst(ngramy.klucze[i]));
        czesci[i] = static_cast<float>(static_cast<double>(ngramy.pierwsze[i]) / mianownik(k));
    }
    model.konteksty = natablice(konteksty, wagi);
    model.ngramy = natablice(ngramy, czesci);
    zbudujkrotkie(model);
    return model;
}

// The model's letters as its lines first name them: the symbol of a byte (a
// single-byte file) or an ASCII byte by a table, of another character of a
// UTF-8 file by a search in the letters, so that no line costs more than a
// few steps a character.
struct literymodelu {
    bool utf8;
    std::array<int, 256> bajty; // -2: a UTF-8 character begins here; -1: not yet a letter
    std::vector<std::uint32_t> litery;

    explicit literymodelu(bool wutf8) : utf8(wutf8)
    {
        for (std::uint32_t b = 0; b < 256; ++b)
            bajty[b] = utf8 && b >= 0x80 ? -2 : -1;
        bajty['_'] = 0;
    }

    // The symbol of the character, a new one when it is new; -1 when there
    // is no room for more.
    int symbol(std::uint32_t kod)
    {
        if (kod < 256 && bajty[kod] >= 0)
            return bajty[kod];
        if (kod >= 0x80 && utf8)
            for (std::size_t i = 0; i < litery.size(); ++i)
                if (litery[i] == kod)
                    return static_cast<int>(i) + 1;
        if (litery.size() >= MAKSSYMBOLI)
            return -1;
        litery.push_back(kod);
        const int nowy = static_cast<int>(litery.size());
        if (kod < 256 && !(utf8 && kod >= 0x80))
            bajty[kod] = nowy;
        return nowy;
    }
};

// The order R of the header line "cezar-ngramy 1 R", or 0 when the line is
// no such header.
int rzadnaglowka(const char *wiersz, const char *koniec)
{
    static const char NAGLOWEK[] = "cezar-ngramy";
    const std::size_t dlugosc = sizeof NAGLOWEK - 1;
    if (static_cast<std::size_t>(koniec - wiersz) < dlugosc || std::memcmp(wiersz, NAGLOWEK, dlugosc) != 0)
        return 0;
    const char *p = wiersz + dlugosc;
    int liczby[2];
    for (int &liczba : liczby) {
        const char *poczatek = p;
        while (p < koniec && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == poczatek || p == koniec || *p < '0' || *p > '9')
            return 0;
        liczba = static_cast<int>(czytajcyfry(p, koniec, 100));
    }
    return liczby[0] == 1 && liczby[1] >= 1 && liczby[1] <= 4 ? liczby[1] : 0;
}

// A line "n-gram count" of a model of order rzad: false when it is
// malformed; else its key and count.
bool czytajwiersz(const char *poczatek, const char *lf, int rzad, literymodelu &litery, std::uint32_t &klucz,
                  std::uint64_t &ile)
{
    const char *spacja = lf;
    while (spacja > poczatek && spacja[-1] != ' ')
        --spacja;
    if (spacja <= poczatek + 1)
        return false;
    // A count is decimal digits; anything else leaves the line out.
    const char *c = spacja;
    ile = czytajcyfry(c, lf, MAKSLICZBA);
    if ((c < lf && *c != '\r') || ile == 0)
        return false;
    // The characters first, so that a malformed line adds no letter.
    std::uint32_t kody[4];
    int dlugosc = 0;
    const auto *u = reinterpret_cast<const unsigned char *>(poczatek);
    const std::size_t n = static_cast<std::size_t>(spacja - 1 - poczatek);
    for (std::size_t i = 0; i < n;) {
        std::uint32_t kod = u[i];
        std::size_t d = 1;
        if (litery.bajty[u[i]] == -2) {
            d = static_cast<std::size_t>(dekodujznak(u + i, n - i, kod));
            if (d == 0)
                return false;
        }
        // A blank or a line end is no letter.
        if (kod <= ' ' || dlugosc == rzad)
            return false;
        i += d;
        kody[dlugosc++] = kod;
    }
    if (dlugosc == 0)
        return false;
    symbol s[4];
    for (int i = 0; i < dlugosc; ++i) {
        const int numer = litery.symbol(kody[i]);
        if (numer < 0)
            return false;
        s[i] = static_cast<symbol>(numer);
    }
    klucz = spakuj(s, dlugosc);
    return true;
}

wczytaniemodelu stan(stanmodelu s)
{
    wczytaniemodelu w;
    w.stan = s;
    return w;
}

// A line "cezar-zlozenie KOD N": a letter with diacritics (its lowercase
// code point in hex, beyond ASCII, folding to one letter) and how often it
// stood; false when the line is no such line. A malformed one is taken as
// read and left out.
bool czytajzlozenie(const char *wiersz, const char *koniec, std::map<std::uint32_t, std::uint64_t> &zlozenia)
{
    static const char NAGLOWEK[] = "cezar-zlozenie ";
    const std::size_t dlugosc = sizeof NAGLOWEK - 1;
    if (koniec > wiersz && koniec[-1] == '\r')
        --koniec;
    if (static_cast<std::size_t>(koniec - wiersz) < dlugosc || std::memcmp(wiersz, NAGLOWEK, dlugosc) != 0)
        return false;
    const char *p = wiersz + dlugosc;
    std::uint32_t kod = 0;
    int cyfr = 0;
    for (; p < koniec && std::isxdigit(static_cast<unsigned char>(*p)) && cyfr < 7; ++p, ++cyfr)
        kod = kod * 16 + static_cast<std::uint32_t>(std::isdigit(static_cast<unsigned char>(*p)) ? *p - '0'
                                                                                               : (*p | 0x20) - 'a' + 10);
    if (cyfr == 0 || p >= koniec || *p != ' ')
        return true;
    ++p;
    const char *liczba = p;
    const std::uint64_t ile = czytajcyfry(p, koniec, MAKSLICZBA);
    if (p != koniec || p == liczba || literabazowa(kod) == 0 || malaforma(kod) != kod)
        return true;
    zlozenia[kod] = std::min<std::uint64_t>(zlozenia[kod] + ile, MAKSLICZBA);
    return true;
}

// The folds' log-shares, of the letters the model has.
void zbudujzlozenia(modeljezyka &model, const std::map<std::uint32_t, std::uint64_t> &zlozenia)
{
    for (const auto &[kod, ile] : zlozenia) {
        const auto baza = static_cast<std::uint32_t>(std::tolower(static_cast<int>(literabazowa(kod))));
        const auto s = std::find(model.litery.begin(), model.litery.end(), baza);
        if (s == model.litery.end())
            continue;
        const double bazy = static_cast<double>(model.wystapienia[static_cast<std::size_t>(s - model.litery.begin())]);
        model.zlozenia.push_back(kod);
        model.logzlozen.push_back(static_cast<float>(std::log(std::min(1.0, (static_cast<double>(ile) + 0.5) / (bazy + 1)))));
    }
}

// What the lines of a model's text give: its order, the n-grams of the
// lines that parse with their counts, and the counts of the characters
// between the letters and of the folds.
struct liniemodelu {
    int rzad = 0;
    std::vector<std::uint32_t> klucze;
    std::vector<std::uint64_t> liczby;
    std::vector<licznikpary> znaki;
    std::uint64_t wielkosc[KONTEKSTOW][2] = {};
    std::map<std::uint32_t, std::uint64_t> zlozenia;
};

// The lines of the text after its header; false when the first line that
// is no comment is no header.
bool czytajlinie(const std::string &tresc, literymodelu &litery, liniemodelu &l)
{
    const char *p = tresc.c_str();
    const char *const koniec = p + tresc.size();
    while (p < koniec) {
        const char *lf = static_cast<const char *>(std::memchr(p, '\n', static_cast<std::size_t>(koniec - p)));
        if (lf == nullptr)
            lf = koniec;
        const char *poczatek = p;
        p = lf + 1;
        if (poczatek == lf || *poczatek == '#')
            continue;
        if (l.rzad == 0) {
            l.rzad = rzadnaglowka(poczatek, lf);
            if (l.rzad == 0)
                return false;
            continue;
        }
        if (czytajwierszznakow(poczatek, lf, l.znaki, l.wielkosc, litery.utf8) ||
            czytajzlozenie(poczatek, lf, l.zlozenia))
            continue;
        std::uint32_t klucz = 0;
        std::uint64_t ile = 0;
        if (czytajwiersz(poczatek, lf, l.rzad, litery, klucz, ile)) {
            l.klucze.push_back(klucz);
            l.liczby.push_back(ile);
        }
    }
    return true;
}

} // namespace

wczytaniemodelu wczytajtekstmodelu(const std::string &sciezka, modeljezyka &model)
{
    std::string tresc;
    const wczytaniemodelu odczyt = przeczytajmodel(sciezka, tresc);
    if (odczyt.stan != stanmodelu::WCZYTANY)
        return odczyt;
    const auto *bajty = reinterpret_cast<const unsigned char *>(tresc.data());
    literymodelu litery(plikwutf8(bajty, tresc.size(), false));
    liniemodelu l;
    if (!czytajlinie(tresc, litery, l) || l.rzad == 0 || l.klucze.empty())
        return stan(stanmodelu::NIEMODEL);
    // Each step's memory goes before the next one's comes: the text, then
    // the lines' n-grams once in a table sized by them.
    std::string().swap(tresc);
    liczniki ngramy(false, l.klucze.size());
    for (std::size_t j = 0; j < l.klucze.size(); ++j) {
        const std::size_t i = ngramy.miejscena(l.klucze[j]);
        ngramy.pierwsze[i] = dodajliczby(ngramy.pierwsze[i], l.liczby[j]);
    }
    // How often each letter stands alone: which alphabets it serves.
    std::vector<std::uint64_t> wystapienia(litery.litery.size(), 0);
    for (std::size_t j = 0; j < l.klucze.size(); ++j)
        if ((l.klucze[j] & 7u) == 1 && (l.klucze[j] >> 3) != 0)
            wystapienia[(l.klucze[j] >> 3) - 1] = dodajliczby(wystapienia[(l.klucze[j] >> 3) - 1], l.liczby[j]);
    std::vector<std::uint32_t>().swap(l.klucze);
    std::vector<std::uint64_t>().swap(l.liczby);
    model = zmodelu(l.rzad, std::move(litery.litery), ngramy);
    model.utf8 = litery.utf8;
    model.wystapienia = std::move(wystapienia);
    if (!l.znaki.empty())
        model.znaki = zbudujznaki(l.znaki, l.wielkosc, model.utf8);
    model.znaki.utf8 = model.utf8;
    zbudujzlozenia(model, l.zlozenia);
    return stan(stanmodelu::WCZYTANY);
}


modeljezyka modelzwag(const alfabet &a)
{
    liczniki liczby(false, static_cast<std::size_t>(a.ile > 0 ? a.ile : 0) + 1);
    std::vector<std::uint32_t> litery;
    std::int64_t razem = 0;
    for (int i = 0; i < a.ile; ++i) {
        litery.push_back(a.male[i]);
        const symbol s = static_cast<symbol>(i + 1);
        const std::int64_t waga = a.punkty[i] > 0 ? a.punkty[i] : 0;
        razem += waga;
        if (waga > 0)
            liczby.pierwsze[liczby.miejscena(spakuj(&s, 1))] += static_cast<std::uint64_t>(waga);
    }
    const symbol granica = 0;
    liczby.pierwsze[liczby.miejscena(spakuj(&granica, 1))] =
        static_cast<std::uint64_t>(razem >= KROKSLOWA ? razem / KROKSLOWA : 1);
    modeljezyka model = zmodelu(1, std::move(litery), liczby);
    model.utf8 = a.utf8;
    return model;
}
