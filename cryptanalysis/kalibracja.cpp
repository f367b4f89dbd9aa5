// The calibration table: written by tools/kalibruj.py, by length class.
#include "cryptanalysis/kalibracja.h"

#include <cmath>

namespace {

// KALIBRACJA-OD: tools/kalibruj.py writes the lines below.
constexpr kalibracja TABELA[] = {
    {0, {0.259338, 0.276762, -2.976976}, {0.187341, 0.274789, -4.198898}},
    {15, {0.095981, 0.167797, -1.087218}, {0.131093, 0.169880, -3.119254}},
    {25, {0.102710, 0.154343, -1.893420}, {0.156581, 0.152153, -3.948219}},
    {40, {0.147964, 0.173640, -3.904913}, {0.143488, 0.155911, -4.511638}},
    {70, {0.128018, 0.158071, -3.258209}, {0.117593, 0.154670, -3.207137}},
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
