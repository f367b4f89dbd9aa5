// Whitespace and decimal integers as both the language files and the console
// write them, read from any byte source.
#pragma once

#include <cstdint>

constexpr bool jestbiale(int znak)
{
    return znak == ' ' || (znak >= '\t' && znak <= '\r');
}

// The value of decimal digits read so far with one more after them, held at
// granica once it would pass it (granica at most 10^17), so that a run of
// digits of any length is read to its end: the one rule of every number the
// program reads.
constexpr std::uint64_t dodajcyfre(std::uint64_t wartosc, char cyfra, std::uint64_t granica)
{
    const std::uint64_t nowa = wartosc * 10 + static_cast<std::uint64_t>(cyfra - '0');
    return nowa < granica ? nowa : granica;
}

// The decimal digits from p up to koniec, their value by dodajcyfre (0 when
// there is none); p is left after them.
inline std::uint64_t czytajcyfry(const char *&p, const char *koniec, std::uint64_t granica)
{
    std::uint64_t wartosc = 0;
    for (; p < koniec && *p >= '0' && *p <= '9'; ++p)
        wartosc = dodajcyfre(wartosc, *p, granica);
    return wartosc;
}

enum wynikliczby { LICZBA, NIELICZBA, KONIECDANYCH };

// Skips whitespace; returns the next byte after it, or -1 at the end.
// podejrzyj() returns the next byte (0..255) or -1 at the end, pomin()
// consumes it.
template <typename Podglad, typename Pominiecie>
int pominbiale(Podglad podejrzyj, Pominiecie pomin)
{
    int znak = podejrzyj();
    while (znak >= 0 && jestbiale(znak)) {
        pomin();
        znak = podejrzyj();
    }
    return znak;
}

// Skips whitespace, then reads an optional sign and decimal digits into wynik.
// KONIECDANYCH: the source ended before anything but whitespace; NIELICZBA:
// no digit after the sign, or a value outside the signed 32-bit range, with as
// much consumed as an ordinary read would have taken.
template <typename Podglad, typename Pominiecie>
wynikliczby czytajliczbe(Podglad podejrzyj, Pominiecie pomin, std::int32_t &wynik)
{
    int znak = pominbiale(podejrzyj, pomin);
    if (znak < 0)
        return KONIECDANYCH;

    bool ujemna = false;
    if (znak == '+' || znak == '-') {
        ujemna = znak == '-';
        pomin();
        znak = podejrzyj();
    }
    // Held just past the range, so any run of digits is read to its end.
    constexpr std::uint64_t poza = std::uint64_t{INT32_MAX} + 2;
    std::uint64_t cyfry = 0;
    bool cyfra = false;
    while (znak >= '0' && znak <= '9') {
        cyfra = true;
        cyfry = dodajcyfre(cyfry, static_cast<char>(znak), poza);
        pomin();
        znak = podejrzyj();
    }
    const auto wartosc = ujemna ? -static_cast<std::int64_t>(cyfry) : static_cast<std::int64_t>(cyfry);
    if (!cyfra || wartosc < INT32_MIN || wartosc > INT32_MAX)
        return NIELICZBA;
    wynik = static_cast<std::int32_t>(wartosc);
    return LICZBA;
}
