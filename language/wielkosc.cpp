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

std::uint32_t wielkaforma(std::uint32_t kod)
{
    return znajdzobraz(TABLICAWIELKICH, ILEWIELKICH, kod);
}

std::uint32_t malaforma(std::uint32_t kod)
{
    return znajdzobraz(TABLICAMALYCH, ILEMALYCH, kod);
}
