// The language file loader: entries of lowercase letter, uppercase letter and
// weight, read until the first entry that cannot be completed. A letter is a
// byte, or a character when the file is UTF-8. What the file cannot give (a
// read, a letter, an alphabet that can be undone) is said, not papered over.
#include "language/jezyk.h"
#include "language/liczba.h"
#include "language/plik.h"
#include "language/sprawdzenie.h"
#include "language/utf8.h"

#include <cerrno>
#include <cstdio>
#include <memory>

namespace {

std::FILE *odmowodczytu(stanjezyka &stan, int blad)
{
    stan.odmowa = odmowajezyka::ODCZYT;
    stan.bladodczytu = blad;
    return nullptr;
}

// The file, open for reading, when it is a regular one (language/plik.h).
std::FILE *otworzjezyk(const std::string &sciezka, stanjezyka &stan)
{
    otwarciepliku o;
    std::FILE *plik = otworzzwyklyplik(sciezka, o);
    if (o.odmowa == odmowapliku::BLAD)
        odmowodczytu(stan, o.blad);
    else if (o.odmowa == odmowapliku::NIEZWYKLY)
        stan.odmowa = odmowajezyka::NIEZWYKLY;
    return plik;
}

enum class pole { JEST, KONIEC, ZLE };

// The file read in chunks: a file longer than its alphabet, or one that goes
// on for ever, is never read much past the last entry used. Up to three bytes
// are kept from one chunk to the next, so that a character is seen whole.
// The buffer is the load's own, on the heap (the page's stack is small) and
// not cleared: only what was read is looked at.
struct plikjezyka {
    static constexpr std::size_t ROZMIAR = PROBKAUTF8 + 8;
    std::FILE *plik = nullptr;
    std::unique_ptr<unsigned char[]> bufor{new unsigned char[ROZMIAR]};
    std::size_t poz = 0, koniec = 0;
    bool wyczerpane = false;
    bool utf8 = false;
    int blad = 0;   // errno of a failed read; the file then counts as ended
    int wiersz = 1; // the line of the next byte: LFs consumed, plus 1

    // Reads until at least `ile` bytes are buffered or the file ends.
    void dolej(std::size_t ile)
    {
        if (koniec - poz >= ile || wyczerpane)
            return;
        std::size_t zostalo = 0;
        for (std::size_t i = poz; i < koniec; ++i)
            bufor[zostalo++] = bufor[i];
        poz = 0;
        koniec = zostalo;
        while (koniec < ile && !wyczerpane) {
            const std::size_t miejsce = ile <= 4096 ? 4096 : ROZMIAR - koniec;
            const std::size_t przeczytane = std::fread(bufor.get() + koniec, 1, miejsce, plik);
            if (przeczytane < miejsce && std::ferror(plik)) {
                blad = errno;
                wyczerpane = true;
            } else if (przeczytane == 0) {
                wyczerpane = true;
            }
            koniec += przeczytane;
        }
    }

    int podejrzyj()
    {
        dolej(1);
        return poz < koniec ? bufor[poz] : -1;
    }

    void pomin()
    {
        if (bufor[poz++] == '\n')
            ++wiersz;
    }

    // The next letter after whitespace.
    pole czytajlitere(std::uint32_t &litera)
    {
        const int b = pominbiale([this] { return podejrzyj(); }, [this] { pomin(); });
        if (b < 0)
            return pole::KONIEC;
        if (!utf8) {
            pomin();
            litera = static_cast<std::uint32_t>(b);
            return pole::JEST;
        }
        dolej(4);
        const int dlugosc = dekodujznak(bufor.get() + poz, koniec - poz, litera);
        poz += static_cast<std::size_t>(dlugosc);
        return dlugosc > 0 ? pole::JEST : pole::ZLE;
    }
};

// The encoding: a byte-order mark, or the bytes of the file's beginning.
void rozpoznajkodowanie(plikjezyka &z)
{
    // One byte past the sample tells whether the file goes on after it.
    z.dolej(PROBKAUTF8 + 1);
    const unsigned char *p = z.bufor.get();
    if (z.koniec >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF) {
        z.utf8 = true;
        z.poz = 3;
    } else {
        z.utf8 = plikwutf8(p, z.koniec, false);
    }
}

void uwaga(stanjezyka &stan, rodzajuwagi rodzaj, int wiersz)
{
    uwagajezyka u{rodzaj};
    u.wiersz = wiersz;
    stan.uwagi.push_back(u);
}

// How an entry of the file ended.
enum class wpis {
    CALY,      // all three fields read
    BRAK,      // the file ended before it
    ZLALITERA, // its lowercase form is no character: no letter
    URWANY,    // it began, and a field after its first is missing or unreadable
};

// Entry i into a: its lowercase form, uppercase form and weight. An entry
// that began counts as a letter even when its other fields are missing or
// unreadable; those fields are then 0, and the load ends with it.
wpis czytajwpis(plikjezyka &z, int i, alfabet &a, miejscaliter &miejsca, stanjezyka &stan)
{
    const pole mala = z.czytajlitere(a.male[i]);
    if (mala != pole::JEST) {
        if (mala == pole::ZLE)
            uwaga(stan, rodzajuwagi::ZLAMALA, z.wiersz);
        return mala == pole::KONIEC ? wpis::BRAK : wpis::ZLALITERA;
    }
    const int poczatek = miejsca.male[i] = z.wiersz;
    a.duze[i] = 0;
    a.punkty[i] = 0;
    std::uint32_t duza = 0;
    const pole wielka = z.czytajlitere(duza);
    if (wielka != pole::JEST) {
        miejsca.bezduzej = i;
        if (wielka == pole::KONIEC)
            uwaga(stan, rodzajuwagi::BRAKDUZEJ, poczatek);
        else
            uwaga(stan, rodzajuwagi::ZLADUZA, z.wiersz);
        return wpis::URWANY;
    }
    a.duze[i] = duza;
    miejsca.duze[i] = z.wiersz;
    const wynikliczby waga = czytajliczbe([&z] { return z.podejrzyj(); }, [&z] { z.pomin(); }, a.punkty[i]);
    if (waga == LICZBA)
        return wpis::CALY;
    if (waga == KONIECDANYCH)
        uwaga(stan, rodzajuwagi::BRAKWAGI, poczatek);
    else
        uwaga(stan, rodzajuwagi::ZLAWAGA, z.wiersz);
    return wpis::URWANY;
}

// The entries up to MAKSLITER, until the first that is not whole: how many
// letters they gave.
int czytajwpisy(plikjezyka &z, alfabet &a, miejscaliter &miejsca, stanjezyka &stan)
{
    int i = 0;
    wpis w = wpis::CALY;
    while (i < MAKSLITER) {
        w = czytajwpis(z, i, a, miejsca, stan);
        if (w == wpis::CALY || w == wpis::URWANY)
            ++i;
        if (w != wpis::CALY)
            break;
    }
    if (i == MAKSLITER && w == wpis::CALY && pominbiale([&z] { return z.podejrzyj(); }, [&z] { z.pomin(); }) >= 0)
        uwaga(stan, rodzajuwagi::NADMIAR, z.wiersz);
    return i;
}

// What the letters read make of a file that opened: a read that failed,
// too few letters, or the checks of sprawdzalfabet.
void ocenalfabet(int bladodczytu, const alfabet &a, const miejscaliter &miejsca, stanjezyka &stan)
{
    if (bladodczytu != 0) {
        stan = stanjezyka{};
        odmowodczytu(stan, bladodczytu);
    } else if (a.ile < 2) {
        // One letter is as good as none: any key is 0 modulo 1, so the
        // "encrypted" text would be the plaintext (a UTF-16 file, or one of
        // NUL bytes, reads so).
        stan = stanjezyka{};
        stan.odmowa = a.ile == 0 ? odmowajezyka::BEZLITER : odmowajezyka::JEDNALITERA;
    } else {
        sprawdzalfabet(a, miejsca, stan);
    }
}

} // namespace

stanjezyka wczytajalfabet(const std::string &sciezka, alfabet &a)
{
    stanjezyka stan;
    plikjezyka z;
    z.plik = otworzjezyk(sciezka, stan);
    z.wyczerpane = z.plik == nullptr;
    rozpoznajkodowanie(z);
    miejscaliter miejsca;
    a.ile = czytajwpisy(z, a, miejsca, stan);
    a.utf8 = z.utf8;
    if (z.plik != nullptr)
        std::fclose(z.plik);
    if (stan.odmowa == odmowajezyka::ZADNA)
        ocenalfabet(z.blad, a, miejsca, stan);
    return stan;
}

void wczytajjezyk(std::string sciezka)
{
    wczytajalfabet(sciezka, jezyk);
}
