// The soundness checks of a compact table on the path the CPU is best at.
#include "cryptanalysis/sprawdzanie.h"

#include "cryptanalysis/sprawdzanie_jadro.h"
#include "language/procesor.h"

bool masciezkesprawdzania(sciezkasprawdzania sciezka)
{
    switch (sciezka) {
    case sciezkasprawdzania::zwykla:
        return true;
#ifdef CEZAR_WEKTOR_TABLIC
    case sciezkasprawdzania::avx2:
        return procesorma(zestawinstrukcji::avx2);
#endif
    // In a build without CEZAR_WEKTOR_TABLIC the avx2 case is compiled out, so avx2 lands here and
    // najlepszasciezkasprawdzania settles on zwykla.
    default:
        return false;
    }
}

sciezkasprawdzania najlepszasciezkasprawdzania()
{
    static const sciezkasprawdzania najlepsza =
        masciezkesprawdzania(sciezkasprawdzania::avx2) ? sciezkasprawdzania::avx2 : sciezkasprawdzania::zwykla;
    return najlepsza;
}

bool dobratablica(const tablicangramow &t, std::uint32_t najkrotszy, std::uint32_t najdluzszy, std::uint32_t symbole,
                  std::uint64_t &ile, sciezkasprawdzania sciezka)
{
    // The kernels take one length for both arrays, so unequal sizes would read past the shorter;
    // ile stays unset on this return.
    if (t.wartosci.size() != t.klucze.size())
        return false;
#ifdef CEZAR_WEKTOR_TABLIC
    // The path is not checked against the CPU here: a caller naming avx2 itself must first have a
    // true masciezkesprawdzania.
    if (sciezka == sciezkasprawdzania::avx2)
        return dobratablicaavx2(t.klucze.data(), t.wartosci.data(), t.klucze.size(), najkrotszy, najdluzszy, symbole,
                                ile);
#endif
    static_cast<void>(sciezka);
    return dobretablicajadro(t.klucze.data(), t.wartosci.data(), t.klucze.size(), najkrotszy, najdluzszy, symbole,
                             ile);
}

bool dosiegalna(const tablicangramow &t, std::uint32_t najdalej, std::uint64_t ziarno, sciezkasprawdzania sciezka)
{
    // A table's size is a power of two below 2^32 (dobryopis).
    const auto rozmiar = static_cast<std::uint32_t>(t.klucze.size());
    // The kernel wraps distances with the mask rozmiar - 1, which needs a power of two: 8 & 7 is 0
    // and passes, 6 & 5 is 4 and fails. The last comparison catches a size the cast cut, as 2^32 +
    // 8 slots would become 8.
    if (rozmiar == 0 || (rozmiar & (rozmiar - 1)) != 0 || rozmiar != t.klucze.size())
        return false;
#ifdef CEZAR_WEKTOR_TABLIC
    if (sciezka == sciezkasprawdzania::avx2)
        return dosiegalnaavx2(t.klucze.data(), rozmiar, najdalej, ziarno);
#endif
    static_cast<void>(sciezka);
    return dosiegalnajadro(t.klucze.data(), rozmiar, najdalej, ziarno);
}
