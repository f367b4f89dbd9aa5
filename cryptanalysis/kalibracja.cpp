// The calibration table: written by tools/kalibruj.py, by length class.
#include "cryptanalysis/kalibracja.h"

#include <cmath>

namespace {

// KALIBRACJA-OD: tools/kalibruj.py writes the lines below.
constexpr kalibracja TABELA[] = {
    {0, {0.246825, 0.267032, -2.540330}, {0.181283, 0.201566, -3.631845}},
    {15, {0.095572, 0.152507, -0.505183}, {0.146616, 0.126566, -3.383609}},
    {25, {0.091066, 0.132669, -1.291191}, {0.191959, 0.141040, -5.233575}},
    {40, {0.104705, 0.144475, -2.188376}, {0.182080, 0.140464, -5.784668}},
    {70, {0.151199, 0.159469, -3.588133}, {0.174857, 0.131733, -5.625822}},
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
