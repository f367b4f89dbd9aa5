// Line editing through libedit (BSD licence), through its readline interface;
// it shows the prompt, so that it can redraw it while the line is edited.
// The library is loaded when a terminal's line is first to be edited: with
// the three it needs, it cost every run of the command line half a
// millisecond at start-up. Windows consoles edit lines themselves
// (console/io/system_windows.cpp).
#include "console/io/terminal.h"

#include "language/plik.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include <dlfcn.h>
#include <editline/readline.h>
#include <langinfo.h>
#include <unistd.h>

namespace {

// What of libedit the editing calls, looked up once it is loaded. Its
// readline interface is the process's own (one terminal, one history), so
// these are too.
struct edytor {
    decltype(&rl_instream) wejscie = nullptr;
    decltype(&rl_outstream) wyjscie = nullptr;
    decltype(&rl_getc_function) czytanieznaku = nullptr;
    decltype(&rl_initialize) zacznij = nullptr;
    decltype(&rl_bind_key) przypisz = nullptr;
    decltype(&rl_insert) wstaw = nullptr;
    decltype(&readline) czytaj = nullptr;
    decltype(&add_history) zapamietaj = nullptr;
};
edytor ed;

// Each name's address, or null when one is missing.
template <typename T> bool znajdz(void *biblioteka, const char *nazwa, T &gdzie)
{
    gdzie = reinterpret_cast<T>(dlsym(biblioteka, nazwa));
    return gdzie != nullptr;
}

// Loads libedit once; false when it cannot be had whole, and the terminal's
// lines are then read as from a pipe.
bool zaladujedytor()
{
    if (ed.czytaj != nullptr)
        return true;
    void *biblioteka = dlopen(CEZAR_LIBEDIT, RTLD_NOW | RTLD_LOCAL);
    if (biblioteka == nullptr)
        return false;
    edytor e;
    if (!znajdz(biblioteka, "rl_instream", e.wejscie) || !znajdz(biblioteka, "rl_outstream", e.wyjscie) ||
        !znajdz(biblioteka, "rl_getc_function", e.czytanieznaku) || !znajdz(biblioteka, "rl_initialize", e.zacznij) ||
        !znajdz(biblioteka, "rl_bind_key", e.przypisz) || !znajdz(biblioteka, "rl_insert", e.wstaw) ||
        !znajdz(biblioteka, "readline", e.czytaj) || !znajdz(biblioteka, "add_history", e.zapamietaj)) {
        dlclose(biblioteka);
        return false;
    }
    ed = e;
    return true;
}

// The input's reading, for the editor's hook, which libedit calls with no
// context of its own: set only while readline runs.
odczytterminala *czytana = nullptr;

// The editor's reading of the terminal: a byte a read, as libedit's own, so
// that what is typed after the last line stays for the next program. It
// decodes here rather than in libedit, which drops a byte it cannot decode
// without a trace and takes a read error for the end of input: here such a
// byte becomes U+FFFD, shown on the line as it will be read, and the error
// is kept.
int czytajznak(std::FILE *)
{
    std::string &zalegle = czytana->zalegle;
    for (;;) {
        if (!zalegle.empty()) {
            wchar_t znak = 0;
            std::mbstate_t stan{};
            const std::size_t n = std::mbrtowc(&znak, zalegle.data(), zalegle.size(), &stan);
            if (n == static_cast<std::size_t>(-1)) {
                zalegle.erase(0, 1);
                return 0xFFFD;
            }
            if (n != static_cast<std::size_t>(-2)) {
                zalegle.erase(0, n == 0 ? 1 : n);
                return static_cast<int>(znak);
            }
        }
        char bajt;
        const long n = czytajbezprzerwy(0, &bajt, 1);
        if (n <= 0) {
            if (n < 0)
                czytana->blad = errno;
            return EOF;
        }
        zalegle += bajt;
    }
}

// UTF-8 carries every character; a single-byte encoding, when each byte is a
// character that the locale writes back as the same byte. Others (ASCII,
// multibyte encodings other than UTF-8) would lose bytes in the editor.
bool kodowaniedoedycji()
{
    const char *nazwa = nl_langinfo(CODESET);
    if (nazwa != nullptr && std::string(nazwa) == "UTF-8")
        return true;
    if (MB_CUR_MAX != 1)
        return false;
    for (int bajt = 0x80; bajt <= 0xff; ++bajt) {
        const char tam = static_cast<char>(bajt);
        wchar_t znak = 0;
        std::mbstate_t stan{};
        if (std::mbrtowc(&znak, &tam, 1, &stan) != 1)
            return false;
        char zpowrotem[MB_LEN_MAX];
        stan = std::mbstate_t{};
        if (std::wcrtomb(zpowrotem, znak, &stan) != 1 || zpowrotem[0] != tam)
            return false;
    }
    return true;
}

} // namespace

bool wlaczedycje()
{
    if (!isatty(0) || !isatty(1))
        return false;
    std::setlocale(LC_CTYPE, "");
    // The terminal's line mode hands over bytes, read as from a pipe, where
    // the editor would lose some or cannot be loaded.
    if (!kodowaniedoedycji() || !zaladujedytor()) {
        std::setlocale(LC_CTYPE, "C");
        return false;
    }
    *ed.wejscie = stdin;
    *ed.wyjscie = stdout;
    *ed.czytanieznaku = czytajznak;
    ed.zacznij();
    // TAB is a character of the text, not file-name completion; so are the
    // characters 128 to 255, which libedit leaves bound to meta commands
    // where they are not printable (the C1 controls, bytes 128 to 159 of an
    // ISO 8859 code page): every character typed then goes into the line.
    ed.przypisz('\t', ed.wstaw);
    for (int znak = 0x80; znak <= 0xff; ++znak)
        ed.przypisz(znak, ed.wstaw);
    return true;
}

bool czytajwierszterminala(odczytterminala &odczyt, const std::string &zacheta, std::string &wiersz)
{
    std::fflush(stdout);
    czytana = &odczyt;
    char *linia = ed.czytaj(zacheta.c_str());
    czytana = nullptr;
    if (linia == nullptr)
        return false;
    wiersz = linia;
    if (!wiersz.empty())
        ed.zapamietaj(linia);
    std::free(linia);
    return true;
}
