// The spool of kryptoanaliza: a bounded memory whatever the size of a pipe,
// and no file on the disk for the short texts that are most of its inputs.
#include "console/io/schowek.h"

#include "console/io/komunikat.h"
#include "console/io/system.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace {

// Far more than a text typed or pasted, and little beside the language
// tables: only a longer input touches the disk.
constexpr std::size_t PAMIEC = std::size_t{1} << 20;

// The folder, where it came from, and why no file could be made there or
// used: the system's reason, unless it says the folder is missing where it
// is there (a file system that takes no files, as /proc).
[[noreturn]] void bladschowka(const std::string &katalog, int blad, bool tworzenie)
{
    std::fflush(stdout);
    std::string powod = std::strerror(blad);
    struct stat opis;
    if (tworzenie && blad == ENOENT && stat(katalog.c_str(), &opis) == 0 && S_ISDIR(opis.st_mode))
        powod = _("nie da sie w nim tworzyc plikow");
    const std::string nazwa = widocznanazwa(katalog);
    std::string gdzie;
    if (tworzenie)
        // TRANSLATORS: %s is the folder; TMPDIR is the variable's name.
        gdzie = sformatuj(katalogztmpdir() ? _("nie mozna utworzyc pliku tymczasowego w %s (z TMPDIR)")
                                    : _("nie mozna utworzyc pliku tymczasowego w %s"),
                          nazwa.c_str());
    else
        gdzie = sformatuj(_("blad pliku tymczasowego w %s"), nazwa.c_str());
    zglos(gdzie + ": " + powod);
    std::exit(1);
}

// The spool's file, made in the temporary folder; its failure is reported
// and ends the program.
int utworzplikschowka()
{
    const std::string katalog = katalogtymczasowy();
    int blad = 0;
    const int plik = otworztymczasowy(katalog, blad);
    if (plik < 0)
        bladschowka(katalog, blad, true);
    return plik;
}

} // namespace

void dopiszdoschowka(schowek &s, const char *dane, std::size_t n)
{
    const std::size_t wpamieci = std::min(n, PAMIEC - std::min(PAMIEC, s.pamiec.size()));
    s.pamiec.append(dane, wpamieci);
    s.rozmiar += n;
    dane += wpamieci;
    n -= wpamieci;
    if (n == 0)
        return;
    if (s.plik < 0)
        s.plik = utworzplikschowka();
    if (!zapiszdeskryptor(s.plik, dane, n))
        bladschowka(katalogtymczasowy(), errno, false);
}

std::size_t czytajzeschowka(schowek &s, std::uint64_t od, char *dane, std::size_t n)
{
    if (od >= s.rozmiar)
        return 0;
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, s.rozmiar - od));
    std::size_t razem = 0;
    if (od < s.pamiec.size()) {
        razem = std::min(n, s.pamiec.size() - static_cast<std::size_t>(od));
        std::memcpy(dane, s.pamiec.data() + od, razem);
        od += razem;
    }
    if (razem < n && ustawpozycje(s.plik, static_cast<std::int64_t>(od - s.pamiec.size()), SEEK_SET) < 0)
        bladschowka(katalogtymczasowy(), errno, false);
    while (razem < n) {
        const long ile = czytajdeskryptor(s.plik, dane + razem, n - razem);
        if (ile < 0)
            bladschowka(katalogtymczasowy(), errno, false);
        if (ile == 0)
            break;
        razem += static_cast<std::size_t>(ile);
    }
    return razem;
}

void zamknijschowek(schowek &s)
{
    if (s.plik >= 0)
        zamknijdeskryptor(s.plik);
    s = schowek();
}
