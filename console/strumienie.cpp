// Files and standard streams of the command line, with their errors reported
// as "cezar: NAME: reason".
#include "console/strumienie.h"

#include "console/wyjscie.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

void zglosblad(const std::string &nazwa, int blad)
{
    std::fflush(stdout);
    std::fprintf(stderr, "cezar: %s: %s\n", nazwa == "-" ? "standardowe wejscie" : nazwa.c_str(),
                 std::strerror(blad));
}

[[noreturn]] void bladpliku(const std::string &nazwa, int blad)
{
    zglosblad(nazwa, blad);
    std::exit(1);
}

} // namespace

bool otworzzrodla(const std::vector<std::string> &nazwy, std::vector<zrodlo> &zrodla)
{
    std::vector<std::string> lista = nazwy;
    if (lista.empty())
        lista.push_back("-");
    for (const std::string &nazwa : lista) {
        zrodlo z;
        z.nazwa = nazwa;
        z.plik = nazwa == "-" ? stdin : std::fopen(nazwa.c_str(), "rb");
        int blad = errno;
        struct stat opis;
        if (z.plik != nullptr && fstat(fileno(z.plik), &opis) == 0) {
            // A folder opens, but reading it fails: say so before any output.
            if (S_ISDIR(opis.st_mode)) {
                if (z.plik != stdin)
                    std::fclose(z.plik);
                z.plik = nullptr;
                blad = EISDIR;
            } else {
                z.przewijalne = S_ISREG(opis.st_mode) && z.plik != stdin;
            }
        }
        if (z.plik == nullptr) {
            zglosblad(nazwa, blad);
            zamknijzrodla(zrodla);
            return false;
        }
        zrodla.push_back(z);
    }
    return true;
}

std::size_t czytajblok(zrodlo &z, char *blok, std::size_t n)
{
    // read(2) returns what is there, so a typed line is answered at once;
    // the FILE is only the open file.
    for (;;) {
#ifdef _WIN32
        const int ile = _read(_fileno(z.plik), blok, static_cast<unsigned>(n));
#else
        const ssize_t ile = read(fileno(z.plik), blok, n);
#endif
        if (ile >= 0)
            return static_cast<std::size_t>(ile);
        if (errno != EINTR)
            bladpliku(z.nazwa, errno);
    }
}

void przewin(zrodlo &z)
{
#ifdef _WIN32
    if (_lseeki64(_fileno(z.plik), 0, SEEK_SET) != 0)
#else
    if (lseek(fileno(z.plik), 0, SEEK_SET) != 0)
#endif
        bladpliku(z.nazwa, errno);
}

std::uint64_t rozmiarzrodla(zrodlo &z)
{
    struct stat opis;
    if (fstat(fileno(z.plik), &opis) != 0)
        bladpliku(z.nazwa, errno);
    return static_cast<std::uint64_t>(opis.st_size);
}

void czytajfragment(zrodlo &z, std::uint64_t od, std::size_t n, std::string &wynik)
{
#ifdef _WIN32
    if (_lseeki64(_fileno(z.plik), static_cast<__int64>(od), SEEK_SET) < 0)
#else
    if (lseek(fileno(z.plik), static_cast<off_t>(od), SEEK_SET) < 0)
#endif
        bladpliku(z.nazwa, errno);
    std::string blok(n, '\0');
    std::size_t razem = 0;
    while (razem < n) {
        const std::size_t ile = czytajblok(z, &blok[razem], n - razem);
        if (ile == 0)
            break;
        razem += ile;
    }
    wynik.append(blok, 0, razem);
}

void zamknijzrodla(std::vector<zrodlo> &zrodla)
{
    for (zrodlo &z : zrodla)
        if (z.plik != stdin)
            std::fclose(z.plik);
    zrodla.clear();
}

void zapiszwynik(const std::string &tekst)
{
    zapiszbajty(tekst);
    // Each block goes out whole: a reader of the pipe sees it at once.
    sprawdzwyjscie();
}
