// How often the key search meets each reading of a text before it reads it:
// the kinds of alphabets in one table (aprioryczne.cpp), and each language
// by how many people write it (language/nazwy.tsv). These priors weigh the
// readings' likelihoods into the answer's probabilities.
#pragma once

#include <string>
#include <vector>

// The kinds of alphabets, by their files' names.
enum class rodzajalfabetu {
    PELNY,        // a language's whole alphabet: NAME-utf8, or NAME when it has no other
    BEZZNAKOW,    // NAME beside NAME-utf8: the language typed without its diacritics
    SKROCONY,     // NAME-utf8-NN: a ring that leaves some letters out, as textbooks shift
    STRONAKODOWA, // NAME-cpNNNN, NAME-isoNNNN: a code page
    ROT47,        // rot47: the printable ASCII characters, read by every language's model
    WLASNY,       // a user's: -a, or a file of no language the table knows
};

// The kind of the alphabet of that name, among the names of every alphabet
// tried (NAME is PELNY unless NAME-utf8 is among them).
rodzajalfabetu rodzajpoznazwie(const std::string &nazwa, const std::vector<std::string> &nazwy);

// The weight of a kind, before the text is read; a code page's, when the
// text is UTF-8 (a code page is met where a text's bytes are not).
double wagarodzaju(rodzajalfabetu rodzaj, bool tekstwutf8);

// The weight of a language by its code: its writers (in millions) to the
// power WYKLADNIKPISZACYCH, so that a language of a few million is not
// drowned by one of a billion in a short text; 1 for a code of no language.
double wagajezyka(const std::string &kod);
constexpr double WYKLADNIKPISZACYCH = 0.5;

// How much likelier one key of an alphabet is than its share, as the log
// of its prior over 1/N: ROT47's own shift, by 47, is half of ROT47's
// texts; every key of every other alphabet is as likely as the others.
double premiaklucza(const std::string &alfabetnazwa, int ile, int klucz);
// The same where the alphabet's name was looked at once (jestrot47): a
// search asks for every key of every alphabet.
bool jestrot47(const std::string &alfabetnazwa, int ile);
double premiaklucza(bool rot47, int klucz);
constexpr double UDZIALROT47 = 0.5;

// How often a ciphertext's digits were shifted too, in their own ring of
// ten, where they are no letters of the alphabet: by the letters' key
// (as some tools do) and by 5 (ROT5), which ROT18 adds to ROT13, the key
// 13 of the 26 letters; else they are as they were. The weight of a digit
// shift d for the key k of an alphabet of n letters.
double udzialcyfr(int d, int klucz, int n);
constexpr double UDZIALCYFRKLUCZA = 0.02;
constexpr double UDZIALROT5 = 0.01;
constexpr double UDZIALROT18 = 0.1;

// The noise hypotheses' weights, against the readings' weights, which sum
// to 1: random letters of an alphabet, and random bytes.
constexpr double WAGASZUMULITER = 0.01;
constexpr double WAGASZUMUBAJTOW = 0.005;
