// The search folders, fixed once, and the search for language files over them.
#include "console/languages/katalogi.h"

#include "console/io/program.h"
#include "console/languages/sciezka.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/jezyk.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <system_error>

namespace {

// A missing name is the usual case (most folders have no dane/) and is no
// error; any other failure to query it is, and reading it will say why.
bool mozebyckatalogiem(const std::string &katalog)
{
    std::error_code blad;
    const std::filesystem::file_status stan = std::filesystem::status(katalog, blad);
    if (blad)
        return stan.type() != std::filesystem::file_type::not_found;
    return std::filesystem::is_directory(stan);
}

// A folder as the search joins it to a file name: ending in "/".
std::string zukosnikiem(const std::string &katalog)
{
    return katalog.empty() || katalog.back() == '/' ? katalog : katalog + "/";
}

} // namespace

miejscajezykow miejscawkatalogu(const std::string &katalog)
{
    return {{zukosnikiem(katalog)}};
}

miejscajezykow miejscadomyslne()
{
    miejscajezykow m;
    m.katalogi.push_back("dane/");
    if (const char *zmienna = std::getenv("CEZAR_DANE"); zmienna != nullptr && *zmienna != '\0')
        m.katalogi.push_back(zukosnikiem(zmienna));
    // The installed data folder, relative to the running program: a moved
    // install, or an unpacked zip, still finds its languages.
    const std::string zainstalowany = katalogobokprogramu(CEZAR_DANE_OBOK_PROGRAMU);
    if (!zainstalowany.empty())
        m.katalogi.push_back(zainstalowany);
    return m;
}

std::vector<std::string> katalogiszukania(const miejscajezykow &m)
{
    // Asked at each search: the menu's folder may appear while it runs.
    std::vector<std::string> katalogi;
    std::copy_if(m.katalogi.begin(), m.katalogi.end(), std::back_inserter(katalogi), mozebyckatalogiem);
    return katalogi;
}

bool znajdzjezyk(const miejscajezykow &m, const std::string &nazwa, znalezionyjezyk &znaleziony)
{
    if (!dobranazwa(nazwa))
        return false;
    for (const std::string &k : katalogiszukania(m)) {
        const std::string kandydat = sciezkajezyka(k, nazwa);
        if (fileExists(kandydat.c_str())) {
            znaleziony = {nazwa, kandydat, k};
            return true;
        }
    }
    return false;
}

bool spisjezykow(const miejscajezykow &m, std::vector<znalezionyjezyk> &spis, std::string &blad)
{
    spis.clear();
    for (const std::string &k : katalogiszukania(m)) {
        std::vector<znalezionyjezyk> tutaj;
        std::error_code bladkatalogu;
        for (std::filesystem::directory_iterator i(k, bladkatalogu), koniec; !bladkatalogu && i != koniec;
             i.increment(bladkatalogu)) {
            const std::filesystem::path &p = i->path();
            // Any entry that a name finds, as the search by name does, so
            // that a folder or a FIFO named NAME.txt is that language, then
            // refused, rather than hiding behind it a NAME.txt further on.
            std::error_code bladwpisu;
            if (p.extension() != ".txt" || !i->exists(bladwpisu))
                continue;
            const std::string nazwa = p.stem().string();
            if (!dobranazwa(nazwa))
                continue;
            const bool juz = std::any_of(spis.begin(), spis.end(),
                                         [&](const znalezionyjezyk &z) { return z.nazwa == nazwa; });
            if (!juz)
                tutaj.push_back({nazwa, sciezkajezyka(k, nazwa), k});
        }
        if (bladkatalogu) {
            spis.clear();
            // Memory that ran out while the folder was read is said as it
            // is anywhere else. (libstdc++'s folders give errno's values;
            // the value alone, as no call on the category is then made,
            // which the sanitizers' check of a type cannot follow into the
            // library.)
            blad = bladkatalogu.value() == ENOMEM
                       ? std::string(_("brak pamieci"))
                       : widocznanazwa(k) + ": " + sformatuj(_("nie mozna przeczytac katalogu jezykow: %s"),
                                                             bladkatalogu.message().c_str());
            return false;
        }
        std::sort(tutaj.begin(), tutaj.end(),
                  [](const znalezionyjezyk &a, const znalezionyjezyk &b) { return a.nazwa < b.nazwa; });
        spis.insert(spis.end(), tutaj.begin(), tutaj.end());
    }
    std::sort(spis.begin(), spis.end(),
              [](const znalezionyjezyk &a, const znalezionyjezyk &b) { return a.nazwa < b.nazwa; });
    return true;
}

std::string miejscaszukania(const miejscajezykow &m)
{
    std::string gdzie;
    for (const std::string &k : m.katalogi)
        gdzie += (gdzie.empty() ? "" : ", ") + widocznanazwa(k);
    return gdzie;
}

std::string brakjezykow(const miejscajezykow &m)
{
    return sformatuj(_("nie znaleziono zadnego jezyka; szukano w: %s"), miejscaszukania(m).c_str());
}
