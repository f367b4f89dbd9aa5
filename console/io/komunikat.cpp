// Messages on standard error, each line begun with the program's name.
#include "console/io/komunikat.h"

#include "console/io/system.h"

#include <cstdio>

void zglos(const char *tekst)
{
    // One call: an unbuffered standard error gets the line in one write.
    std::fprintf(stderr, "cezar: %s\n", tekst);
}

void zglos(const std::string &tekst)
{
    zglos(tekst.c_str());
}

void podpowiedz(const std::string &tekst)
{
    std::fflush(stdout);
    if (jestkonsola(2)) {
        // A whole line leaves no character cut at its end.
        std::string urwany;
        piszkonsole(2, "cezar: " + tekst + "\n", urwany);
        return;
    }
    zglos(tekst);
}

bool bledyterminalem()
{
    return jestterminalem(2);
}
