// The hints after a name that names no language, for the menu and for the
// command line.
#include "console/languages/podpowiedzi.h"

#include "console/commands/propozycje.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"

std::string podpowiedzmenu(const wyborjezyka &w)
{
    if (!w.podobne.empty())
        return pytanieonazwe(w.podobne);
    if (!w.blad.empty())
        return w.blad;
    std::string nazwy;
    for (const std::string &n : w.dostepne)
        nazwy += (nazwy.empty() ? "" : ", ") + widocznanazwa(n);
    return sformatuj(_("dostepne jezyki: %s"), nazwy.c_str());
}

std::string podpowiedzpolecenia(const wyborjezyka &w)
{
    if (!w.podobne.empty())
        return pytanieonazwe(w.podobne);
    if (!w.blad.empty())
        return w.blad;
    // TRANSLATORS: the command as this catalogue's users type it.
    return _("jezyki wypisuje: cezar jezyki");
}
