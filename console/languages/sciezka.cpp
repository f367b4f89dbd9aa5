// The paths of a language's files: the typed name between the folder and
// ".txt", as typed, blanks included, as long as it stays a file of the folder.
#include "console/languages/sciezka.h"

#include <cctype>

namespace {

#ifdef _WIN32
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
#endif

} // namespace

bool dobranazwa(const std::string &nazwa)
{
    // A separator would leave dane/, and a NUL would cut the path short
    // where the file system reads it.
    for (char znak : nazwa) {
        if (znak == '/' || znak == '\0')
            return false;
#ifdef _WIN32
        if (znak == '\\' || znak == ':')
            return false;
#endif
    }
#ifdef _WIN32
    if (nazwaurzadzenia(nazwa))
        return false;
#endif
    return true;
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
