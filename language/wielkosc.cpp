// Looking up Unicode's simple case mapping.
#include "language/wielkosc.h"

#include <algorithm>

namespace {

std::uint32_t znajdzobraz(const paraznakow *tablica, std::size_t ile, std::uint32_t kod)
{
    const paraznakow *koniec = tablica + ile;
    const paraznakow *p = std::lower_bound(tablica, koniec, kod,
                                           [](const paraznakow &para, std::uint32_t k) { return para.kod < k; });
    return p != koniec && p->kod == kod ? p->obraz : kod;
}

} // namespace

// ASCII, which most look-ups are (every alphabet's and model's letters are
// looked at while a search is prepared), is the tables' first rows: their
// 26 letters, by arithmetic rather than a search of over a thousand rows.
std::uint32_t wielkaforma(std::uint32_t kod)
{
    if (kod < 0x80)
        return kod >= 'a' && kod <= 'z' ? kod - ('a' - 'A') : kod;
    return znajdzobraz(TABLICAWIELKICH, ILEWIELKICH, kod);
}

std::uint32_t malaforma(std::uint32_t kod)
{
    if (kod < 0x80)
        return kod >= 'A' && kod <= 'Z' ? kod + ('a' - 'A') : kod;
    return znajdzobraz(TABLICAMALYCH, ILEMALYCH, kod);
}

std::uint32_t wielkadlamalej(std::uint32_t kod)
{
    const std::uint32_t wielka = wielkaforma(kod);
    if (wielka != kod)
        return wielka;
    std::uint32_t znaleziona = kod;
    int ile = 0;
    for (std::size_t i = 0; i < ILEMALYCH; ++i)
        if (TABLICAMALYCH[i].obraz == kod && TABLICAMALYCH[i].kod != kod) {
            znaleziona = TABLICAMALYCH[i].kod;
            ++ile;
        }
    return ile == 1 ? znaleziona : kod;
}
