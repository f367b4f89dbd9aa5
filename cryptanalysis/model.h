// A letter n-gram model of a language, read from the file beside its
// alphabet, and the log-probability of a text's letters under it, with
// Witten-Bell smoothing: the key search's score for short texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A model symbol: 0 is a word boundary (a run of non-letters, or a text's
// start or end), 1..N the letters of jezyk by index.
using symbol = std::uint8_t;

// An open-addressing table from a packed n-gram (its length and up to four
// symbols) to a number. Its hash is seeded per process, so that nobody who
// writes a model file can choose keys that crowd one run of slots; no key
// lies further than `najdalej` slots past its home.
struct tablicangramow {
    std::vector<std::uint32_t> klucze; // UINT32_MAX: empty
    std::vector<float> wartosci;
    std::uint32_t maska = 0;
    std::uint32_t najdalej = 0;
    std::uint64_t ziarno = 0;
};

struct modeljezyka {
    int rzad = 0;        // the longest n-gram, 1 to 4
    int symbole = 0;     // N + 1
    std::size_t ngramow = 0; // the n-grams read
    // For an n-gram h w: c(h w) / (c(h) + T(h)), where c(h) is how often h
    // was followed by anything and T(h) by how many different symbols.
    tablicangramow ngramy;
    // For a context h: T(h) / (c(h) + T(h)), the weight of the shorter one.
    tablicangramow konteksty;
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
    NIEMODEL,    // no header line, or no n-gram of the alphabet's letters
    OBCY,        // most of its n-grams hold characters the alphabet lacks
};

struct wczytaniemodelu {
    stanmodelu stan = stanmodelu::WCZYTANY;
    int blad = 0; // errno, for NIECZYTELNY
};

// Reads the model at the path for the loaded jezyk: its letters are matched
// to jezyk's lowercase forms. The model is set only when the file is read;
// lines with a letter jezyk lacks are left out, and when those are more than
// the lines read, the model is another language's and is refused.
wczytaniemodelu wczytajmodel(const std::string &sciezka, modeljezyka &model);

// A model of single letters from jezyk's weights, for a language without a
// model file: one boundary for every KROKSLOWA letters.
modeljezyka modelzwag();

// The natural log-probability of the symbols s[1..n) after s[0], each given
// up to rzad-1 symbols before it.
double logprawdopodobienstwo(const modeljezyka &model, const symbol *s, std::size_t n);

// Packs an n-gram of up to four symbols with its length (for the tables).
inline std::uint32_t spakuj(const symbol *s, int dlugosc)
{
    std::uint32_t klucz = static_cast<std::uint32_t>(dlugosc);
    for (int i = 0; i < dlugosc; ++i)
        klucz |= static_cast<std::uint32_t>(s[i]) << (3 + 7 * i);
    return klucz;
}
