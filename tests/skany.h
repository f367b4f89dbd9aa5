// The cipher and the letter count written as the plain column scans they
// stand for, one byte and one letter at a time: the reference that the byte
// tables are checked against, in the unit tests and in the fuzzer.
#pragma once

#include "jezyk.h"

#include <cstdint>
#include <string>
#include <vector>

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
    std::string wynik = tekst;
    for (std::size_t p = 0; p < tekst.size(); ++p) {
        const auto b = static_cast<unsigned char>(tekst[p]);
        int j = 0;
        while (j < n && jezyk.male[j] != b)
            ++j;
        if (j < n) {
            wynik[p] = static_cast<char>(jezyk.male[(k + j) % n]);
            continue;
        }
        for (j = 0; j < n; ++j)
            if (jezyk.duze[j] == b)
                wynik[p] = static_cast<char>(jezyk.duze[(k + j) % n]);
    }
    return wynik;
}

// Decryption: the first match in male, else the first match in duze.
inline std::string odszyfrujskanem(const std::string &tekst, std::int32_t klucz)
{
    const int n = jezyk.ile, k = zredukowanyklucz(klucz);
    std::string wynik = tekst;
    for (std::size_t p = 0; p < tekst.size(); ++p) {
        const auto b = static_cast<unsigned char>(tekst[p]);
        for (const unsigned char *kolumna : {jezyk.male, jezyk.duze}) {
            int j = 0;
            while (j < n && kolumna[j] != b)
                ++j;
            if (j < n) {
                wynik[p] = static_cast<char>(kolumna[(j + n - k) % n]);
                break;
            }
        }
    }
    return wynik;
}

// The count of each letter: every byte equal to either of its forms.
inline std::vector<std::int64_t> policzskanem(const std::string &tekst)
{
    std::vector<std::int64_t> licznik(static_cast<std::size_t>(jezyk.ile), 0);
    for (std::size_t i = 0; i < licznik.size(); ++i)
        for (char znak : tekst) {
            const auto b = static_cast<unsigned char>(znak);
            if (b == jezyk.male[i] || b == jezyk.duze[i])
                ++licznik[i];
        }
    return licznik;
}
