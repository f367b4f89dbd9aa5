// Encryption and decryption through a table built from the alphabet once per call:
// 256 bytes for a single-byte alphabet, the image of each letter form for a
// UTF-8 one, so that a text costs one pass whatever the size of the alphabet.
#include "cipher/szyfr.h"

#include "cipher/przeklad.h"
#include "language/jezyk.h"

#include <cstring>

namespace {

// Keys of any size shift like their non-negative remainder modulo N, which
// keeps every index inside the alphabet.
int zredukuj(std::int32_t klucz, int n)
{
    return static_cast<int>(((std::int64_t{klucz} % n) + n) % n);
}

obrazjednostki obrazformy(bool utf8, std::uint32_t forma)
{
    obrazjednostki obraz{};
    if (utf8) {
        const std::string bajty = zakodujznak(forma);
        std::memcpy(obraz.bajty, bajty.data(), bajty.size());
        obraz.dlugosc = static_cast<std::uint8_t>(bajty.size());
    } else {
        obraz.bajty[0] = static_cast<char>(forma);
        obraz.dlugosc = 1;
    }
    return obraz;
}

} // namespace

std::vector<std::uint32_t> obrazyform(const alfabet &a, const zbiorliter &zbior, std::int32_t klucz,
                                      bool wstecz)
{
    const int n = a.ile;
    // Each form's image under a shift by `przesuniecie` positions forward. A
    // form found in male is shifted from its first index there, whatever duze
    // holds; a form only in duze from its first index in decryption, from its
    // last in encryption. Writing the winning index last makes it the one
    // that stays.
    std::vector<std::uint32_t> cel(zbior.formy);
    if (n <= 0)
        return cel;
    const int k = zredukuj(klucz, n);
    const int przesuniecie = wstecz ? (n - k) % n : k;
    auto przesun = [&](const std::uint32_t *kolumna, int j) {
        cel[static_cast<std::size_t>(numerformy(zbior, kolumna[j]))] = kolumna[(j + przesuniecie) % n];
    };
    if (wstecz)
        for (int j = n - 1; j >= 0; --j)
            przesun(a.duze, j);
    else
        for (int j = 0; j < n; ++j)
            przesun(a.duze, j);
    for (int j = n - 1; j >= 0; --j)
        przesun(a.male, j);
    return cel;
}

przeklad zbudujprzeklad(const alfabet &a, std::int32_t klucz, bool wstecz)
{
    przeklad tablica;
    tablica.zbior = zbierzlitery(a);
    const std::size_t ileform = tablica.zbior.formy.size();
    const std::vector<std::uint32_t> cel = obrazyform(a, tablica.zbior, klucz, wstecz);

    for (int b = 0; b < 256; ++b)
        tablica.bajty[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    if (!a.utf8) {
        for (std::size_t f = 0; f < ileform; ++f)
            tablica.bajty[tablica.zbior.formy[f]] = static_cast<unsigned char>(cel[f]);
    } else {
        for (std::size_t f = 0; f < ileform; ++f)
            tablica.obrazy.push_back(obrazformy(true, cel[f]));
        for (std::uint32_t b = 0; b < 128; ++b) {
            const int f = tablica.zbior.bajty[b];
            tablica.ascii[b] = f < 0 ? obrazformy(true, b) : tablica.obrazy[static_cast<std::size_t>(f)];
        }
    }
    return tablica;
}

std::size_t przeloz(const przeklad &tablica, const char *tekst, std::size_t n, bool ostatni,
                    std::string &wynik)
{
    const auto *p = reinterpret_cast<const unsigned char *>(tekst);
    std::size_t poz = wynik.size();
    if (!tablica.zbior.utf8) {
        wynik.resize(poz + n);
        char *do_ = &wynik[0] + poz;
        for (std::size_t i = 0; i < n; ++i)
            do_[i] = static_cast<char>(tablica.bajty[p[i]]);
        return n;
    }

    // A unit grows to at most four bytes; the string is sized for that a
    // block at a time, so that its untouched end costs no memory, and cut
    // back to what was written.
    constexpr std::size_t BLOK = 1 << 14;
    std::size_t uzyte = 0;
    while (uzyte < n) {
        const std::size_t kawalek = n - uzyte < BLOK ? n - uzyte : BLOK;
        const bool koniec = uzyte + kawalek == n;
        if (wynik.size() < poz + 4 * kawalek + 4)
            wynik.resize(poz + 4 * kawalek + 4);
        char *do_ = &wynik[0];
        const std::size_t wziete = przejdzjednostki(
            tablica.zbior, p + uzyte, kawalek, koniec ? ostatni : false,
            [&](int forma, std::size_t od, std::size_t dlugosc) {
                const unsigned char b = p[uzyte + od];
                if (b < 0x80) {
                    const obrazjednostki &o = tablica.ascii[b];
                    std::memcpy(do_ + poz, o.bajty, 4);
                    poz += o.dlugosc;
                } else if (forma >= 0) {
                    const obrazjednostki &o = tablica.obrazy[static_cast<std::size_t>(forma)];
                    std::memcpy(do_ + poz, o.bajty, 4);
                    poz += o.dlugosc;
                } else {
                    std::memcpy(do_ + poz, p + uzyte + od, dlugosc);
                    poz += dlugosc;
                }
            });
        uzyte += wziete;
        // A character cut at the end of a block is taken whole with the next
        // one; cut at the end of the input, it waits for the next call.
        if (koniec && wziete < kawalek)
            break;
    }
    wynik.resize(poz);
    return uzyte;
}

namespace {

std::string przesun(const alfabet &a, std::string tekst, std::int32_t klucz, bool wstecz)
{
    if (a.ile <= 0)
        return tekst;
    const przeklad tablica = zbudujprzeklad(a, klucz, wstecz);
    if (!a.utf8) {
        // The text's own bytes are replaced where they lie.
        for (char &znak : tekst)
            znak = static_cast<char>(tablica.bajty[static_cast<unsigned char>(znak)]);
        return tekst;
    }
    std::string wynik;
    wynik.reserve(tekst.size() + tekst.size() / 2 + 16);
    przeloz(tablica, tekst.data(), tekst.size(), true, wynik);
    return wynik;
}

} // namespace

std::string szyfrujtekst(const alfabet &a, std::string tekst, std::int32_t klucz)
{
    return przesun(a, std::move(tekst), klucz, false);
}

std::string odszyfrujtekst(const alfabet &a, std::string tekst, std::int32_t klucz)
{
    return przesun(a, std::move(tekst), klucz, true);
}

std::string szyfruj(std::string tekst, std::int32_t klucz)
{
    return szyfrujtekst(jezyk, std::move(tekst), klucz);
}

std::string odszyfruj(std::string tekst, std::int32_t klucz)
{
    return odszyfrujtekst(jezyk, std::move(tekst), klucz);
}
