// What of a text the letter n-grams do not score: each unit of a run of
// non-letters (blanks, digits, punctuation, symbols, letters of no alphabet
// the model has, bytes that begin no character) after the unit before it
// in its run, and the case of each letter in its context. Counted on the
// same text as the letters, so that every character of a reading is weighed
// and no reading gains by having fewer letters to score.
#pragma once

#include "cryptanalysis/niezerowany.h"

#include <cstdint>
#include <string>
#include <vector>

// The numbers of a model's units: the markers of a run's start after a
// letter, of the text's start (where the run may be empty) and of a run's
// end, a unit never seen, then the units seen, by code.
constexpr std::uint32_t ZNAKSTART = 0, ZNAKPOCZATEK = 1, ZNAKKONIEC = 2, ZNAKNIEWIDZIANY = 3, PIERWSZYZNAK = 4;

// Units a model may have: the numbers of a pair take 16 bits each.
constexpr std::uint32_t MAKSZNAKOW = 0xFFFF - PIERWSZYZNAK;

// A unit's code: a code point of a UTF-8 model's text, a byte of another's;
// a byte that begins no UTF-8 character is this plus the byte.
constexpr std::uint32_t KODBAJTU = 0x110000;

// The contexts of a letter's case: the text's start; after a run that ends
// a sentence (one with '.', '!', '?' or a line end); after another run, the
// word before it not ending in two uppercase letters, or ending so; after
// an uppercase letter that begins its word; after two uppercase letters or
// more; after a lowercase one. Uppercase letters in a row are how headings
// and shouting are written, and cost little once begun.
enum kontekstwielkosci { WPOCZATKU, POZDANIU, POBIEGU, POBIEGUWIELKICH, POWIELKIEJ, WWIELKICH, POMALEJ, KONTEKSTOW };

struct modelznakow {
    bool jest = false;      // the model's file counted them; else each byte costs as one of 256
    bool utf8 = false;      // codes are code points, else bytes
    std::vector<std::uint32_t> kody;      // the units seen, ascending: unit PIERWSZYZNAK + i
    niezerowany<float> pojedyncze;        // by unit: log P of it alone (what a pair falls back to)
    niezerowany<float> powrot;            // by unit: log of the share a unit after it falls back
    niezerowany<std::uint32_t> pary;      // (before << 16 | after), ascending
    niezerowany<float> wartoscipar;       // log P(after | before) of each pair
    float wielkosc[KONTEKSTOW][2] = {};   // log P(uppercase), log P(lowercase)
    // Made from the above by zaindeksujznaki, for the lookups: where each
    // unit's pairs begin among pary (one more, their end), and the number
    // of each ASCII code's unit.
    std::vector<std::uint32_t> odpary;
    std::uint32_t ascii[128] = {};
};

// The lookups' indices of a model built or read.
void zaindeksujznaki(modelznakow &m);

// One line's counts: a unit (ZNAKSTART, ZNAKPOCZATEK or a code + PIERWSZYZNAK)
// followed by another (ZNAKKONIEC or a code + PIERWSZYZNAK), and how often.
struct licznikpary {
    std::uint32_t przed, po;
    std::uint64_t ile;
};

// The smoothed model of the counts (Witten-Bell: a pair never seen falls
// back to its unit alone, that to any unit of the code space, of 2^21 code
// points or of 256 bytes), and of each context's uppercase and lowercase
// letters (one more of each). utf8: whether the codes are code points.
modelznakow zbudujznaki(const std::vector<licznikpary> &pary, const std::uint64_t (&wielkosc)[KONTEKSTOW][2],
                        bool utf8);

// Whether a model read from a compact file is one zbudujznaki could give,
// so that no lookup reads out of bounds: at most MAKSZNAKOW codes,
// ascending, within the code space; a log-probability by unit; pairs
// ascending, of units the model has, none after the end or before a start;
// every log-probability finite, from log(DBL_MIN) to 0. A model of no
// counts has nothing but zeros.
bool dobreznaki(const modelznakow &m);

// The number of the unit of a code, ZNAKNIEWIDZIANY when the model never saw it.
std::uint32_t numerznaku(const modelznakow &m, std::uint32_t kod);

// log P(po | przed) of two units' numbers.
double logznaku(const modelznakow &m, std::uint32_t przed, std::uint32_t po);

// Whether a unit's code ends a sentence, for the case of the letter after it.
inline bool konczyzdanie(std::uint32_t kod)
{
    return kod == '.' || kod == '!' || kod == '?' || kod == '\n';
}

// A line "cezar-znaki A B N" or "cezar-wielkosc K U L" of a model's text,
// added to the counts; false when the line is neither. A malformed one is
// taken as read and left out, as a malformed n-gram is.
bool czytajwierszznakow(const char *wiersz, const char *koniec, std::vector<licznikpary> &pary,
                        std::uint64_t (&wielkosc)[KONTEKSTOW][2], bool utf8);
