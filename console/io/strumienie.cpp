// Files and standard streams of the command line, with their errors given
// as "NAME: reason".
#include "console/io/strumienie.h"

#include "console/io/blok.h"
#include "console/io/system.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// False, with the input named and the system's reason in `blad`.
bool bladpliku(const std::string &nazwa, int powod, niepowodzenie &blad)
{
    blad = {(nazwa == "-" ? std::string(_("standardowe wejscie")) : widocznanazwa(nazwa)) + ": " +
                std::strerror(powod),
            1};
    return false;
}

// 0, or why the input cannot be read: it does not open, or it is a folder,
// which opens but fails at the first read, after output may have begun.
int sprawdzzrodlo(plikwejsciowy &z)
{
    z.plik = z.nazwa == "-" ? stdin : std::fopen(z.nazwa.c_str(), "rb");
    struct stat opis;
    if (z.plik == nullptr)
        return powodotwarcia(z.nazwa, errno);
    if (fstat(fileno(z.plik), &opis) != 0) {
        const int blad = errno;
        zamknijzrodlo(z);
        return blad;
    }
    if (S_ISDIR(opis.st_mode)) {
        zamknijzrodlo(z);
        return EISDIR;
    }
    if (!S_ISFIFO(opis.st_mode))
        zamknijzrodlo(z);
    return 0;
}

} // namespace

bool sprawdzzrodla(const std::vector<std::string> &nazwy, std::vector<plikwejsciowy> &zrodla, niepowodzenie &blad)
{
    std::vector<std::string> lista = nazwy;
    if (lista.empty())
        lista.push_back("-");
    for (const std::string &nazwa : lista) {
        plikwejsciowy z;
        z.nazwa = nazwa;
        const int powod = sprawdzzrodlo(z);
        if (powod != 0) {
            zamknijzrodla(zrodla);
            return bladpliku(nazwa, powod, blad);
        }
        zrodla.push_back(z);
    }
    return true;
}

bool otworzzrodlo(plikwejsciowy &z, niepowodzenie &blad)
{
    if (z.plik != nullptr)
        return true;
    z.plik = z.nazwa == "-" ? stdin : std::fopen(z.nazwa.c_str(), "rb");
    return z.plik != nullptr || bladpliku(z.nazwa, errno, blad);
}

bool zbadajzrodlo(plikwejsciowy &z, niepowodzenie &blad)
{
    struct stat opis;
    if (fstat(fileno(z.plik), &opis) != 0)
        return bladpliku(z.nazwa, errno, blad);
    z.przewijalne = false;
    z.poczatek = 0;
    if (!S_ISREG(opis.st_mode) || opis.st_size <= 0)
        return true;
    const std::int64_t tu = ustawpozycje(fileno(z.plik), 0, SEEK_CUR);
    if (tu < 0)
        return true;
    z.przewijalne = true;
    z.poczatek = static_cast<std::uint64_t>(tu);
    return true;
}

void zamknijzrodlo(plikwejsciowy &z)
{
    if (z.plik != nullptr && z.plik != stdin)
        std::fclose(z.plik);
    if (z.plik != stdin)
        z.plik = nullptr;
}

void zamknijzrodla(std::vector<plikwejsciowy> &zrodla)
{
    for (plikwejsciowy &z : zrodla)
        zamknijzrodlo(z);
    zrodla.clear();
}

bool czytajblok(plikwejsciowy &z, char *blok, std::size_t n, std::size_t &ile, niepowodzenie &blad)
{
    // read(2) returns what is there, so a typed line is answered at once;
    // the FILE is only the open file.
    const long przeczytane = czytajdeskryptor(fileno(z.plik), blok, n);
    if (przeczytane < 0)
        return bladpliku(z.nazwa, errno, blad);
    ile = static_cast<std::size_t>(przeczytane);
    // A file that can be read again is no pipe.
    if (!z.przewijalne)
        powiekszpelny(fileno(z.plik), ile, z.powiekszony);
    return true;
}

bool przewin(plikwejsciowy &z, std::uint64_t od, niepowodzenie &blad)
{
    return ustawpozycje(fileno(z.plik), static_cast<std::int64_t>(z.poczatek + od), SEEK_SET) >= 0 ||
           bladpliku(z.nazwa, errno, blad);
}

bool czytajfragment(plikwejsciowy &z, std::uint64_t od, std::size_t n, std::string &wynik, niepowodzenie &blad)
{
    const bool otwarte = z.plik != nullptr;
    if (!otworzzrodlo(z, blad) || !przewin(z, od, blad))
        return false;
    const blokwyrownany blok = zrobblok(n);
    std::size_t razem = 0;
    while (razem < n) {
        std::size_t ile = 0;
        if (!czytajblok(z, blok.dane + razem, n - razem, ile, blad))
            return false;
        if (ile == 0)
            break;
        razem += ile;
    }
    wynik.append(blok.dane, razem);
    if (!otwarte)
        zamknijzrodlo(z);
    return true;
}

bool zapiszwynik(stanwyjscia &wy, std::string_view tekst, niepowodzenie &blad)
{
    zapiszbajty(wy, tekst);
    // Each block goes out whole: a reader of the pipe sees it at once.
    return sprawdzwyjscie(wy, blad);
}

bool wyjscieterminalem()
{
    return jestterminalem(1);
}

bool bledytamgdziewyjscie()
{
    struct stat wyjscie, bledy;
    return fstat(1, &wyjscie) == 0 && fstat(2, &bledy) == 0 && wyjscie.st_dev == bledy.st_dev &&
           wyjscie.st_ino == bledy.st_ino && wyjscie.st_ino != 0;
}

bool czytaniezaczeka(const plikwejsciowy &z)
{
    return odczytzaczeka(fileno(z.plik));
}
