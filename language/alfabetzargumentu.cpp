// The alphabet of -a: its characters split, the uppercase forms found, and
// the file's checks run on it.
#include "language/alfabetzargumentu.h"

#include "language/sprawdzenie.h"
#include "language/utf8.h"
#include "language/wielkosc.h"

#include <cctype>
#include <cstdint>
#include <set>
#include <vector>

namespace {

// Turns the text into one code per character, or per byte when utf8 is false. A length of 0 or
// less from dekodujznak still moves on one byte, so the loop always ends.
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

bladalfabetu zbudujalfabet(const std::string &argument, alfabet &a, stanjezyka &stan, bool *podzielony)
{
    a = alfabet{};
    stan = stanjezyka{};
    a.utf8 = wygladanautf8(reinterpret_cast<const unsigned char *>(argument.data()), argument.size(), false);
    const std::vector<std::uint32_t> kody = znaki(argument, a.utf8);
    std::vector<std::uint32_t> male = kody, duze;
    const std::size_t polowa = kody.size() / 2;
    // Counted in characters, not bytes: "ab:AB" has 5, and index 2 is the ':', so it splits;
    // "a:bc" has 4, so its ':' is a letter. A lone ":" splits into two empty halves and ends as
    // BEZLITER.
    const bool podzial = kody.size() % 2 == 1 && kody[polowa] == ':';
    // Set before any check, so the caller has it even when the alphabet is refused.
    if (podzielony != nullptr)
        *podzielony = podzial;
    if (podzial) {
        male.assign(kody.begin(), kody.begin() + static_cast<std::ptrdiff_t>(polowa));
        duze.assign(kody.begin() + static_cast<std::ptrdiff_t>(polowa) + 1, kody.end());
    } else {
        // Bytes from 0x80 up become their own uppercase, which keeps toupper, and with it the
        // locale, to ASCII.
        for (std::uint32_t k : male)
            duze.push_back(a.utf8 ? wielkadlamalej(k)
                                  : (k < 0x80 ? static_cast<std::uint32_t>(std::toupper(static_cast<int>(k))) : k));
    }
    // Must come before the copying below, which has no bound of its own. Both columns have the
    // same length here, so one test covers them; a.ile stays 0.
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
    // As for a file: one letter is as good as none, every key being 0
    // modulo 1.
    if (a.ile < 2)
        stan.odmowa = a.ile == 0 ? odmowajezyka::BEZLITER : odmowajezyka::JEDNALITERA;
    else
        sprawdzalfabet(a, miejsca, stan);
    return stan.odmowa == odmowajezyka::ZADNA ? bladalfabetu::ZADEN : bladalfabetu::ODMOWA;
}

std::string zapisbezwielkosci(const alfabet &a)
{
    std::set<std::uint32_t> byly;
    std::string litery;
    for (int i = 0; i < a.ile; ++i) {
        if (!byly.insert(a.male[i]).second)
            return {};
        litery += a.utf8 ? zakodujznak(a.male[i]) : std::string(1, static_cast<char>(a.male[i]));
    }
    // With n letters the ':' stands at index n of 2n + 1, so zbudujalfabet splits there even when
    // ':' is also a letter.
    return litery + ":" + litery;
}
