// The key search as the menu shows it: every key's agreement as one table
// row, and the key whose trial decryption lies closest to the weights.
#include "cryptanalysis/znajdzklucz.h"

#include "cryptanalysis/odleglosci.h"
#include "language/jezyk.h"

#include <cinttypes>
#include <cstdio>

void wypisztabele(std::FILE *strumien, const std::vector<std::int64_t> &odleglosci)
{
    std::fputs("KLUCZ\tZGODNOSC\n", strumien);
    wypiszwierszetabeli(strumien, odleglosci);
}

void wypiszwierszetabeli(std::FILE *strumien, const std::vector<std::int64_t> &odleglosci)
{
    for (std::size_t k = 0; k < odleglosci.size(); ++k)
        std::fprintf(strumien, "%zu\t%" PRId64 "%%\n", k, zgodnosc(odleglosci[k]));
}

std::int32_t znajdzklucz(const std::string &tekst)
{
    std::fputs("\n", stdout);
    const std::vector<std::int64_t> odleglosci = policzodleglosci(jezyk, tekst);
    wypisztabele(stdout, odleglosci);
    return najblizszyklucz(odleglosci);
}

std::int32_t znajdzklucz(const histogramtekstu &h)
{
    std::fputs("\n", stdout);
    const zbiorliter zbior = zbierzlitery(jezyk);
    const std::vector<std::int64_t> odleglosci = odleglosciform(jezyk, zbior, formyzhistogramu(h, zbior));
    wypisztabele(stdout, odleglosci);
    return najblizszyklucz(odleglosci);
}
