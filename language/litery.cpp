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
    // The table holds only the forms that no byte's entry does (code points
    // beyond ASCII in UTF-8, none in a single-byte alphabet's ring): more
    // than twice their slots, for short probe runs, and one empty slot at
    // least, where a probe for a code point of no letter ends. Sized by
    // them, as an alphabet of single bytes is prepared for every model that
    // reads it and would carry 3 KiB that no look-up reads.
    auto wtablicy = [utf8](std::uint32_t kod) { return !(kod < 256 && (kod < 128 || !utf8)); };
    std::size_t form = 0;
    for (int j = 0; j < a.ile; ++j)
        form += static_cast<std::size_t>(wtablicy(a.male[j])) + static_cast<std::size_t>(wtablicy(a.duze[j]));
    for (const std::uint32_t kod : inne)
        form += static_cast<std::size_t>(wtablicy(kod));
    std::uint32_t rozmiar = 1;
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
        if (!wtablicy(kod)) {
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
