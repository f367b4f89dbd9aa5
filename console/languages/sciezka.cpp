// The paths of a language's files: the typed name between the folder and
// ".txt", as typed, blanks included, as long as it stays a file of the folder.
#include "console/languages/sciezka.h"

#include "console/io/system.h"

bool dobranazwa(const std::string &nazwa)
{
    return nazwapliku(nazwa);
}

std::string sciezkajezyka(const std::string &katalog, const std::string &nazwa)
{
    return katalog + nazwa + ".txt";
}

std::string sciezkamodelu(const std::string &katalog, const std::string &nazwa)
{
    return katalog + nazwa + ".ngramy";
}

std::vector<std::string> sciezkimodelu(const std::string &katalog, const std::string &nazwa)
{
    std::vector<std::string> sciezki;
    for (const std::string &rdzen : nazwymodelu(nazwa))
        sciezki.push_back(sciezkamodelu(katalog, rdzen));
    return sciezki;
}
