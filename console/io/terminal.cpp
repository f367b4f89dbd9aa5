// Line editing through libedit (BSD licence), through its readline interface;
// it shows the prompt, so that it can redraw it while the line is edited.
// Windows consoles edit lines themselves (console/io/system_windows.cpp).
#include "console/io/terminal.h"

#include "language/plik.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

#include <editline/readline.h>
#include <langinfo.h>
#include <unistd.h>

namespace {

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
    if (!kodowaniedoedycji()) {
        // The terminal's line mode hands over bytes, read as from a pipe.
        std::setlocale(LC_CTYPE, "C");
        return false;
    }
    rl_instream = stdin;
    rl_outstream = stdout;
    rl_getc_function = czytajznak;
    rl_initialize();
    // TAB is a character of the text, not file-name completion; so are the
    // characters 128 to 255, which libedit leaves bound to meta commands
    // where they are not printable (the C1 controls, bytes 128 to 159 of an
    // ISO 8859 code page): every character typed then goes into the line.
    rl_bind_key('\t', rl_insert);
    for (int znak = 0x80; znak <= 0xff; ++znak)
        rl_bind_key(znak, rl_insert);
    return true;
}

bool czytajwierszterminala(odczytterminala &odczyt, const std::string &zacheta, std::string &wiersz)
{
    std::fflush(stdout);
    czytana = &odczyt;
    char *linia = readline(zacheta.c_str());
    czytana = nullptr;
    if (linia == nullptr)
        return false;
    wiersz = linia;
    if (!wiersz.empty())
        add_history(linia);
    std::free(linia);
    return true;
}
