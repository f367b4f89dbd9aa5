// A letter n-gram model of a language, once read (budowamodelu.h,
// wczytajmodel.h), and the log-probability of a text's letters under it,
// with Witten-Bell smoothing: the key search's score for short texts. A
// model knows its own letters, so that it serves every alphabet of its
// language: the letters an alphabet leaves out of its ring are still read as
// the language's letters. Scoring reads nothing and changes nothing.
#pragma once

#include "cryptanalysis/niezerowany.h"
#include "cryptanalysis/znaki.h"
#include "language/jezyk.h"
#include "language/litery.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A model symbol: 0 is a word boundary (a run of non-letters, or a text's
// start or end), 1..N the model's letters in the order its file first names
// them; seven bits, so at most MAKSSYMBOLI letters.
using symbol = std::uint8_t;
constexpr int MAKSSYMBOLI = 126;

// An open-addressing table from a packed n-gram (its length and up to four
// symbols) to a number. Its hash is seeded per process, so that nobody who
// writes a model file can choose keys that crowd one run of slots; no key
// lies further than `najdalej` slots past its home.
struct tablicangramow {
    niezerowany<std::uint32_t> klucze; // UINT32_MAX: empty
    niezerowany<float> wartosci;
    std::uint32_t maska = 0;
    std::uint32_t najdalej = 0;
    std::uint64_t ziarno = 0;
};

struct modeljezyka {
    int rzad = 0;        // the longest n-gram, 1 to 4
    int symbole = 0;     // N + 1
    bool utf8 = false;   // its letters are characters of a UTF-8 file, else bytes
    std::vector<std::uint32_t> litery;    // the lowercase form of symbol i + 1
    std::vector<std::uint64_t> wystapienia; // the count of each letter alone
    // Everything between the letters and the letters' case, from the file's
    // cezar-znaki and cezar-wielkosc lines (none in a model of the weights).
    modelznakow znaki;
    // A model of letters folded to ASCII (Polish typed without diacritics)
    // reads a letter with diacritics that a ring of 26 left in a text as
    // its base letter: how often its base letter carried that mark in the
    // items before they were folded, from the cezar-zlozenie lines, as the
    // log of the share, by the letter's lowercase form, ascending.
    std::vector<std::uint32_t> zlozenia;
    std::vector<float> logzlozen;
    std::size_t ngramow = 0; // the n-grams read
    // The log-probability of each symbol w after each v alone, at [v *
    // symbole + w], as zbudujpary gives it: a compact file holds it beside
    // the letters, so that the key search can rank keys before the tables
    // are read; empty for a model read from its text.
    std::vector<double> pary;
    // Whether the n-gram tables below are read: a compact file's first part
    // alone leaves them to a step of their own (doczytajtablice), which
    // must come before the model scores a sequence.
    bool tablice = false;
    // For an n-gram h w: c(h w) / (c(h) + T(h)), where c(h) is how often h
    // was followed by anything and T(h) by how many different symbols.
    tablicangramow ngramy;
    // For a context h: T(h) / (c(h) + T(h)), the weight of the shorter one.
    tablicangramow konteksty;
    // The tables' values for the empty context, each one-symbol context and
    // each n-gram of one and two symbols, by symbol: what every score looks
    // up most, with no hash and in a few cache lines. Made from the tables
    // when they are set (zbudujkrotkie).
    std::vector<float> krotkie;
};

// The largest model file read: 16 MiB, 35 times the largest shipped model
// (460 KB), so that any model counted the way tools/jezyki.py counts fits,
// while a file made to exhaust memory is refused after one byte more, and
// reading the largest that fits takes about 150 MB at its peak.
constexpr std::size_t MAKSMODELU = std::size_t{16} << 20;

// What became of a model file.
enum class stanmodelu {
    WCZYTANY,    // read
    BRAK,        // there is no such file: the letter frequencies decide
    NIECZYTELNY, // it cannot be opened or read, or is a folder (blad says why)
    NIEZWYKLY,   // neither a regular file nor a folder: a FIFO, a device, a socket
    ZADUZY,      // larger than MAKSMODELU
    NIEMODEL,    // no header line, or no n-gram
    OBCY,        // another language's: see modelpasuje
};

struct wczytaniemodelu {
    stanmodelu stan = stanmodelu::WCZYTANY;
    int blad = 0;        // errno, for NIECZYTELNY
    bool zwarty = false; // read from the compact form beside the file
};

// The longest probe a compact table may ask for: whoever writes a compact
// file chooses where its keys lie, so a lookup is bounded by this, not by
// a secret seed.
constexpr std::uint32_t MAKSODLEGLOSC = 64;

// The finaliser of splitmix64: every bit of the key moves every bit of the
// slot. Inline, as every look-up and the check of every key of a table
// read (zwartymodel.h) begin with it; static, so that each file has a copy
// of its own and the one compiled for AVX2 (sprawdzanie_avx2.cpp) is never
// the one another file's code calls.
static inline std::uint64_t wymieszaj(std::uint64_t x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9u;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

// The slot where a key's probe starts in a table of maska + 1 slots.
static inline std::uint32_t domklucza(std::uint32_t klucz, std::uint64_t ziarno, std::uint32_t maska)
{
    return static_cast<std::uint32_t>(wymieszaj(klucz ^ ziarno)) & maska;
}

// The table's keys and values again, in a table sized by how many they are
// (at most 60% of its slots taken) under the given seed, grown until no key
// lies more than MAKSODLEGLOSC past its home; laid out the same whatever
// the order of the keys in t.
tablicangramow uporzadkujtablice(const tablicangramow &t, std::uint64_t ziarno);

// WCZYTANY when the model can read texts of the alphabet, else OBCY: a
// UTF-8 model for a single-byte alphabet with letters beyond ASCII, or the
// other way round, or a model most of whose letters (by how often they
// occur) the alphabet lacks: another script's, or another code page's.
stanmodelu modelpasuje(const modeljezyka &model, const alfabet &a);

// The units a model reads in texts of the alphabet: the alphabet's forms,
// then the model's letters and their uppercase forms; read as UTF-8 when
// the alphabet or the model is.
zbiorliter zbiorocen(const modeljezyka &model, const alfabet &a);

// The model's letters below 256 by a table, for the look-ups of each form
// and letter of an alphabet: the symbol (letter s's is s + 1) of the first
// place of each, 0 where the model has none; and whether it names a letter
// twice, which both readers refuse, so that a caller that marks every place
// searches instead.
struct literyponizej256 {
    symbol symbole[256] = {};
    bool dwakroc = false;
};
literyponizej256 zindeksujlitery(const modeljezyka &model);

// The model's symbol of each form of zbior (one of zbiorocen): a letter of
// the alphabet is read as its lowercase form, where it first stands, else a
// form is read by its lowercase (Unicode's simple mapping in UTF-8, ASCII's
// in single bytes), as is a letter of a ring without case whose own form is
// none of the model's; 0 for a form that is none of the model's letters.
std::vector<symbol> symboleform(const modeljezyka &model, const alfabet &a, const zbiorliter &zbior);

// The log-probability that the model's letter s carries the marks of the
// letter with diacritics mala (lowercase) that it is read as: from the
// model's cezar-zlozenie counts; one never counted as half a time.
double logzlozenia(const modeljezyka &model, std::uint32_t mala, symbol s);

// a + b, or UINT64_MAX where that would overflow: counts of any file add up
// without wrapping.
inline std::uint64_t dodajliczby(std::uint64_t a, std::uint64_t b)
{
    return a > UINT64_MAX - b ? UINT64_MAX : a + b;
}

// Sets model.krotkie from its tables, and model.tablice: the last step of
// setting the tables, whoever reads them.
void zbudujkrotkie(modeljezyka &model);

// The natural log-probability of the symbols s[1..n) after s[0], each given
// up to rzad-1 symbols before it. The model's tables must be read.
double logprawdopodobienstwo(const modeljezyka &model, const symbol *s, std::size_t n);

// The model's log-probability of each symbol w after each symbol v alone,
// at [v * model.symbole + w].
std::vector<double> zbudujpary(const modeljezyka &model);

// Packs an n-gram of up to four symbols with its length (for the tables).
inline std::uint32_t spakuj(const symbol *s, int dlugosc)
{
    std::uint32_t klucz = static_cast<std::uint32_t>(dlugosc);
    for (int i = 0; i < dlugosc; ++i)
        klucz |= static_cast<std::uint32_t>(s[i]) << (3 + 7 * i);
    return klucz;
}
