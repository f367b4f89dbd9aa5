// A model file read whole, within the size cap, and only when it is a
// regular file.
#include "cryptanalysis/plikmodelu.h"

#include "language/plik.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <sys/stat.h>
#include <sys/types.h>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
constexpr std::size_t BLOKMODELU = std::size_t{1} << 16;
#endif

wczytaniemodelu stan(stanmodelu s, int blad = 0)
{
    wczytaniemodelu w;
    w.stan = s;
    w.blad = blad;
    return w;
}

wczytaniemodelu brakalbonieczytelny(int blad)
{
    // A path that runs through a file names nothing, as a missing one.
    return blad == ENOENT || blad == ENOTDIR ? stan(stanmodelu::BRAK) : stan(stanmodelu::NIECZYTELNY, blad);
}

// What the opening found, as a model's state.
wczytaniemodelu stan(const otwarciepliku &o)
{
    if (o.odmowa == odmowapliku::NIEZWYKLY)
        return stan(stanmodelu::NIEZWYKLY);
    if (o.odmowa == odmowapliku::BLAD)
        return brakalbonieczytelny(o.blad);
    return stan(stanmodelu::WCZYTANY);
}

// Room for the file as its size says, and the byte that shows it too large.
std::size_t zapas(const struct stat &opis)
{
    const auto rozmiar = static_cast<std::uint64_t>(opis.st_size > 0 ? opis.st_size : 0);
    return static_cast<std::size_t>(std::min<std::uint64_t>(rozmiar, MAKSMODELU)) + 1;
}

} // namespace

#ifndef _WIN32

namespace {

wczytaniemodelu otworz(const std::string &sciezka, int &plik, struct stat &opis)
{
    otwarciepliku o;
    plik = otworzzwykly(sciezka, o);
    opis = o.opis;
    return stan(o);
}

} // namespace

wczytaniemodelu otworzmodel(const std::string &sciezka, int &plik, struct stat &opis, std::uint64_t &rozmiar)
{
    const wczytaniemodelu wynik = otworz(sciezka, plik, opis);
    rozmiar = wynik.stan == stanmodelu::WCZYTANY && opis.st_size > 0 ? static_cast<std::uint64_t>(opis.st_size) : 0;
    return wynik;
}

wczytaniemodelu przeczytajmodel(const std::string &sciezka, std::string &tresc)
{
    int plik = -1;
    struct stat opis;
    wczytaniemodelu wynik = otworz(sciezka, plik, opis);
    if (wynik.stan != stanmodelu::WCZYTANY)
        return wynik;
    // Not by the size it says (a file may grow, or say 0 and have content):
    // reading stops one byte past the cap. The size is a good guess for room.
    // Straight into the text, so that a file of the size it says takes one
    // read and one more that finds its end.
    tresc.assign(zapas(opis), '\0');
    std::size_t ile = 0;
    while (ile <= MAKSMODELU) {
        if (ile == tresc.size())
            tresc.resize(std::min(2 * tresc.size(), MAKSMODELU + 1));
        const long n = czytajbezprzerwy(plik, &tresc[ile], tresc.size() - ile);
        if (n < 0)
            wynik = stan(stanmodelu::NIECZYTELNY, errno);
        if (n <= 0)
            break;
        ile += static_cast<std::size_t>(n);
    }
    tresc.resize(ile);
    close(plik);
    if (wynik.stan == stanmodelu::WCZYTANY && tresc.size() > MAKSMODELU)
        wynik = stan(stanmodelu::ZADUZY);
    return wynik;
}

#else

wczytaniemodelu przeczytajmodel(const std::string &sciezka, std::string &tresc)
{
    // No FIFO to block on here, but a device name (CON, NUL) is no file.
    otwarciepliku o;
    std::FILE *plik = otworzzwyklyplik(sciezka, o);
    if (plik == nullptr)
        return stan(o);
    const struct stat &opis = o.opis;
    wczytaniemodelu wynik;
    tresc.clear();
    tresc.reserve(zapas(opis));
    char blok[BLOKMODELU];
    while (tresc.size() <= MAKSMODELU) {
        const std::size_t ile = std::min(sizeof blok, MAKSMODELU + 1 - tresc.size());
        const std::size_t n = std::fread(blok, 1, ile, plik);
        tresc.append(blok, n);
        if (n < ile) {
            if (std::ferror(plik))
                wynik = stan(stanmodelu::NIECZYTELNY, errno != 0 ? errno : EIO);
            break;
        }
    }
    std::fclose(plik);
    if (wynik.stan == stanmodelu::WCZYTANY && tresc.size() > MAKSMODELU)
        wynik = stan(stanmodelu::ZADUZY);
    return wynik;
}

#endif
