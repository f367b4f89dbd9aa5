// The cipher and the letter count written as the plain column scans they
// stand for, one unit and one letter at a time: the reference that the
// tables are checked against, in the unit tests and in the fuzzers.
#pragma once

#include "cryptanalysis/profil.h"
#include "language/jezyk.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// One unit of a text: a byte of a single-byte alphabet, or a UTF-8
// character; `znak` is false for a byte that begins no character, which no
// letter equals.
struct jednostkaskanu {
    std::uint32_t kod;
    std::string bajty;
    bool znak;
};

// The units of a text, decoded by the definition: a lead byte gives the
// length, then continuation bytes, then the shortest-form, surrogate and
// U+10FFFF limits.
inline std::vector<jednostkaskanu> jednostkiskanem(const std::string &tekst)
{
    std::vector<jednostkaskanu> wynik;
    const auto bajt = [&](std::size_t i) { return static_cast<unsigned char>(tekst[i]); };
    std::size_t p = 0;
    while (p < tekst.size()) {
        const unsigned b = bajt(p);
        if (!jezyk.utf8 || b < 0x80) {
            wynik.push_back({b, tekst.substr(p, 1), true});
            ++p;
            continue;
        }
        std::size_t dlugosc = 0;
        std::uint32_t kod = 0, najmniejszy = 0;
        if (b >= 0xC0 && b < 0xE0) {
            dlugosc = 2, kod = b & 0x1F, najmniejszy = 0x80;
        } else if (b >= 0xE0 && b < 0xF0) {
            dlugosc = 3, kod = b & 0x0F, najmniejszy = 0x800;
        } else if (b >= 0xF0 && b < 0xF8) {
            dlugosc = 4, kod = b & 0x07, najmniejszy = 0x10000;
        }
        bool dobry = dlugosc > 0 && p + dlugosc <= tekst.size();
        for (std::size_t i = 1; dobry && i < dlugosc; ++i) {
            dobry = (bajt(p + i) & 0xC0) == 0x80;
            kod = kod << 6 | (bajt(p + i) & 0x3Fu);
        }
        dobry = dobry && kod >= najmniejszy && kod <= 0x10FFFF && (kod < 0xD800 || kod > 0xDFFF);
        if (!dobry)
            dlugosc = 1;
        wynik.push_back({dobry ? kod : b, tekst.substr(p, dlugosc), dobry});
        p += dlugosc;
    }
    return wynik;
}

// The bytes of a letter form in the loaded alphabet's encoding.
inline std::string bajtyformy(std::uint32_t kod)
{
    std::string s;
    const auto c = [](std::uint32_t b) { return static_cast<char>(b); };
    if (!jezyk.utf8 || kod < 0x80)
        s += c(kod);
    else if (kod < 0x800)
        s += {c(0xC0 | kod >> 6), c(0x80 | (kod & 0x3F))};
    else if (kod < 0x10000)
        s += {c(0xE0 | kod >> 12), c(0x80 | (kod >> 6 & 0x3F)), c(0x80 | (kod & 0x3F))};
    else
        s += {c(0xF0 | kod >> 18), c(0x80 | (kod >> 12 & 0x3F)), c(0x80 | (kod >> 6 & 0x3F)),
              c(0x80 | (kod & 0x3F))};
    return s;
}

// The key as the cipher takes it: its non-negative remainder modulo N.
inline int zredukowanyklucz(std::int32_t klucz)
{
    const int n = jezyk.ile;
    return n == 0 ? 0 : static_cast<int>(((std::int64_t{klucz} % n) + n) % n);
}

// Encryption: the first match in male, else the last match in duze.
inline std::string szyfrujskanem(const std::string &tekst, std::int32_t klucz)
{
    const int n = jezyk.ile, k = zredukowanyklucz(klucz);
    std::string wynik;
    for (const jednostkaskanu &u : jednostkiskanem(tekst)) {
        std::string obraz = u.bajty;
        int j = 0;
        while (u.znak && j < n && jezyk.male[j] != u.kod)
            ++j;
        if (u.znak && j < n) {
            wynik += bajtyformy(jezyk.male[(k + j) % n]);
            continue;
        }
        for (j = 0; u.znak && j < n; ++j)
            if (jezyk.duze[j] == u.kod)
                obraz = bajtyformy(jezyk.duze[(k + j) % n]);
        wynik += obraz;
    }
    return wynik;
}

// Decryption: the first match in male, else the first match in duze.
inline std::string odszyfrujskanem(const std::string &tekst, std::int32_t klucz)
{
    const int n = jezyk.ile, k = zredukowanyklucz(klucz);
    std::string wynik;
    for (const jednostkaskanu &u : jednostkiskanem(tekst)) {
        std::string obraz = u.bajty;
        for (const std::uint32_t *kolumna : {jezyk.male, jezyk.duze}) {
            int j = 0;
            while (u.znak && j < n && kolumna[j] != u.kod)
                ++j;
            if (u.znak && j < n) {
                obraz = bajtyformy(kolumna[(j + n - k) % n]);
                break;
            }
        }
        wynik += obraz;
    }
    return wynik;
}

// The count of each letter: every unit equal to either of its forms.
inline std::vector<std::int64_t> policzskanem(const std::string &tekst)
{
    std::vector<std::int64_t> licznik(static_cast<std::size_t>(jezyk.ile), 0);
    const std::vector<jednostkaskanu> jednostki = jednostkiskanem(tekst);
    for (std::size_t i = 0; i < licznik.size(); ++i)
        for (const jednostkaskanu &u : jednostki)
            if (u.znak && (u.kod == jezyk.male[i] || u.kod == jezyk.duze[i]))
                ++licznik[i];
    return licznik;
}

// Every key's distance as decrypting anew and counting would give it.
inline std::vector<std::int64_t> odleglosciskanem(const std::string &tekst)
{
    std::vector<std::int64_t> wynik;
    for (std::int32_t k = 0; k < jezyk.ile; ++k) {
        std::vector<std::int64_t> profil = policzskanem(odszyfrujskanem(tekst, k));
        napunktybazowe(profil.data());
        std::int64_t d = 0;
        for (int i = 0; i < jezyk.ile; ++i)
            d += std::llabs(jezyk.punkty[i] - profil[static_cast<std::size_t>(i)]);
        wynik.push_back(d);
    }
    return wynik;
}
