// Letter profiles: counting the letters of a text and scaling the counts to
// basis points.
#include "cryptanalysis/formy.h"
#include "cryptanalysis/kryptoanaliza.h"

#include "language/jezyk.h"

void zerujtablice(std::int64_t *profil)
{
    for (int i = 0; i < jezyk.ile; ++i)
        profil[i] = 0;
}

void liczlitery(std::string tekst, std::int64_t *profil)
{
    const zbiorliter zbior = zbierzlitery();
    dodajdoprofilu(policzformy(tekst, zbior), zbior, profil);
}

void napunktybazowe(std::int64_t *profil)
{
    std::int64_t suma = 0;
    for (int i = 0; i < jezyk.ile; ++i)
        suma += profil[i];
    // A text without letters keeps an all-zero profile.
    if (suma == 0)
        return;
    for (int i = 0; i < jezyk.ile; ++i)
        profil[i] = profil[i] * 10000 / suma;
}
