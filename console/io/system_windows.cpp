// The console's calls of the system on Windows (console/io/system.h); the
// console's own text is console/io/konsola_windows.cpp's.
#include "console/io/system.h"

#include "console/io/terminal.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <process.h>
#include <sys/stat.h>
#include <thread>
#include <windows.h>

void powiekszpotok(int) {}

void ustawstrumienie()
{
    // Piped bytes in and all bytes out exactly as they are: no CR LF
    // translation, and no end of input at a ^Z byte. A console is read and
    // shown text through its wide-character calls (console/io/system.h).
    // Messages end their lines with LF alone, as everywhere.
    if (!_isatty(_fileno(stdin)))
        _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

namespace {

// The count of one call: what an int holds.
unsigned najwyzej(std::size_t n)
{
    return static_cast<unsigned>(std::min<std::size_t>(n, INT_MAX));
}

} // namespace

long czytajdeskryptor(int plik, char *dane, std::size_t n)
{
    return bezprzerwy([&] { return _read(plik, dane, najwyzej(n)); });
}

long zapiszdeskryptor(int plik, const char *dane, std::size_t n)
{
    return bezprzerwy([&] { return _write(plik, dane, najwyzej(n)); });
}

std::int64_t ustawpozycje(int plik, std::int64_t od, int skad)
{
    return _lseeki64(plik, od, skad);
}

void zamknijdeskryptor(int plik)
{
    _close(plik);
}

bool jestterminalem(int plik)
{
    return _isatty(plik) != 0;
}

bool odczytzaczeka(int)
{
    return true;
}

std::size_t szerokoscterminala(int)
{
    return 0;
}

std::string kodowaniesystemu()
{
    // The console's code page, or the system's for a program without one:
    // the system's ANSI code page, not GetACP's, which cezar.exe's manifest
    // makes UTF-8 for the program itself.
    UINT strona = GetConsoleOutputCP();
    DWORD systemowa = 0;
    if (strona == 0)
        strona = GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                                reinterpret_cast<LPWSTR>(&systemowa), sizeof systemowa / sizeof(WCHAR)) != 0
                     ? systemowa
                     : GetACP();
    return strona == CP_UTF8 ? "utf8" : "cp" + std::to_string(strona);
}

namespace {

// Windows opens its devices under these names in any folder and with any
// extension (dane/CON.txt is the console), whatever the case and with
// blanks before the extension.
bool nazwaurzadzenia(const std::string &nazwa)
{
    std::string rdzen = nazwa.substr(0, nazwa.find('.'));
    while (!rdzen.empty() && rdzen.back() == ' ')
        rdzen.pop_back();
    for (char &znak : rdzen)
        znak = static_cast<char>(std::toupper(static_cast<unsigned char>(znak)));
    if (rdzen == "CON" || rdzen == "PRN" || rdzen == "AUX" || rdzen == "NUL" ||
        rdzen == "CONIN$" || rdzen == "CONOUT$")
        return true;
    return rdzen.size() == 4 && (rdzen.compare(0, 3, "COM") == 0 || rdzen.compare(0, 3, "LPT") == 0) &&
           rdzen[3] >= '0' && rdzen[3] <= '9';
}

} // namespace

bool nazwapliku(const std::string &nazwa)
{
    // A separator would leave the folder, and a NUL would cut the path
    // short where the file system reads it.
    return nazwa.find_first_of(std::string("/\\:\0", 4)) == std::string::npos && !nazwaurzadzenia(nazwa);
}

unsigned ileprocesorow()
{
    const unsigned sprzet = std::thread::hardware_concurrency();
    return sprzet == 0 ? 1 : sprzet;
}

bool rozmiarpliku(int plik, std::uint64_t &rozmiar)
{
    struct _stat64 opis;
    if (_fstat64(plik, &opis) != 0)
        return false;
    rozmiar = static_cast<std::uint64_t>(opis.st_size);
    return true;
}

int powodotwarcia(const std::string &sciezka, int blad)
{
    struct stat opis;
    if (blad == EACCES && stat(sciezka.c_str(), &opis) == 0 && S_ISDIR(opis.st_mode))
        return EISDIR;
    return blad;
}

std::string sciezkaprogramu()
{
    char bufor[MAX_PATH + 1];
    const DWORD dlugosc = GetModuleFileNameA(nullptr, bufor, sizeof bufor);
    if (dlugosc == 0 || dlugosc >= sizeof bufor)
        return {};
    std::string program(bufor, dlugosc);
    for (char &znak : program)
        if (znak == '\\')
            znak = '/';
    return program;
}

std::string katalogtymczasowy()
{
    char sciezka[MAX_PATH + 1];
    const DWORD n = GetTempPathA(sizeof sciezka, sciezka);
    return n > 0 && n < sizeof sciezka ? std::string(sciezka, n) : std::string(".");
}

bool katalogztmpdir()
{
    return false;
}

int otworztymczasowy(const std::string &katalog, int &blad)
{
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
            blad = EMFILE;
            return -1;
        }
        const DWORD powod = GetLastError();
        if ((powod != ERROR_FILE_EXISTS && powod != ERROR_ALREADY_EXISTS) || proba == 100) {
            blad = powod == ERROR_ACCESS_DENIED ? EACCES : powod == ERROR_PATH_NOT_FOUND ? ENOENT : EIO;
            return -1;
        }
    }
}

// A Windows console edits its lines itself: there is no line editor to turn on.
bool wlaczedycje()
{
    return false;
}

bool czytajwierszterminala(odczytterminala &, const std::string &, std::string &)
{
    return false;
}
