// The console's calls of the system on POSIX systems (console/io/system.h).
#include "console/io/system.h"

#include "language/plik.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <fcntl.h>
#include <langinfo.h>
#include <filesystem>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

#ifdef __linux__
#include <sched.h>
#endif

namespace {

// A standard stream that was closed when cezar started leaves its number
// free, and a temporary file would take it: standard output would then
// write into that file and seem to work. The file moves past them.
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

} // namespace

void ustawstrumienie() {}

void powiekszpotok(int plik)
{
#ifdef F_SETPIPE_SZ
    constexpr int ROZMIAR = 1 << 20;
    const int teraz = fcntl(plik, F_GETPIPE_SZ);
    if (teraz >= 0 && teraz < ROZMIAR)
        fcntl(plik, F_SETPIPE_SZ, ROZMIAR);
#else
    (void)plik;
#endif
}

long czytajdeskryptor(int plik, char *dane, std::size_t n)
{
    return czytajbezprzerwy(plik, dane, n);
}

long zapiszdeskryptor(int plik, const char *dane, std::size_t n)
{
    return bezprzerwy([&] { return write(plik, dane, n); });
}

std::int64_t ustawpozycje(int plik, std::int64_t od, int skad)
{
    return lseek(plik, static_cast<off_t>(od), skad);
}

void zamknijdeskryptor(int plik)
{
    close(plik);
}

bool jestterminalem(int plik)
{
    return isatty(plik) != 0;
}

bool odczytzaczeka(int plik)
{
    pollfd p{plik, POLLIN, 0};
    for (;;) {
        const int ile = poll(&p, 1, 0);
        if (ile >= 0)
            return ile == 0;
        if (errno != EINTR)
            return true;
    }
}

std::size_t szerokoscterminala(int plik)
{
    winsize okno{};
    if (isatty(plik) && ioctl(plik, TIOCGWINSZ, &okno) == 0 && okno.ws_col > 0)
        return okno.ws_col;
    return 0;
}

std::string kodowaniesystemu()
{
    std::string nazwa;
    const std::string dotad = std::setlocale(LC_CTYPE, nullptr);
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        const char *kodowanie = nl_langinfo(CODESET);
        nazwa = kodowanie != nullptr ? kodowanie : "";
    }
    std::setlocale(LC_CTYPE, dotad.c_str());
    return nazwa;
}

bool nazwapliku(const std::string &nazwa)
{
    // A separator would leave the folder, and a NUL would cut the path
    // short where the file system reads it.
    return nazwa.find('/') == std::string::npos && nazwa.find('\0') == std::string::npos;
}

unsigned ileprocesorow()
{
#ifdef __linux__
    cpu_set_t zbior;
    if (sched_getaffinity(0, sizeof zbior, &zbior) == 0 && CPU_COUNT(&zbior) > 0)
        return static_cast<unsigned>(CPU_COUNT(&zbior));
#endif
    const unsigned sprzet = std::thread::hardware_concurrency();
    return sprzet == 0 ? 1 : sprzet;
}

bool rozmiarpliku(int plik, std::uint64_t &rozmiar)
{
    struct stat opis;
    if (fstat(plik, &opis) != 0)
        return false;
    rozmiar = static_cast<std::uint64_t>(opis.st_size);
    return true;
}

int powodotwarcia(const std::string &, int blad)
{
    return blad;
}

std::string sciezkaprogramu()
{
    std::error_code blad;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", blad).string();
    return blad ? std::string() : program;
}

std::string katalogtymczasowy()
{
    return katalogztmpdir() ? std::getenv("TMPDIR") : "/tmp";
}

bool katalogztmpdir()
{
    const char *tmpdir = std::getenv("TMPDIR");
    return tmpdir != nullptr && *tmpdir != '\0';
}

int otworztymczasowy(const std::string &katalog, int &blad)
{
#ifdef O_TMPFILE
    const int plik = pozastandardowymi(open(katalog.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    if (plik >= 0)
        return plik;
    // A file system or a kernel without unnamed files says so in one of
    // these ways; a name removed at once is the next best.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
        blad = errno;
        return -1;
    }
#endif
    std::string wzor = katalog + "/cezar-XXXXXX";
    int nazwany = mkstemp(&wzor[0]);
    if (nazwany >= 0) {
        unlink(wzor.c_str());
        nazwany = pozastandardowymi(nazwany);
    }
    if (nazwany < 0)
        blad = errno;
    return nazwany;
}

bool jestkonsola(int)
{
    return false;
}

long czytajkonsole(wpisanewkonsoli &, int, char *, std::size_t)
{
    errno = ENOTTY;
    return -1;
}

bool piszkonsole(int, std::string_view, std::string &)
{
    return false;
}

void dokonczkonsole(int, std::string &) {}
