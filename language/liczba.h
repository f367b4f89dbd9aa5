// Whitespace and decimal integers as both the language files and the console
// write them, read from any byte source.
#pragma once

#include <cstdint>

constexpr bool jestbiale(int znak)
{
    return znak == ' ' || (znak >= '\t' && znak <= '\r');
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
    // Saturates just past the range, so any run of digits is read to its end.
    constexpr std::int64_t poza = std::int64_t{INT32_MAX} + 2;
    std::int64_t wartosc = 0;
    bool cyfra = false;
    while (znak >= '0' && znak <= '9') {
        cyfra = true;
        wartosc = wartosc * 10 + (znak - '0');
        if (wartosc > poza)
            wartosc = poza;
        pomin();
        znak = podejrzyj();
    }
    if (ujemna)
        wartosc = -wartosc;
    if (!cyfra || wartosc < INT32_MIN || wartosc > INT32_MAX)
        return NIELICZBA;
    wynik = static_cast<std::int32_t>(wartosc);
    return LICZBA;
}
