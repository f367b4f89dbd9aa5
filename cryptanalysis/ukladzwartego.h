// The layout of a model's compact file (zwartymodel.h), defined once for
// its writer, its reader and the tests that spoil it field by field: a
// header of fixed fields, in this machine's byte order, then the arrays.
#pragma once

#include "cryptanalysis/znaki.h"

#include <cstddef>
#include <cstdint>

// "cezar-nb", the version, and a number that reads otherwise on a machine
// of the other byte order.
constexpr char MAGIAZWARTEGO[8] = {'c', 'e', 'z', 'a', 'r', '-', 'n', 'b'};
constexpr std::uint32_t WERSJAZWARTEGO = 3;
constexpr std::uint32_t ZNACZNIKZWARTEGO = 0x01020304u;

// A table's slots, its longest probe and its seed.
struct opistablicy {
    std::uint32_t rozmiar = 0, najdalej = 0;
    std::uint64_t ziarno = 0;
};

// The header, as it lies in the file: every field at its natural
// alignment, so that the struct has no gap before its last field.
struct naglowekzwartego {
    char magia[8] = {};
    std::uint32_t wersja = 0, znacznik = 0;
    std::uint64_t rozmiartekstu = 0; // the text's size
    std::uint32_t rzad = 0, litery = 0;
    std::uint32_t utf8 = 0, znaki = 0; // 0 or 1 each: modelznakow's utf8 and jest
    std::uint32_t kodow = 0, parznakow = 0;
    std::uint64_t ngramow = 0;
    opistablicy ngramy, konteksty;
    float wielkosc[KONTEKSTOW][2] = {};
    std::uint32_t zlozen = 0;
};

// The header's bytes in the file: up to its last field, without the
// struct's padding after it.
constexpr std::size_t DLUGOSCNAGLOWKA = offsetof(naglowekzwartego, zlozen) + sizeof(std::uint32_t);
static_assert(DLUGOSCNAGLOWKA == 148 && offsetof(naglowekzwartego, ngramy) == 56 &&
                  offsetof(naglowekzwartego, wielkosc) == 88,
              "the compact file's header lies as version 3 has it");

// Where each array begins in a file of the header's counts, in the order
// they follow the header, and where the file ends.
struct ukladzwartego {
    std::uint64_t wystapienia, litery, pary, kody, pojedyncze, powrot, paryznakow, wartoscipar, zlozenia,
        logzlozen, kluczengramow, wagingramow, kluczekontekstow, wagikontekstow, koniec;
};

// The arrays' places: each letter's count (8 bytes) and code (4), the pairs'
// log-probabilities (8, symbols squared), the characters' codes (4),
// their units' log-probabilities and fallbacks (4 each, a unit), their pairs
// and values (4 each), the folds' codes and log-shares (4 each), then the
// two tables' keys and weights (4 each, a slot).
constexpr ukladzwartego rozlozzwarty(const naglowekzwartego &n)
{
    const std::uint64_t symbole = std::uint64_t{n.litery} + 1;
    const std::uint64_t jednostek = n.znaki != 0 ? std::uint64_t{n.kodow} + PIERWSZYZNAK : 0;
    ukladzwartego u{};
    u.wystapienia = DLUGOSCNAGLOWKA;
    u.litery = u.wystapienia + 8 * std::uint64_t{n.litery};
    u.pary = u.litery + 4 * std::uint64_t{n.litery};
    u.kody = u.pary + 8 * symbole * symbole;
    u.pojedyncze = u.kody + 4 * std::uint64_t{n.kodow};
    u.powrot = u.pojedyncze + 4 * jednostek;
    u.paryznakow = u.powrot + 4 * jednostek;
    u.wartoscipar = u.paryznakow + 4 * std::uint64_t{n.parznakow};
    u.zlozenia = u.wartoscipar + 4 * std::uint64_t{n.parznakow};
    u.logzlozen = u.zlozenia + 4 * std::uint64_t{n.zlozen};
    u.kluczengramow = u.logzlozen + 4 * std::uint64_t{n.zlozen};
    u.wagingramow = u.kluczengramow + 4 * std::uint64_t{n.ngramy.rozmiar};
    u.kluczekontekstow = u.wagingramow + 4 * std::uint64_t{n.ngramy.rozmiar};
    u.wagikontekstow = u.kluczekontekstow + 4 * std::uint64_t{n.konteksty.rozmiar};
    u.koniec = u.wagikontekstow + 4 * std::uint64_t{n.konteksty.rozmiar};
    return u;
}
