// The calibration table: written by tools/kalibruj.py, by length class.
#include "cryptanalysis/kalibracja.h"

#include <cmath>

namespace {

// KALIBRACJA-OD: tools/kalibruj.py writes the lines below.
constexpr kalibracja TABELA[] = {
    {0, {0.246825, 0.267032, -2.540330}, {0.181115, 0.201337, -3.627760}},
    {15, {0.095572, 0.152507, -0.505183}, {0.146940, 0.126541, -3.392251}},
    {25, {0.091066, 0.132669, -1.291191}, {0.194117, 0.142156, -5.296741}},
    {40, {0.104705, 0.144475, -2.188376}, {0.182744, 0.140585, -5.805940}},
    {70, {0.151199, 0.159469, -3.588133}, {0.174857, 0.131733, -5.625822}},
};
// KALIBRACJA-DO

} // namespace

const kalibracja &kalibracjadla(int litery)
{
    const kalibracja *wynik = &TABELA[0];
    // The rows ascend by odliter, so the last one that matches wins: 30 letters pass 0, 15 and 25
    // and take the row of 25. A count below zero keeps the first row.
    for (const kalibracja &k : TABELA)
        if (litery >= k.odliter)
            wynik = &k;
    return *wynik;
}

double skalibruj(const krzywa &k, double wobecodczytow, double wobecszumu)
{
    // With both log-odds at 0 only b decides: the first row's text curve gives 1 / (1 +
    // exp(2.54)), about 0.07.
    return 1.0 / (1.0 + std::exp(-(k.a * wobecodczytow + k.c * wobecszumu + k.b)));
}
