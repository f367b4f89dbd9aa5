// Messages on standard error, each line begun with the program's name.
#include "console/io/komunikat.h"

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

std::string wierszkomunikatu(const std::string &tekst)
{
    return "cezar: " + tekst + "\n";
}
