// Test helpers: setting jezyk to a given alphabet without a file.
#include "alfabet_testowy.h"

#include "jezyk.h"

void ustawalfabet(const std::string &male, const std::string &duze,
                  const std::vector<std::int32_t> &punkty)
{
    jezyk = {};
    jezyk.ile = static_cast<std::int32_t>(male.size());
    for (std::size_t i = 0; i < male.size(); ++i) {
        jezyk.male[i] = static_cast<unsigned char>(male[i]);
        jezyk.duze[i] = static_cast<unsigned char>(duze[i]);
        jezyk.punkty[i] = i < punkty.size() ? punkty[i] : 0;
    }
}

void ustawangielski()
{
    ustawalfabet("abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                 {817, 149, 278, 425, 1270, 223, 201, 609, 697, 15, 77, 403, 241,
                  675, 751, 193, 9, 599, 633, 906, 276, 98, 236, 15, 197, 7});
}

std::string losowetekst(std::mt19937 &los, const std::string &pula, std::size_t dlugosc)
{
    std::string tekst;
    for (std::size_t i = 0; i < dlugosc; ++i)
        tekst += pula[los() % pula.size()];
    return tekst;
}

void ustawlosowyalfabet(std::mt19937 &los, const std::string &pula, std::size_t n)
{
    const std::string male = losowetekst(los, pula, n);
    ustawalfabet(male, losowetekst(los, pula, n));
}

std::string opisalfabetu()
{
    const auto n = static_cast<std::size_t>(jezyk.ile);
    return "male=" + std::string(reinterpret_cast<const char *>(jezyk.male), n) +
           " duze=" + std::string(reinterpret_cast<const char *>(jezyk.duze), n);
}
