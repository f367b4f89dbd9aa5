// Looking up a letter's base letter.
#include "language/skladanie.h"

#include <algorithm>

std::uint32_t literabazowa(std::uint32_t kod)
{
    // The table begins at U+00C0: ASCII folds to nothing.
    if (kod < 0x80)
        return 0;
    const paraznakow *koniec = TABLICABAZOWYCH + ILEBAZOWYCH;
    const paraznakow *p = std::lower_bound(TABLICABAZOWYCH, koniec, kod,
                                           [](const paraznakow &para, std::uint32_t k) { return para.kod < k; });
    return p != koniec && p->kod == kod ? p->obraz : 0;
}
