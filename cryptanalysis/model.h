// A letter n-gram model of a language, read from the file beside its
// alphabet, and the log-probability of a text's letters under it, with
// Witten-Bell smoothing: the key search's score for short texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A model symbol: 0 is a word boundary (a run of non-letters, or a text's
// start or end), 1..N the letters of jezyk by index.
using symbol = std::uint8_t;

// An open-addressing table from a packed n-gram (its length and up to four
// symbols) to a number.
struct tablicangramow {
    std::vector<std::uint32_t> klucze; // UINT32_MAX: empty
    std::vector<float> wartosci;
    std::uint32_t maska = 0;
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

// Reads the model at the path for the loaded jezyk: its letters are matched
// to jezyk's lowercase forms. False when the file cannot be read or is not a
// model; lines with a letter jezyk lacks are left out.
bool wczytajmodel(const std::string &sciezka, modeljezyka &model);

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
