// How the answer's probabilities are made to mean what they say: on
// held-out text, among answers given at P%, about P% right. By the text's
// letters, a curve for each probability, logistic in two log-odds: of the
// answer against the other readings, and against noise, which the raw
// posterior weighs alike though they are wrong in other ways (a text two
// readings write alike is a coin's toss; one that random letters explain
// nearly as well is, in held-out text, most often right). Fitted by
// tools/kalibruj.py on a part of the held-out halves of the corpora.
#pragma once

struct krzywa {
    double a, c, b; // 1 / (1 + exp(-(a * readings' log-odds + c * noise's + b)))
};

struct kalibracja {
    int odliter;           // for texts of at least this many letters
    krzywa tekst, jezyk;   // the text's probability, the language's
};

// The calibration of a text of that many letters.
const kalibracja &kalibracjadla(int litery);

// A probability by its log-odds against the other readings and against
// noise (log p - log(1 - p) each, which tells apart what a probability near
// 1 cannot) through the curve.
double skalibruj(const krzywa &k, double wobecodczytow, double wobecszumu);
