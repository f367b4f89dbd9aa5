// Holds each vector path of the loops that this CPU has to the plain loop:
// random texts of the loaded alphabet's letters among ASCII bytes, other
// two-byte characters, longer ones and bytes that begin no character (any
// byte, for a single-byte alphabet), from several starts and cut anywhere,
// by every key in both directions.
#pragma once

#include "cipher/przeklad.h"
#include "language/jezyk.h"
#include "language/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The paths to hold to the plain one: those the CPU has.
inline std::vector<sciezkautf8> sciezkiwektorowe()
{
    std::vector<sciezkautf8> wynik;
    for (sciezkautf8 s : {sciezkautf8::ssse3, sciezkautf8::avx2, sciezkautf8::avx512})
        if (masciezke(s))
            wynik.push_back(s);
    return wynik;
}

// Mostly the alphabet's letters and ASCII, so that whole steps of 16 and 32
// bytes take the vector path; one unit in `rzadko` is of the kinds that it
// leaves to the plain loop.
inline std::string losowyutf8alfabetu(std::mt19937 &los, std::size_t bajty, unsigned rzadko)
{
    static const std::vector<std::string> inne = {"’", "𝔞", "\x85", "\xc4", "\xc4z", "\xc0\x80", "\xff",
                                                  "\xe2\x80", "\xed\xa0\x80", "ẞ"};
    std::string tekst;
    while (tekst.size() < bajty) {
        const unsigned r = static_cast<unsigned>(los() % 16);
        if (rzadko != 0 && los() % rzadko == 0) {
            tekst += inne[los() % inne.size()];
        } else if (r < 9 && jezyk.ile > 0) {
            const auto i = static_cast<std::size_t>(los() % static_cast<unsigned>(jezyk.ile));
            tekst += zakodujznak(los() % 2 ? jezyk.male[i] : jezyk.duze[i]);
        } else if (r < 14) {
            tekst += static_cast<char>(los() % 128);
        } else {
            // Any two-byte character, most of them no letter.
            tekst += zakodujznak(0x80 + static_cast<std::uint32_t>(los() % 0x780));
        }
    }
    return tekst;
}

// przelozdo by path s and by the plain loop, from start od, the text cut at
// `ciecie` and the rest given after it, as a filter reads a file.
inline std::string przezsciezke(sciezkautf8 s, const przeklad &t, const std::string &tekst, std::size_t od,
                                std::size_t ciecie)
{
    std::string wynik;
    std::size_t wziete = 0;
    for (const bool ostatni : {false, true}) {
        const std::size_t koniec = ostatni ? tekst.size() : ciecie;
        const std::string kawalek = std::string(od, 'x') + tekst.substr(wziete, koniec - wziete);
        std::vector<char> bufor(od + miejscenaobraz(t, koniec - wziete));
        std::size_t zapisane = 0;
        wziete += przelozdosciezka(s, t, kawalek.data() + od, koniec - wziete, ostatni, bufor.data() + od,
                                   zapisane);
        wynik.append(bufor.data() + od, zapisane);
    }
    EXPECT_EQ(wziete, tekst.size());
    return wynik;
}

// Every key of the loaded UTF-8 alphabet (and one past them), both
// directions, `teksty` texts a key.
inline void porownajsciezki(std::mt19937 &los, int teksty, std::int32_t cyfry = 0)
{
    const std::vector<sciezkautf8> sciezki = sciezkiwektorowe();
    for (std::int32_t klucz = 0; klucz <= jezyk.ile; ++klucz)
        for (const bool wstecz : {false, true}) {
            const przeklad t = zbudujprzeklad(jezyk, klucz, wstecz, cyfry);
            for (int proba = 0; proba < teksty; ++proba) {
                const unsigned rzadko = proba % 3 == 0 ? 0 : proba % 3 == 1 ? 300 : 25;
                const std::string tekst = losowyutf8alfabetu(los, los() % 400, rzadko);
                const std::size_t od = 1 + los() % 40, ciecie = los() % (tekst.size() + 1);
                const std::string zwykla = przezsciezke(sciezkautf8::zwykla, t, tekst, od, ciecie);
                for (sciezkautf8 s : sciezki)
                    ASSERT_EQ(przezsciezke(s, t, tekst, od, ciecie), zwykla)
                        << "path " << static_cast<int>(s) << " key " << klucz << (wstecz ? " back" : "")
                        << " cut " << ciecie << " " << testing::PrintToString(tekst);
            }
        }
}

// The same for a loaded single-byte alphabet: random bytes, half of them
// its letters, every byte value among the rest.
inline void porownajsciezkibajtow(std::mt19937 &los, int teksty)
{
    const std::vector<sciezkautf8> sciezki = sciezkiwektorowe();
    for (std::int32_t klucz = 0; klucz <= jezyk.ile; ++klucz)
        for (const bool wstecz : {false, true}) {
            const przeklad t = zbudujprzeklad(jezyk, klucz, wstecz);
            for (int proba = 0; proba < teksty; ++proba) {
                std::string tekst(los() % 400, '\0');
                for (char &c : tekst) {
                    const auto i = static_cast<std::size_t>(los() % static_cast<unsigned>(std::max(jezyk.ile, 1)));
                    c = static_cast<char>(los() % 2 && jezyk.ile > 0 ? (los() % 2 ? jezyk.male[i] : jezyk.duze[i])
                                                                     : los() % 256);
                }
                const std::size_t od = los() % 40, ciecie = los() % (tekst.size() + 1);
                const std::string zwykla = przezsciezke(sciezkautf8::zwykla, t, tekst, od, ciecie);
                for (sciezkautf8 s : sciezki)
                    ASSERT_EQ(przezsciezke(s, t, tekst, od, ciecie), zwykla)
                        << "path " << static_cast<int>(s) << " key " << klucz << (wstecz ? " back" : "");
            }
        }
}
