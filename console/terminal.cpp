// Line editing through libedit (BSD licence), through its readline interface;
// it shows the prompt, so that it can redraw it while the line is edited.
// Windows consoles edit lines themselves.
#include "console/terminal.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <io.h>
#else
#include <editline/readline.h>
#include <unistd.h>
#endif

bool jestterminal()
{
#ifdef _WIN32
    return false;
#else
    return isatty(0) && isatty(1);
#endif
}

bool czytajwierszterminala(const std::string &zacheta, std::string &wiersz)
{
#ifdef _WIN32
    (void)zacheta;
    (void)wiersz;
    return false;
#else
    static bool gotowy = false;
    if (!gotowy) {
        // Multibyte characters are edited whole only in the locale's
        // encoding; the bytes typed are returned as they are.
        std::setlocale(LC_CTYPE, "");
        rl_instream = stdin;
        rl_outstream = stdout;
        gotowy = true;
    }
    std::fflush(stdout);
    char *linia = readline(zacheta.c_str());
    if (linia == nullptr)
        return false;
    wiersz = linia;
    if (!wiersz.empty())
        add_history(linia);
    std::free(linia);
    return true;
#endif
}

void podpowiedz(const std::string &tekst)
{
    std::fflush(stdout);
    std::fputs(("cezar: " + tekst + "\n").c_str(), stderr);
}
