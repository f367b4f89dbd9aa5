// The search for language files over the folders of the data search.
#include "console/languages/katalogi.h"

#include "console/io/program.h"
#include "console/languages/sciezka.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/jezyk.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace {

bool wybrany = false;
std::string wybranykatalog;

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

void ustawkatalog(const std::string &katalog)
{
    wybrany = true;
    wybranykatalog = zukosnikiem(katalog);
}

std::vector<std::string> katalogijezykow(bool wszystkie)
{
    std::vector<std::string> katalogi;
    if (wybrany) {
        katalogi.push_back(wybranykatalog);
    } else {
        katalogi.push_back("dane/");
        if (const char *zmienna = std::getenv("CEZAR_DANE"); zmienna != nullptr && *zmienna != '\0')
            katalogi.push_back(zukosnikiem(zmienna));
        // The installed data folder, relative to the running program: a moved
        // install, or an unpacked zip, still finds its languages.
        const std::string zainstalowany = katalogobokprogramu(CEZAR_DANE_OBOK_PROGRAMU);
        if (!zainstalowany.empty())
            katalogi.push_back(zainstalowany);
    }
    if (!wszystkie)
        katalogi.erase(std::remove_if(katalogi.begin(), katalogi.end(),
                                      [](const std::string &k) { return !mozebyckatalogiem(k); }),
                       katalogi.end());
    return katalogi;
}

bool znajdzjezyk(const std::string &nazwa, znalezionyjezyk &znaleziony)
{
    if (!dobranazwa(nazwa))
        return false;
    for (const std::string &k : katalogijezykow()) {
        const std::string kandydat = sciezkajezyka(k, nazwa);
        if (fileExists(kandydat.c_str())) {
            znaleziony = {nazwa, kandydat, k};
            return true;
        }
    }
    return false;
}

bool spisjezykow(std::vector<znalezionyjezyk> &spis, std::string &blad)
{
    spis.clear();
    for (const std::string &k : katalogijezykow()) {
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
            blad = widocznanazwa(k) + ": " +
                   sformatuj(_("nie mozna przeczytac katalogu jezykow: %s"), bladkatalogu.message().c_str());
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

std::string miejscaszukania()
{
    std::string gdzie;
    for (const std::string &k : katalogijezykow(true))
        gdzie += (gdzie.empty() ? "" : ", ") + widocznanazwa(k);
    return gdzie;
}

std::string brakjezykow()
{
    return sformatuj(_("nie znaleziono zadnego jezyka; szukano w: %s"), miejscaszukania().c_str());
}

std::string dostepnejezyki()
{
    std::vector<znalezionyjezyk> spis;
    std::string blad;
    if (!spisjezykow(spis, blad))
        return blad;
    std::string nazwy;
    for (const znalezionyjezyk &z : spis) {
        // A file that would be refused is not offered.
        alfabet a;
        if (wczytajalfabet(z.sciezka, a).odmowa == odmowajezyka::ZADNA)
            nazwy += (nazwy.empty() ? "" : ", ") + widocznanazwa(z.nazwa);
    }
    return nazwy.empty() ? brakjezykow() : sformatuj(_("dostepne jezyki: %s"), nazwy.c_str());
}
