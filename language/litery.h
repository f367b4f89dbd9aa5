// The distinct letter forms of an alphabet (both columns), numbered, and a lookup
// from a unit of a text to its number that does not search the alphabet:
// the tables that the cipher and the letter count build once per call.
#pragma once

#include "language/jezyk.h"
#include "language/utf8.h"

#include <array>
#include <cstdint>
#include <vector>

struct zbiorliter {
    bool utf8 = false;                          // forms are code points, texts UTF-8
    std::vector<std::uint32_t> formy;           // form number -> byte or code point
    std::array<std::int16_t, 256> bajty;        // byte (single-byte), or ASCII byte -> number, -1
    std::vector<std::uint32_t> kody;            // open addressing for the other code points
    std::vector<std::int16_t> numery;           //   of a UTF-8 alphabet: code, its number
    std::uint32_t maska;
};

// The forms of the letters 0..N-1 of the alphabet, each numbered once, in
// the order male[0], duze[0], male[1], ...
zbiorliter zbierzlitery(const alfabet &a);

// The same, then the other forms given (each numbered once too): the units
// that a model reads as letters beside the alphabet's. utf8: whether the
// texts are read as UTF-8.
zbiorliter zbierzlitery(const alfabet &a, bool utf8, const std::vector<std::uint32_t> &inne);

// The number of a form, or -1 when no letter has it.
inline int numerformy(const zbiorliter &zbior, std::uint32_t kod)
{
    if (kod < 256 && (kod < 128 || !zbior.utf8))
        return zbior.bajty[kod];
    for (std::uint32_t i = (kod * 2654435761u) >> 16 & zbior.maska;; i = (i + 1) & zbior.maska) {
        if (zbior.numery[i] < 0 || zbior.kody[i] == kod)
            return zbior.numery[i];
    }
}

// A unit of a UTF-8 text: its form number (-1 for a unit that is no letter)
// and its length in bytes.
struct jednostkautf8 {
    int numer;
    std::size_t dlugosc;
};

// The unit that the n bytes at p begin with (n > 0): an ASCII byte, a
// character, or a byte that begins none; of length 0 when a character is cut
// by the end and more may follow (not `ostatni`).
inline jednostkautf8 nastepnajednostka(const zbiorliter &zbior, const unsigned char *p, std::size_t n, bool ostatni)
{
    if (p[0] < 0x80)
        return {zbior.bajty[p[0]], 1};
    std::uint32_t kod;
    const int dlugosc = dekodujznak(p, n, kod);
    if (dlugosc == 0)
        return {-1, !ostatni && urwanyznak(p, n) ? std::size_t{0} : std::size_t{1}};
    return {numerformy(zbior, kod), static_cast<std::size_t>(dlugosc)};
}

// Calls f(numer, poczatek, dlugosc) for each unit of the bytes [p, p+n): its
// form number (-1 for a unit that is no letter) and where its bytes lie. In a
// UTF-8 alphabet a character cut by the end is left for the next call unless
// `ostatni`; returns the bytes used.
template <typename F>
std::size_t przejdzjednostki(const zbiorliter &zbior, const unsigned char *p, std::size_t n,
                             bool ostatni, F f)
{
    if (!zbior.utf8) {
        for (std::size_t i = 0; i < n; ++i)
            f(zbior.bajty[p[i]], i, std::size_t{1});
        return n;
    }
    std::size_t i = 0;
    while (i < n) {
        const jednostkautf8 j = nastepnajednostka(zbior, p + i, n - i, ostatni);
        if (j.dlugosc == 0)
            break;
        f(j.numer, i, j.dlugosc);
        i += j.dlugosc;
    }
    return i;
}
