// The calibration table: written by tools/kalibruj.py, by length class.
#include "cryptanalysis/kalibracja.h"

#include <cmath>

namespace {

// KALIBRACJA-OD: tools/kalibruj.py writes the lines below.
constexpr kalibracja TABELA[] = {
    {0, {0.248916, 0.269352, -2.565605}, {0.183375, 0.202072, -3.656430}},
    {15, {0.095289, 0.153122, -0.501507}, {0.147897, 0.126931, -3.400289}},
    {25, {0.093328, 0.133242, -1.367996}, {0.185005, 0.138514, -5.057483}},
    {40, {0.104719, 0.144479, -2.182888}, {0.183067, 0.140765, -5.801768}},
    {70, {0.154632, 0.160971, -3.667960}, {0.175858, 0.131835, -5.663724}},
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
