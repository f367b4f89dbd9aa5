// Letter profiles of the loaded alphabet: counting the letters of a text and
// scaling the counts to basis points.
#include "cryptanalysis/profil.h"

#include "cryptanalysis/formy.h"
#include "language/jezyk.h"

void zerujtablice(std::int64_t *profil)
{
    for (int i = 0; i < jezyk.ile; ++i)
        profil[i] = 0;
}

void liczlitery(std::string tekst, std::int64_t *profil)
{
    const zbiorliter zbior = zbierzlitery(jezyk);
    dodajdoprofilu(jezyk, policzformy(tekst, zbior), zbior, profil);
}

void napunktybazowe(std::int64_t *profil)
{
    naprofil(jezyk.ile, profil);
}
