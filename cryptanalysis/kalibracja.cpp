// The calibration table: written by tools/kalibruj.py, by length class.
#include "cryptanalysis/kalibracja.h"

#include <cmath>

namespace {

// KALIBRACJA-OD: tools/kalibruj.py writes the lines below.
constexpr kalibracja TABELA[] = {
    {0, {0.190339, 0.203973, -1.662245}, {0.144325, 0.192004, -2.448680}},
    {15, {0.093665, 0.148508, -0.886079}, {0.166973, 0.144042, -3.842348}},
    {25, {0.079571, 0.134445, -1.578221}, {0.192276, 0.143383, -5.301707}},
    {40, {0.138698, 0.166800, -3.789866}, {0.160301, 0.147648, -5.405683}},
    {70, {0.125188, 0.155999, -3.205091}, {0.111650, 0.154542, -2.957491}},
};
// KALIBRACJA-DO

} // namespace

const kalibracja &kalibracjadla(int litery)
{
    const kalibracja *wynik = &TABELA[0];
    for (const kalibracja &k : TABELA)
        if (litery >= k.odliter)
            wynik = &k;
    return *wynik;
}

double skalibruj(const krzywa &k, double wobecodczytow, double wobecszumu)
{
    return 1.0 / (1.0 + std::exp(-(k.a * wobecodczytow + k.c * wobecszumu + k.b)));
}
