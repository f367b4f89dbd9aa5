// How far the key search's answer can be trusted: the confidence of the best
// candidate against every other and against noise, and how well its
// decryption fits its language among real texts of the same length.
#pragma once

#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/ocena.h"

#include <string>
#include <vector>

struct odpowiedz {
    double pewnosc = 0;       // the best candidate's posterior, in percent
    double pewnoscszumu = 0;  // the posterior of noise, in percent
    int litery = 0;           // the sample's letter units in the best alphabet
    bool mamiare = false;     // the best one's model is calibrated: dopasowanie is known
    double dopasowanie = 0;   // the share of real texts of that length that score lower, in percent
    bool pasuje = true;       // something fits: neither noise nor a poor fit
};

// The text as noise: a word boundary one symbol in six, each letter unit one
// of the alphabet's letters, each byte of a unit that is no letter one of
// 256, all equally likely.
double ocenaszumu(const tekstmodelu &tekst, int ileliter);

// The answer to wynik (which found something) on the sample. Every key of
// every alphabet scored is one candidate of equal weight; noise weighs as
// much as all of them together, so that choosing the best among many keys
// and alphabets is paid for. When the best one was scored by its model,
// nothing fits when noise is likelier than all candidates together, or when
// that model is calibrated and its decryption scores below nearly every real
// text of that length (PROGDOPASOWANIA) and far below their mean per letter
// (ODSTEPDOPASOWANIA). By the letter frequencies something always fits.
odpowiedz ocenodpowiedz(const std::vector<jezykdolamania> &jezyki, const wyniklamania &wynik,
                        const std::string &probka);

// The search and its answer as the command line gives them: with only the
// keys that may matter when wybrane (see zlamszyfr), and, when nothing fits
// then, again with every key, since the keys left out may not be far
// behind. odp is the answer of the search returned (set when it found
// something), kazdy whether that search scored every key.
wyniklamania zlamiocen(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane, odpowiedz &odp, bool &kazdy);

// The confidence of each candidate of the list (uszeregujkandydatow's, best
// first), in the answer's terms: its posterior against every other
// candidate and noise, as odp.pewnosc is the first one's. A candidate of the
// letter frequencies keeps none.
void nadajpewnosci(std::vector<kandydat> &lista, const odpowiedz &odp);

// Below this share of real texts (in percent), and this many nats per letter
// below their mean, a decryption does not fit.
constexpr double PROGDOPASOWANIA = 0.1;
constexpr double ODSTEPDOPASOWANIA = 2.0;
