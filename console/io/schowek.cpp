// The spool of kryptoanaliza: a bounded memory whatever the size of a pipe,
// and no file on the disk for the short texts that are most of its inputs.
#include "console/io/schowek.h"

#include "console/io/system.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace {

// Far more than a text typed or pasted, and little beside the language
// tables: only a longer input touches the disk.
constexpr std::size_t PAMIEC = std::size_t{1} << 20;

// False, with the folder, where it came from, and why no file could be made
// there or used: the system's reason, unless it says the folder is missing
// where it is there (a file system that takes no files, as /proc).
bool bladschowka(const std::string &katalog, int blad, bool tworzenie, niepowodzenie &n)
{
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
    n = {gdzie + ": " + powod, 1};
    return false;
}

// The spool's file, made in the temporary folder.
bool utworzplikschowka(schowek &s, niepowodzenie &n)
{
    const std::string katalog = katalogtymczasowy();
    int blad = 0;
    s.plik = otworztymczasowy(katalog, blad);
    return s.plik >= 0 || bladschowka(katalog, blad, true, n);
}

// The spool's file failed a read or a write, errno saying why.
bool bladuzycia(niepowodzenie &n)
{
    const int powod = errno;
    return bladschowka(katalogtymczasowy(), powod, false, n);
}

} // namespace

bool dopiszdoschowka(schowek &s, const char *dane, std::size_t n, niepowodzenie &blad)
{
    const std::size_t wpamieci = std::min(n, PAMIEC - std::min(PAMIEC, s.pamiec.size()));
    s.pamiec.append(dane, wpamieci);
    s.rozmiar += n;
    dane += wpamieci;
    n -= wpamieci;
    if (n == 0)
        return true;
    if (s.plik < 0 && !utworzplikschowka(s, blad))
        return false;
    while (n > 0) {
        const long ile = zapiszdeskryptor(s.plik, dane, n);
        if (ile < 0)
            return bladuzycia(blad);
        dane += ile;
        n -= static_cast<std::size_t>(ile);
    }
    return true;
}

bool czytajzeschowka(schowek &s, std::uint64_t od, char *dane, std::size_t n, std::size_t &ile,
                     niepowodzenie &blad)
{
    ile = 0;
    if (od >= s.rozmiar)
        return true;
    n = static_cast<std::size_t>(std::min<std::uint64_t>(n, s.rozmiar - od));
    std::size_t razem = 0;
    if (od < s.pamiec.size()) {
        razem = std::min(n, s.pamiec.size() - static_cast<std::size_t>(od));
        std::memcpy(dane, s.pamiec.data() + od, razem);
        od += razem;
    }
    if (razem < n && ustawpozycje(s.plik, static_cast<std::int64_t>(od - s.pamiec.size()), SEEK_SET) < 0)
        return bladuzycia(blad);
    while (razem < n) {
        const long przeczytane = czytajdeskryptor(s.plik, dane + razem, n - razem);
        if (przeczytane < 0)
            return bladuzycia(blad);
        if (przeczytane == 0)
            break;
        razem += static_cast<std::size_t>(przeczytane);
    }
    ile = razem;
    return true;
}

void zamknijschowek(schowek &s)
{
    if (s.plik >= 0)
        zamknijdeskryptor(s.plik);
    s = schowek();
}
