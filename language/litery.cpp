// Numbering the distinct letter forms of an alphabet.
#include "language/litery.h"

zbiorliter zbierzlitery(const alfabet &a)
{
    zbiorliter zbior;
    zbior.utf8 = a.utf8;
    zbior.bajty.fill(-1);
    zbior.maska = 511; // more than twice the 2 x 99 forms: short probe runs
    zbior.kody.assign(zbior.maska + 1, 0);
    zbior.numery.assign(zbior.maska + 1, -1);
    auto dodaj = [&](std::uint32_t kod) {
        if (numerformy(zbior, kod) >= 0)
            return;
        const auto numer = static_cast<std::int16_t>(zbior.formy.size());
        zbior.formy.push_back(kod);
        if (kod < 256 && (kod < 128 || !a.utf8)) {
            zbior.bajty[kod] = numer;
            return;
        }
        std::uint32_t i = (kod * 2654435761u) >> 16 & zbior.maska;
        while (zbior.numery[i] >= 0)
            i = (i + 1) & zbior.maska;
        zbior.kody[i] = kod;
        zbior.numery[i] = numer;
    };
    for (int j = 0; j < a.ile; ++j) {
        dodaj(a.male[j]);
        dodaj(a.duze[j]);
    }
    return zbior;
}
