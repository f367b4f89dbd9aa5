// How far the key search's answer can be trusted: every reading (alphabet,
// key) weighed by its likelihood and its prior against every other and
// against noise; the readings that write the same text summed, as are a
// language's; each probability calibrated on held-out text.
#pragma once

#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/ocena.h"

#include <string>
#include <vector>

// The next likeliest language is named beside the answer's when its
// probability is at least this, in percent.
constexpr double PROGDRUGIEGO = 5.0;

struct odpowiedz {
    // The reading whose text is written: the best of the text likeliest to
    // be right.
    std::size_t jezyk = 0;
    std::int32_t klucz = 0;
    std::int32_t cyfry = 0;      // the shift of the digits in their own ring of ten, 0 when they stay
    double pewnosc = 0;          // that the text written is right, in percent, calibrated
    double pewnoscszumu = 0;     // that the text is noise: random letters or bytes, in percent
    std::string kodjezyka;       // the language named ("" when no model read the text)
    double pewnoscjezyka = 0;    // that the language named is the text's, in percent, calibrated
    std::string drugijezyk;      // the language next most likely, when it is not unlikely
    double pewnoscdrugiego = 0;  // its probability, calibrated, at most 100 - pewnoscjezyka
    int litery = 0;              // the letter units of the text written
    bool pasuje = true;          // something fits: noise is not likelier than the text written
    // The log-odds of the text and of the language before the calibration,
    // against the other readings and against noise, from which
    // tools/kalibruj.py fits it.
    double logszans = 0, logszansszumu = 0, logszansjezyka = 0, logszansjezykaszumu = 0;
};

// The answer to wynik (which found something) on the sample: readings of a
// model weighed as they were scored; an alphabet of the letter frequencies
// by its one key, which always fits.
odpowiedz ocenodpowiedz(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                        const std::string &probka);

// The search and its answer as the command line gives them: with only the
// keys that may matter when wybrane (see zlamszyfr), and, when nothing fits
// then, again with every key, since a key left out may be the one (each
// search reading first the tables it needs by doczytaj). odp is
// the answer of the search returned (set when it found something), kazdy
// whether that search scored every key.
wyniklamania zlamiocen(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane, const doczytywanie &doczytaj,
                       odpowiedz &odp, bool &kazdy);

// A reading: an alphabet by its index among the alphabets tried, its key,
// and the shift of the digits that are no letters of it.
struct odczytklucza {
    std::size_t jezyk = 0;
    std::int32_t klucz = 0, cyfry = 0;
    bool operator==(const odczytklucza &o) const { return jezyk == o.jezyk && klucz == o.klucz && cyfry == o.cyfry; }
};

// One decryption as -w lists it: the readings that write it, best first,
// and its probability.
struct odszyfrowanie {
    std::vector<odczytklucza> odczyty;
    double pewnosc = 0;     // calibrated, in percent
    bool mapewnosc = false; // by a model; the menu's rule gives none
};

// Every decryption the readings of wynik write, each once, the likeliest
// first (the answer's first); those of an alphabet of the letter
// frequencies in the menu's order. poklucze: instead, the best alphabet's
// keys 0, 1, 2, ... each with its decryption's probability.
std::vector<odszyfrowanie> odszyfrowania(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                                         const std::string &probka, bool poklucze);
