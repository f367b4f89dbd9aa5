// The alphabet of -a: its characters split, the uppercase forms found, and
// the file's checks run on it.
#include "language/alfabetzargumentu.h"

#include "language/sprawdzenie.h"
#include "language/utf8.h"
#include "language/wielkosc.h"

#include <cctype>
#include <cstdint>
#include <vector>

namespace {

std::vector<std::uint32_t> znaki(const std::string &tekst, bool utf8)
{
    std::vector<std::uint32_t> kody;
    const auto *p = reinterpret_cast<const unsigned char *>(tekst.data());
    for (std::size_t i = 0; i < tekst.size();) {
        std::uint32_t kod = p[i];
        const int dlugosc = utf8 ? dekodujznak(p + i, tekst.size() - i, kod) : 1;
        kody.push_back(kod);
        i += static_cast<std::size_t>(dlugosc > 0 ? dlugosc : 1);
    }
    return kody;
}

} // namespace

bladalfabetu zbudujalfabet(const std::string &argument, alfabet &a, stanjezyka &stan)
{
    a = alfabet{};
    stan = stanjezyka{};
    a.utf8 = wygladanautf8(reinterpret_cast<const unsigned char *>(argument.data()), argument.size(), false);
    const std::vector<std::uint32_t> kody = znaki(argument, a.utf8);
    std::vector<std::uint32_t> male = kody, duze;
    bool dwukropek = false;
    for (std::uint32_t k : kody)
        dwukropek = dwukropek || k == ':';
    if (dwukropek) {
        const std::size_t polowa = kody.size() / 2;
        if (kody.size() % 2 == 0 || kody[polowa] != ':')
            return bladalfabetu::ROZNADLUGOSC;
        male.assign(kody.begin(), kody.begin() + static_cast<std::ptrdiff_t>(polowa));
        duze.assign(kody.begin() + static_cast<std::ptrdiff_t>(polowa) + 1, kody.end());
    } else {
        for (std::uint32_t k : male)
            duze.push_back(a.utf8 ? wielkaforma(k)
                                  : (k < 0x80 ? static_cast<std::uint32_t>(std::toupper(static_cast<int>(k))) : k));
    }
    if (male.empty())
        return bladalfabetu::PUSTY;
    if (male.size() > static_cast<std::size_t>(MAKSLITER))
        return bladalfabetu::ZADUZO;
    miejscaliter miejsca{};
    for (std::size_t i = 0; i < male.size(); ++i) {
        a.male[i] = male[i];
        a.duze[i] = duze[i];
        a.punkty[i] = 0;
        miejsca.male[i] = miejsca.duze[i] = static_cast<int>(i) + 1;
    }
    a.ile = static_cast<std::int32_t>(male.size());
    sprawdzalfabet(a, miejsca, stan);
    return stan.odmowa == odmowajezyka::POWTORZENIE ? bladalfabetu::POWTORZENIE : bladalfabetu::ZADEN;
}
