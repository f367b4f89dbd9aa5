// Numbering the distinct letter forms of an alphabet.
#include "language/litery.h"

zbiorliter zbierzlitery(const alfabet &a)
{
    return zbierzlitery(a, a.utf8, {});
}

zbiorliter zbierzlitery(const alfabet &a, bool utf8, const std::vector<std::uint32_t> &inne)
{
    zbiorliter zbior;
    zbior.utf8 = utf8;
    zbior.bajty.fill(-1);
    // More than twice the forms: short probe runs.
    const std::size_t form = 2 * static_cast<std::size_t>(a.ile > 0 ? a.ile : 0) + inne.size();
    std::uint32_t rozmiar = 512;
    while (rozmiar < 2 * form)
        rozmiar *= 2;
    zbior.maska = rozmiar - 1;
    zbior.kody.assign(rozmiar, 0);
    zbior.numery.assign(rozmiar, -1);
    auto dodaj = [&](std::uint32_t kod) {
        if (numerformy(zbior, kod) >= 0)
            return;
        const auto numer = static_cast<std::int16_t>(zbior.formy.size());
        zbior.formy.push_back(kod);
        if (kod < 256 && (kod < 128 || !utf8)) {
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
    for (std::uint32_t kod : inne)
        dodaj(kod);
    return zbior;
}
