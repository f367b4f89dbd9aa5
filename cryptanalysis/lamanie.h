// The command line's key search as a policy: every alphabet tried is scored
// by its n-gram model or by the letter frequencies, and the best is chosen.
// It reads nothing and prints nothing: the console loads the alphabets and
// their models (the tables a search is to score with by the step it hands
// the search), reads the input, and shows what this returns; the
// benchmarks call the same functions.
#pragma once

#include "cryptanalysis/histogram.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "language/jezyk.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// How keys are scored: by the alphabet's n-gram model when it has one, or
// always by the letter frequencies, the menu's rule.
enum class metodaoceny { NGRAMY, PUNKTY };

// One alphabet to try, with the model that serves it when it has one (which
// several alphabets may share).
struct jezykdolamania {
    std::string nazwa;                 // as the answer names it: rot47 (angielski)
    alfabet litery{};
    const modeljezyka *model = nullptr;
    // The alphabet's own name (its file's, or the name -a is given) and the
    // code of the language whose model reads it, "" for none: ROT47 read by
    // a language's model is that language's.
    std::string alfabetnazwa, jezyk;
};

// The log of each alphabet's weight among the readings before the text is
// read, its keys together, by the table of aprioryczne.h: its kind among the
// alphabets tried, its language's writers, the weight of an alphabet read by
// several languages' models shared among them by theirs; a code page's lower
// when the sample is UTF-8. The weights sum to 1. By whether the sample is
// UTF-8: [0] for one that is not, [1] for one that is.
std::array<std::vector<double>, 2> aprioryczne(const std::vector<jezykdolamania> &jezyki);

// The log prior of one key of the alphabet, given its alphabet's: shared by
// its keys alike (premiaklucza says by how much ROT47's own key is more).
double aprioryklucza(const jezykdolamania &j, double aprior);

// Whether a model may score an alphabet that belongs to no language (ROT47's
// ring, one typed with -a): it can read the alphabet's texts (modelpasuje),
// at least half of the alphabet's letters (its forms that are letters at
// all, not digits or punctuation) are the model's, so that a model of a few
// letters does not judge an alphabet of many, and the model's letters that
// the alphabet lacks make at most 1% of its text, unless the alphabet has
// letters beyond ASCII.
bool modelsluzy(const modeljezyka &model, const alfabet &a);

// Whether the alphabet's key comes from its n-gram model on the sample: else
// the letter frequencies of the whole input decide it.
bool decydujemodel(const jezykdolamania &j, metodaoceny metoda);

// What the search found for one alphabet.
struct wynikjezyka {
    bool zmodelu = false;                 // scored by its n-gram model
    std::vector<std::int64_t> odleglosci; // else by the menu's rule: every key's distance
    std::vector<double> oceny;            // with a model: every key's log-probability
    std::int32_t klucz = 0;
    // For choosing among alphabets, higher is better: the log of the best
    // key's likelihood and prior (its alphabet's and its key's share).
    double wynik = 0;
    // The log-likelihood of the text as noise: random letters of this
    // alphabet between runs its model reads (ocenaszumu).
    double szum = 0;
    int litery = 0;                       // the text's letter units in this reading
    // By the shift d of the digits (ocenycyfr), what undoing it adds to any
    // key's score; empty when the text's digits cannot have moved.
    std::vector<double> cyfry;
};

// What scoring the alphabets needs whatever the text, made once for a run
// of many texts (the lines of -l): the tables of each one's model, or of its
// model of single letters from the weights when the letter frequencies
// decide it, and, for a search that scores only the keys that may matter,
// each model's table of pairs (zbudujpary): the model's own where its
// compact file holds it (shared, not copied: some sixty models' tables are
// half a megabyte), else built here and owned with the rest.
struct przygotowanie {
    std::vector<modeljezyka> zwag;    // by alphabet: modelzwag, where it has no model
    std::vector<ocenyalfabetu> oceny; // by alphabet, over its model or zwag's
    std::map<const modeljezyka *, std::shared_ptr<const std::vector<double>>> pary;
    // The letters a text must have for there to be something to break: of
    // every alphabet with case, when there is one, else of every alphabet
    // (so that a ring of every printable character without case, ROT47's,
    // does not take a text of digits for a ciphertext).
    std::vector<zbiorliter> litery;
    // aprioryczne's for a sample that is not UTF-8, and for one that is:
    // they depend on the alphabets alone besides, and -l asks at every line.
    std::array<std::vector<double>, 2> aprior;
};

przygotowanie przygotujlamanie(const std::vector<jezykdolamania> &jezyki, metodaoceny metoda, bool zparami);

// Whether the text has a letter of przygotowanie's alphabets that count.
bool maliteryktoregos(const przygotowanie &prz, const std::string &tekst);

struct wyniklamania {
    std::vector<wynikjezyka> wyniki; // one for each alphabet, in the order given
    std::vector<double> aprior;      // each alphabet's, as aprioryczne gives it
    bool jest = false;               // some alphabet was scored
    std::size_t najlepszy = 0;       // the highest score, the first on a tie
};

// The front end's step that reads the n-gram tables of the models given
// (a compact file's second part: wczytajmodel.h), which the search calls
// before any of them scores, with those it will score with alone; none
// when every model is read whole.
using doczytywanie = std::function<void(const std::vector<const modeljezyka *> &)>;

// Every alphabet scored, whatever the text's encoding, and the best of
// them, on tables prepared for the alphabets, with every key scored or,
// given wybrane (for an answer that shows no key but the best, on tables
// prepared with their pairs), only those that may matter: every key of
// every alphabet with a model is first scored by pairs of symbols
// (ocenywstepne) and its characters, with its prior, and only the keys
// within WYBORKLUCZY nats of their alphabet's best, of an alphabet whose best
// is within WYBORJEZYKOW of the best of all, are scored by the model. A key that far
// behind by pairs is as far behind in context on real text: it keeps its
// score by pairs, though never within WYBORKLUCZY of the best the model
// gave, so that its share of the probability is counted and the best is
// always one the model scored.
wyniklamania zlamszyfr(const std::vector<jezykdolamania> &jezyki, const przygotowanie &prz, const histogramtekstu &h,
                       const std::string &probka, metodaoceny metoda, bool wybrane, const doczytywanie &doczytaj);

constexpr double WYBORKLUCZY = 16.0;
constexpr double WYBORJEZYKOW = 16.0;
