// Standard input read in large blocks with read(2), which returns what a
// terminal has ready, so a typed line is answered at once and piped input costs
// few calls. Output is flushed before every wait, so each prompt is visible.
#include "console/wejscie.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

int zrodlo = 0;
char bufor[1 << 16];
std::size_t poz = 0, koniec = 0;
bool skonczone = false; // once the input has ended it is not asked again

bool dolej()
{
    if (skonczone)
        return false;
    std::fflush(stdout);
    for (;;) {
#ifdef _WIN32
        int n = _read(zrodlo, bufor, sizeof bufor);
#else
        ssize_t n = read(zrodlo, bufor, sizeof bufor);
#endif
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            skonczone = true;
            return false;
        }
        poz = 0;
        koniec = static_cast<std::size_t>(n);
        return true;
    }
}

int podejrzyj()
{
    if (poz == koniec && !dolej())
        return -1;
    return static_cast<unsigned char>(bufor[poz]);
}

void pomin()
{
    ++poz;
}

void pominwiersz()
{
    while (poz < koniec || dolej()) {
        const void *lf = std::memchr(bufor + poz, '\n', koniec - poz);
        if (lf != nullptr) {
            poz = static_cast<std::size_t>(static_cast<const char *>(lf) - bufor) + 1;
            return;
        }
        poz = koniec;
    }
}

} // namespace

void ustawwejscie(int deskryptor)
{
    zrodlo = deskryptor;
    poz = koniec = 0;
    skonczone = false;
}

bool wczytajwiersz(std::string &wiersz)
{
    wiersz.clear();
    bool cos = false;
    while (poz < koniec || dolej()) {
        cos = true;
        const char *od = bufor + poz;
        const std::size_t dostepne = koniec - poz;
        const void *lf = std::memchr(od, '\n', dostepne);
        if (lf == nullptr) {
            // A long line grows by four times rather than the usual two:
            // each growth copies the line into fresh pages, whose first
            // touch costs more than the copy.
            if (wiersz.capacity() < wiersz.size() + dostepne)
                wiersz.reserve(4 * (wiersz.size() + dostepne));
            wiersz.append(od, dostepne);
            poz = koniec;
            continue;
        }
        const auto dlugosc = static_cast<std::size_t>(static_cast<const char *>(lf) - od);
        wiersz.append(od, dlugosc);
        poz += dlugosc + 1;
        if (!wiersz.empty() && wiersz.back() == '\r')
            wiersz.pop_back();
        return true;
    }
    return cos;
}

wynikliczby wczytajliczbe(std::int32_t &liczba)
{
    wynikliczby wynik = czytajliczbe(podejrzyj, pomin, liczba);
    if (wynik != KONIECDANYCH)
        pominwiersz();
    return wynik;
}
