// The language file loader: entries of lowercase letter, uppercase letter and
// weight, read until the first entry that cannot be completed. A letter is a
// byte, or a character when the file is UTF-8. What the file cannot give (a
// read, a letter, an alphabet that can be undone) is said, not papered over.
#include "language/jezyk.h"
#include "language/liczba.h"
#include "language/sprawdzenie.h"
#include "language/utf8.h"

#include <cerrno>
#include <cstdio>
#include <sys/stat.h>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The file is UTF-8 when it begins with a byte-order mark, or when this much
// of its beginning is well-formed UTF-8 with a byte beyond ASCII in it.
constexpr std::size_t PROBKA = PROBKAUTF8;

// The file read in chunks: a file longer than its alphabet, or one that goes
// on for ever, is never read much past the last entry used. Up to three bytes
// are kept from one chunk to the next, so that a character is seen whole.
struct zrodlo {
    std::FILE *plik;
    unsigned char bufor[PROBKA + 8];
    std::size_t poz, koniec;
    bool wyczerpane;
    int blad;   // errno of a failed read; the file then counts as ended
    int wiersz; // the line of the next byte: LFs consumed, plus 1
};

// Reads until at least `ile` bytes are buffered or the file ends.
void dolej(zrodlo &z, std::size_t ile)
{
    if (z.koniec - z.poz >= ile || z.wyczerpane)
        return;
    std::size_t zostalo = 0;
    for (std::size_t i = z.poz; i < z.koniec; ++i)
        z.bufor[zostalo++] = z.bufor[i];
    z.poz = 0;
    z.koniec = zostalo;
    while (z.koniec < ile && !z.wyczerpane) {
        const std::size_t miejsce = ile <= 4096 ? 4096 : sizeof z.bufor - z.koniec;
        const std::size_t przeczytane = std::fread(z.bufor + z.koniec, 1, miejsce, z.plik);
        if (przeczytane < miejsce && std::ferror(z.plik)) {
            z.blad = errno;
            z.wyczerpane = true;
        } else if (przeczytane == 0) {
            z.wyczerpane = true;
        }
        z.koniec += przeczytane;
    }
}

bool zwykly(const struct stat &opis, stanjezyka &stan)
{
    if (S_ISREG(opis.st_mode))
        return true;
    // A folder is what the system itself would name when read.
    if (S_ISDIR(opis.st_mode)) {
        stan.odmowa = odmowajezyka::ODCZYT;
        stan.bladodczytu = EISDIR;
    } else {
        stan.odmowa = odmowajezyka::NIEZWYKLY;
    }
    return false;
}

std::FILE *odmowodczytu(stanjezyka &stan, int blad)
{
    stan.odmowa = odmowajezyka::ODCZYT;
    stan.bladodczytu = blad;
    return nullptr;
}

// The file, open for reading, when it is a regular one. Opening a FIFO for
// reading waits for a writer, so it is never opened that way.
std::FILE *otworzzwykly(const std::string &sciezka, stanjezyka &stan)
{
#ifdef _WIN32
    // Nothing there opens without waiting, so the entry is looked at first.
    struct stat opis;
    if (stat(sciezka.c_str(), &opis) != 0)
        return odmowodczytu(stan, errno);
    if (!zwykly(opis, stan))
        return nullptr;
    std::FILE *plik = std::fopen(sciezka.c_str(), "rb");
    return plik != nullptr ? plik : odmowodczytu(stan, errno);
#else
    // O_NONBLOCK lets a FIFO open at once; what was opened is then checked,
    // so that nothing put in the entry's place in between is read.
    const int opisowy = open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opisowy < 0)
        return odmowodczytu(stan, errno);
    struct stat opis;
    std::FILE *plik = nullptr;
    if (fstat(opisowy, &opis) != 0) {
        odmowodczytu(stan, errno);
    } else if (zwykly(opis, stan)) {
        const int flagi = fcntl(opisowy, F_GETFL);
        if (flagi == -1 || fcntl(opisowy, F_SETFL, flagi & ~O_NONBLOCK) == -1 ||
            (plik = fdopen(opisowy, "rb")) == nullptr)
            odmowodczytu(stan, errno);
    }
    if (plik == nullptr)
        close(opisowy);
    return plik;
#endif
}

enum class pole { JEST, KONIEC, ZLE };

} // namespace

stanjezyka wczytajalfabet(const std::string &sciezka, alfabet &a)
{
    stanjezyka stan;
    static zrodlo z;
    z.plik = otworzzwykly(sciezka, stan);
    z.poz = z.koniec = 0;
    z.wyczerpane = z.plik == nullptr;
    z.blad = 0;
    z.wiersz = 1;

    // One byte past the sample tells whether the file goes on after it.
    dolej(z, PROBKA + 1);
    const unsigned char *p = z.bufor;
    const std::size_t dostepne = z.koniec;
    bool utf8;
    if (dostepne >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        utf8 = true;
        z.poz = 3;
    } else {
        utf8 = plikwutf8(p, dostepne, false);
    }

    auto podejrzyj = [&]() -> int {
        dolej(z, 1);
        return z.poz < z.koniec ? z.bufor[z.poz] : -1;
    };
    auto pomin = [&] {
        if (z.bufor[z.poz++] == '\n')
            ++z.wiersz;
    };
    // The next letter after whitespace.
    auto czytajlitere = [&](std::uint32_t &litera) {
        const int b = pominbiale(podejrzyj, pomin);
        if (b < 0)
            return pole::KONIEC;
        if (!utf8) {
            pomin();
            litera = static_cast<std::uint32_t>(b);
            return pole::JEST;
        }
        dolej(z, 4);
        const int dlugosc = dekodujznak(z.bufor + z.poz, z.koniec - z.poz, litera);
        z.poz += static_cast<std::size_t>(dlugosc);
        return dlugosc > 0 ? pole::JEST : pole::ZLE;
    };
    auto uwaga = [&](rodzajuwagi rodzaj, int wiersz) {
        uwagajezyka u{rodzaj};
        u.wiersz = wiersz;
        stan.uwagi.push_back(u);
    };

    miejscaliter miejsca;
    int i = 0;
    bool calosc = true; // every entry read was complete
    while (i < MAKSLITER) {
        const pole mala = czytajlitere(a.male[i]);
        if (mala != pole::JEST) {
            if (mala == pole::ZLE)
                uwaga(rodzajuwagi::ZLAMALA, z.wiersz);
            calosc = mala == pole::KONIEC;
            break;
        }
        // An entry that began counts as a letter even when its other fields
        // are missing or unreadable; those fields are then 0, and the load
        // ends with it.
        const int poczatek = miejsca.male[i] = z.wiersz;
        a.duze[i] = 0;
        a.punkty[i] = 0;
        std::uint32_t duza = 0;
        const pole wielka = czytajlitere(duza);
        ++i;
        if (wielka != pole::JEST) {
            miejsca.bezduzej = i - 1;
            if (wielka == pole::KONIEC)
                uwaga(rodzajuwagi::BRAKDUZEJ, poczatek);
            else
                uwaga(rodzajuwagi::ZLADUZA, z.wiersz);
            calosc = false;
            break;
        }
        a.duze[i - 1] = duza;
        miejsca.duze[i - 1] = z.wiersz;
        const wynikliczby waga = czytajliczbe(podejrzyj, pomin, a.punkty[i - 1]);
        if (waga != LICZBA) {
            if (waga == KONIECDANYCH)
                uwaga(rodzajuwagi::BRAKWAGI, poczatek);
            else
                uwaga(rodzajuwagi::ZLAWAGA, z.wiersz);
            calosc = false;
            break;
        }
    }
    if (i == MAKSLITER && calosc && pominbiale(podejrzyj, pomin) >= 0)
        uwaga(rodzajuwagi::NADMIAR, z.wiersz);

    a.ile = i;
    a.utf8 = utf8;
    if (z.plik != nullptr)
        std::fclose(z.plik);

    if (stan.odmowa != odmowajezyka::ZADNA)
        return stan;
    if (z.blad != 0) {
        stan = stanjezyka{};
        odmowodczytu(stan, z.blad);
    } else if (i < 2) {
        // One letter is as good as none: any key is 0 modulo 1, so the
        // "encrypted" text would be the plaintext (a UTF-16 file, or one of
        // NUL bytes, reads so).
        stan = stanjezyka{};
        stan.odmowa = i == 0 ? odmowajezyka::BEZLITER : odmowajezyka::JEDNALITERA;
    } else {
        sprawdzalfabet(a, miejsca, stan);
    }
    return stan;
}

void wczytajjezyk(std::string sciezka)
{
    wczytajalfabet(sciezka, jezyk);
}
