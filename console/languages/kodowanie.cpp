// The locale's character encoding as the language files name theirs: the
// system's (console/io/system.h) in lowercase, without - and _.
#include "console/languages/kodowanie.h"

#include "console/io/system.h"

std::string kodowanielokalu()
{
    const std::string nazwa = kodowaniesystemu();
    std::string wynik;
    for (char znak : nazwa)
        if (znak != '-' && znak != '_')
            wynik += znak >= 'A' && znak <= 'Z' ? static_cast<char>(znak - 'A' + 'a') : znak;
    return wynik;
}
