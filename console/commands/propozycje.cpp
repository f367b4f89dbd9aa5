// The question that offers the names closest to a mistyped one.
#include "console/commands/propozycje.h"

#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"
#include "language/nazwy.h"

std::string pytanieonazwe(const std::vector<std::string> &nazwy)
{
    std::string lista;
    // The separator goes before a name once lista holds text, so a, b gives "a, b" with none
    // trailing.
    for (const std::string &n : nazwy)
        lista += (lista.empty() ? "" : ", ") + widocznanazwa(n);
    return sformatuj(_("czy chodzi o: %s?"), lista.c_str());
}

std::string zapytajonazwe(const std::string &wpisana, const std::vector<std::string> &nazwy)
{
    const std::vector<std::string> bliskie = najblizszenazwy(wpisana, nazwy, ILEPODPOWIEDZI);
    // The empty case is caught here because pytanieonazwe does not check for it and would return a
    // question offering no names.
    return bliskie.empty() ? std::string() : pytanieonazwe(bliskie);
}
