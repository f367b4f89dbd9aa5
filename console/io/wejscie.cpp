// Standard input read in large blocks with read(2), which returns what a
// terminal has ready, so a typed line is answered at once and piped input costs
// few calls; or, at a terminal whose encoding the line editor carries, a line
// at a time with line editing. Output is flushed before every wait, so each
// prompt is visible.
#include "console/io/wejscie.h"

#include "cipher/duzestrony.h"
#include "console/io/konsola.h"
#include "console/io/terminal.h"
#include "console/io/wyjscie.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

int zrodlo = 0;
char blok[1 << 16];
std::string edytowany; // a line typed in the terminal, with its line end
char *bufor = blok;
std::size_t poz = 0, koniec = 0;
bool skonczone = false; // once the input has ended it is not asked again
int blad = 0;           // the read error that ended it
bool terminal = false;
#ifdef _WIN32
bool konsola = false; // a Windows console, read as UTF-8 text
#endif

bool skoncz()
{
    skonczone = true;
    // At a terminal, the shell's prompt then starts on a line of its own.
    if (wejscieterminalem())
        std::fputs("\n", stderr);
    return false;
}

bool dolej()
{
    if (skonczone)
        return false;
    sprawdzwyjscie();
    if (terminal) {
        if (!czytajwierszterminala(wezzachete(), edytowany, blad))
            return skoncz();
        edytowany += '\n';
        bufor = &edytowany[0];
        poz = 0;
        koniec = edytowany.size();
        return true;
    }
    bufor = blok;
    for (;;) {
#ifdef _WIN32
        int n = konsola ? czytajkonsole(zrodlo, blok, sizeof blok) : _read(zrodlo, blok, sizeof blok);
#else
        ssize_t n = read(zrodlo, blok, sizeof blok);
#endif
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            blad = errno;
        if (n <= 0)
            return skoncz();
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

// The bytes of standard input not yet read when it is a regular file, else 0.
std::size_t resztapliku()
{
    struct stat opis;
    if (fstat(zrodlo, &opis) != 0 || !S_ISREG(opis.st_mode))
        return 0;
#ifdef _WIN32
    const std::int64_t tu = _lseeki64(zrodlo, 0, SEEK_CUR);
#else
    const std::int64_t tu = lseek(zrodlo, 0, SEEK_CUR);
#endif
    return tu < 0 || tu > opis.st_size ? 0 : static_cast<std::size_t>(opis.st_size - tu);
}

} // namespace

bool wejscieterminalem()
{
#ifdef _WIN32
    return _isatty(zrodlo) != 0;
#else
    return isatty(zrodlo) != 0;
#endif
}

void ustawwejscie(int deskryptor, bool edycja)
{
    zrodlo = deskryptor;
    bufor = blok;
    poz = koniec = 0;
    skonczone = false;
    blad = 0;
    terminal = edycja;
#ifdef _WIN32
    konsola = jestkonsola(deskryptor);
#endif
}

int bladwejscia()
{
    return blad;
}

bool wczytajwiersz(std::string &wiersz)
{
    return wczytajwiersz(wiersz, {});
}

bool wczytajwiersz(std::string &wiersz, const std::function<void(const char *, std::size_t)> &kawalek)
{
    wiersz.clear();
    bool cos = false;
    // The line's bytes handed to kawalek so far: all but a CR at the end,
    // which may yet be the line end's.
    std::size_t oddane = 0;
    auto oddaj = [&](std::size_t ile) {
        if (kawalek && ile > oddane)
            kawalek(wiersz.data() + oddane, ile - oddane);
        oddane = ile > oddane ? ile : oddane;
    };
    while (poz < koniec || dolej()) {
        cos = true;
        const char *od = bufor + poz;
        const std::size_t dostepne = koniec - poz;
        const void *lf = std::memchr(od, '\n', dostepne);
        if (lf == nullptr) {
            // A long line grows by four times rather than the usual two:
            // each growth copies the line into fresh pages, whose first
            // touch costs more than the copy. From a file, room for all the
            // rest of it is taken at once when that is within four growths
            // or within CALYPLIK: no copy is left, the hint for huge pages
            // covers the room before any of it is written, and pages never
            // written cost nothing but address space.
            if (wiersz.capacity() < wiersz.size() + dostepne) {
                constexpr std::size_t CALYPLIK = std::size_t{1} << 28;
                const std::size_t potem = 4 * (wiersz.size() + dostepne),
                                  calosc = wiersz.size() + dostepne + resztapliku();
                wiersz.reserve(calosc > potem && (calosc <= 4 * potem || calosc <= CALYPLIK) ? calosc : potem);
                radzduzestrony(wiersz.data() + wiersz.size(), wiersz.capacity() - wiersz.size());
            }
            wiersz.append(od, dostepne);
            poz = koniec;
            oddaj(wiersz.size() - (wiersz.back() == '\r' ? 1 : 0));
            continue;
        }
        const auto dlugosc = static_cast<std::size_t>(static_cast<const char *>(lf) - od);
        wiersz.append(od, dlugosc);
        poz += dlugosc + 1;
        if (!wiersz.empty() && wiersz.back() == '\r')
            wiersz.pop_back();
        oddaj(wiersz.size());
        return true;
    }
    oddaj(wiersz.size());
    return cos;
}

wynikliczby wczytajliczbe(std::int32_t &liczba)
{
    wynikliczby wynik = czytajliczbe(podejrzyj, pomin, liczba);
    if (wynik != KONIECDANYCH)
        pominwiersz();
    return wynik;
}
