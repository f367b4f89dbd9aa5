// Standard input read in large blocks with read(2), which returns what a
// terminal has ready, so a typed line is answered at once and piped input costs
// few calls; or, at a terminal whose encoding the line editor carries, a line
// at a time with line editing. Output is flushed before every wait, so each
// prompt is visible.
#include "console/io/wejscie.h"

#include "cipher/duzestrony.h"

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <cstring>
#include <sys/stat.h>

namespace {

constexpr std::size_t BLOKWEJSCIA = 1 << 16;

const char *bufor(const stanwejscia &we)
{
    return we.terminal ? we.edytowany.data() : we.blok.dane;
}

bool skoncz(stanwejscia &we)
{
    we.skonczone = true;
    // At a terminal, the shell's prompt then starts on a line of its own.
    if (wejscieterminalem(we))
        std::fputs("\n", stderr);
    return false;
}

bool dolej(stanwejscia &we, stanwyjscia &wy)
{
    if (we.skonczone)
        return false;
    // A failed write ends the menu as the input's end does, without a word:
    // the job then reports it.
    niepowodzenie blad;
    if (!sprawdzwyjscie(wy, blad)) {
        we.skonczone = true;
        return false;
    }
    if (we.terminal) {
        const bool jest = czytajwierszterminala(we.edycja, wezzachete(wy), we.edytowany);
        we.blad = we.edycja.blad;
        if (!jest)
            return skoncz(we);
        we.edytowany += '\n';
        we.poz = 0;
        we.koniec = we.edytowany.size();
        return true;
    }
    const long n = we.konsola ? czytajkonsole(we.wpisane, we.deskryptor, we.blok.dane, we.blok.rozmiar)
                              : czytajdeskryptor(we.deskryptor, we.blok.dane, we.blok.rozmiar);
    if (n < 0)
        we.blad = errno;
    if (n <= 0)
        return skoncz(we);
    we.poz = 0;
    we.koniec = static_cast<std::size_t>(n);
    powiekszpelny(we.deskryptor, we.koniec, we.powiekszony);
    return true;
}

void pominwiersz(stanwejscia &we, stanwyjscia &wy)
{
    while (we.poz < we.koniec || dolej(we, wy)) {
        const char *b = bufor(we);
        const void *lf = std::memchr(b + we.poz, '\n', we.koniec - we.poz);
        if (lf != nullptr) {
            we.poz = static_cast<std::size_t>(static_cast<const char *>(lf) - b) + 1;
            return;
        }
        we.poz = we.koniec;
    }
}

// The bytes of standard input not yet read when it is a regular file, else 0.
std::size_t resztapliku(const stanwejscia &we)
{
    struct stat opis;
    if (fstat(we.deskryptor, &opis) != 0 || !S_ISREG(opis.st_mode))
        return 0;
    const std::int64_t tu = ustawpozycje(we.deskryptor, 0, SEEK_CUR);
    return tu < 0 || tu > opis.st_size ? 0 : static_cast<std::size_t>(opis.st_size - tu);
}

} // namespace

bool wejscieterminalem(const stanwejscia &we)
{
    return jestterminalem(we.deskryptor);
}

void ustawwejscie(stanwejscia &we, int deskryptor, bool edycja)
{
    we.deskryptor = deskryptor;
    if (we.blok.rozmiar != BLOKWEJSCIA)
        we.blok = zrobblok(BLOKWEJSCIA);
    we.edytowany.clear();
    we.poz = we.koniec = 0;
    we.skonczone = false;
    we.blad = 0;
    we.terminal = edycja;
    we.powiekszony = false;
    we.konsola = jestkonsola(deskryptor);
    we.edycja = odczytterminala{};
    we.wpisane = wpisanewkonsoli{};
}

int bladwejscia(const stanwejscia &we)
{
    return we.blad;
}

bool wczytajwiersz(stanwejscia &we, stanwyjscia &wy, std::string &wiersz)
{
    return wczytajwiersz(we, wy, wiersz, {});
}

bool wczytajwiersz(stanwejscia &we, stanwyjscia &wy, std::string &wiersz,
                   const std::function<void(const char *, std::size_t)> &kawalek)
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
    while (we.poz < we.koniec || dolej(we, wy)) {
        cos = true;
        const char *od = bufor(we) + we.poz;
        const std::size_t dostepne = we.koniec - we.poz;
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
                                  calosc = wiersz.size() + dostepne + resztapliku(we);
                wiersz.reserve(calosc > potem && (calosc <= 4 * potem || calosc <= CALYPLIK) ? calosc : potem);
                radzduzestrony(wiersz.data() + wiersz.size(), wiersz.capacity() - wiersz.size());
            }
            wiersz.append(od, dostepne);
            we.poz = we.koniec;
            oddaj(wiersz.size() - (wiersz.back() == '\r' ? 1 : 0));
            continue;
        }
        const auto dlugosc = static_cast<std::size_t>(static_cast<const char *>(lf) - od);
        wiersz.append(od, dlugosc);
        we.poz += dlugosc + 1;
        if (!wiersz.empty() && wiersz.back() == '\r')
            wiersz.pop_back();
        oddaj(wiersz.size());
        return true;
    }
    oddaj(wiersz.size());
    return cos;
}

wynikliczby wczytajliczbe(stanwejscia &we, stanwyjscia &wy, std::int32_t &liczba)
{
    const auto podejrzyj = [&we, &wy]() -> int {
        if (we.poz == we.koniec && !dolej(we, wy))
            return -1;
        return static_cast<unsigned char>(bufor(we)[we.poz]);
    };
    const auto pomin = [&we] { ++we.poz; };
    wynikliczby wynik = czytajliczbe(podejrzyj, pomin, liczba);
    if (wynik != KONIECDANYCH)
        pominwiersz(we, wy);
    return wynik;
}
