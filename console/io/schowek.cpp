// The spool of kryptoanaliza: a bounded memory whatever the size of a pipe,
// and no file on the disk for the short texts that are most of its inputs.
#include "console/io/schowek.h"

#include "console/io/widoczne.h"
#include "console/io/tlumaczenie.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#ifdef _WIN32
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

// Far more than a text typed or pasted, and little beside the language
// tables: only a longer input touches the disk.
constexpr std::size_t PAMIEC = std::size_t{1} << 20;

std::string katalogtymczasowy()
{
#ifdef _WIN32
    char sciezka[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof sciezka, sciezka);
    return n > 0 && n < sizeof sciezka ? std::string(sciezka, n) : std::string(".");
#else
    const char *tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0' ? tmpdir : "/tmp";
#endif
}

bool ztmpdir()
{
#ifdef _WIN32
    return false;
#else
    const char *tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0';
#endif
}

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
        gdzie = sformatuj(ztmpdir() ? _("nie mozna utworzyc pliku tymczasowego w %s (z TMPDIR)")
                                    : _("nie mozna utworzyc pliku tymczasowego w %s"),
                          nazwa.c_str());
    else
        gdzie = sformatuj(_("blad pliku tymczasowego w %s"), nazwa.c_str());
    std::fprintf(stderr, "cezar: %s: %s\n", gdzie.c_str(), powod.c_str());
    std::exit(1);
}

#ifndef _WIN32
// A standard stream that was closed when cezar started leaves its number
// free, and the spool would take it: standard output would then write into
// the spool and seem to work. The spool moves past them.
int pozastandardowymi(int plik)
{
    if (plik < 0 || plik > STDERR_FILENO)
        return plik;
    const int przeniesiony = fcntl(plik, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int blad = errno;
    close(plik);
    errno = blad;
    return przeniesiony;
}
#endif

// A file that no other program can open, gone from the disk when it closes
// or when the program ends, however it ends.
int otworztymczasowy(const std::string &katalog)
{
#ifdef _WIN32
    // Shared with nobody (no other open succeeds while it is open) and
    // deleted by the system when it is closed, the process's end included.
    for (int proba = 0;; ++proba) {
        const std::string nazwa =
            katalog + "cezar-" + std::to_string(_getpid()) + "-" + std::to_string(proba) + ".tmp";
        const HANDLE uchwyt = CreateFileA(nazwa.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (uchwyt != INVALID_HANDLE_VALUE) {
            const int plik = _open_osfhandle(reinterpret_cast<intptr_t>(uchwyt), _O_RDWR | _O_BINARY);
            if (plik >= 0)
                return plik;
            CloseHandle(uchwyt);
            bladschowka(katalog, EMFILE, true);
        }
        const DWORD blad = GetLastError();
        if ((blad != ERROR_FILE_EXISTS && blad != ERROR_ALREADY_EXISTS) || proba == 100)
            bladschowka(katalog, blad == ERROR_ACCESS_DENIED ? EACCES : blad == ERROR_PATH_NOT_FOUND ? ENOENT : EIO,
                        true);
    }
#else
#ifdef O_TMPFILE
    const int plik = pozastandardowymi(open(katalog.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (plik >= 0)
        return plik;
    // A file system or a kernel without unnamed files says so in one of
    // these ways; a name removed at once is the next best.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        bladschowka(katalog, errno, true);
#endif
    std::string wzor = katalog + "/cezar-XXXXXX";
    int nazwany = mkstemp(&wzor[0]);
    if (nazwany >= 0) {
        unlink(wzor.c_str());
        nazwany = pozastandardowymi(nazwany);
    }
    if (nazwany < 0)
        bladschowka(katalog, errno, true);
    return nazwany;
#endif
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
        s.plik = otworztymczasowy(katalogtymczasowy());
    while (n > 0) {
#ifdef _WIN32
        const int ile = _write(s.plik, dane, static_cast<unsigned>(n));
#else
        const ssize_t ile = write(s.plik, dane, n);
#endif
        if (ile < 0 && errno == EINTR)
            continue;
        if (ile < 0)
            bladschowka(katalogtymczasowy(), errno, false);
        dane += ile;
        n -= static_cast<std::size_t>(ile);
    }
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
    if (razem < n) {
#ifdef _WIN32
        const bool jest = _lseeki64(s.plik, static_cast<__int64>(od - s.pamiec.size()), SEEK_SET) >= 0;
#else
        const bool jest = lseek(s.plik, static_cast<off_t>(od - s.pamiec.size()), SEEK_SET) >= 0;
#endif
        if (!jest)
            bladschowka(katalogtymczasowy(), errno, false);
    }
    while (razem < n) {
#ifdef _WIN32
        const int ile = _read(s.plik, dane + razem, static_cast<unsigned>(n - razem));
#else
        const ssize_t ile = read(s.plik, dane + razem, n - razem);
#endif
        if (ile < 0 && errno == EINTR)
            continue;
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
    if (s.plik >= 0) {
#ifdef _WIN32
        _close(s.plik);
#else
        close(s.plik);
#endif
    }
    s = schowek();
}
