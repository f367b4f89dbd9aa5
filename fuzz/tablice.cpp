// Fuzzes the byte tables of the cipher and of the letter count against the
// column scans they stand for, written out here: any alphabet (bytes repeated
// within and across the columns), any key, any text.
#include "jezyk.h"
#include "kryptoanaliza.h"
#include "szyfr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int zredukowany(std::int32_t klucz, int n)
{
    return static_cast<int>(((std::int64_t{klucz} % n) + n) % n);
}

// Encryption: the first match in male, else the last match in duze.
std::string szyfrujskanem(const std::string &tekst, int k)
{
    const int n = jezyk.ile;
    std::string wynik = tekst;
    for (std::size_t p = 0; p < tekst.size(); ++p) {
        const auto b = static_cast<unsigned char>(tekst[p]);
        bool mala = false;
        for (int j = 0; j < n && !mala; ++j)
            if (jezyk.male[j] == b) {
                wynik[p] = static_cast<char>(jezyk.male[(k + j) % n]);
                mala = true;
            }
        if (mala)
            continue;
        for (int j = 0; j < n; ++j)
            if (jezyk.duze[j] == b)
                wynik[p] = static_cast<char>(jezyk.duze[(k + j) % n]);
    }
    return wynik;
}

// Decryption: the first match in male, else the first match in duze.
std::string odszyfrujskanem(const std::string &tekst, int k)
{
    const int n = jezyk.ile;
    std::string wynik = tekst;
    for (std::size_t p = 0; p < tekst.size(); ++p) {
        const auto b = static_cast<unsigned char>(tekst[p]);
        bool znaleziony = false;
        for (const unsigned char *kolumna : {jezyk.male, jezyk.duze}) {
            for (int j = 0; j < n && !znaleziony; ++j)
                if (kolumna[j] == b) {
                    wynik[p] = static_cast<char>(kolumna[(j + n - k) % n]);
                    znaleziony = true;
                }
        }
    }
    return wynik;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    // Layout: N, then the N lowercase and N uppercase bytes, the key (4
    // bytes), the text. A set top bit of the first byte draws the letters from
    // four bytes only, so that repeats are the rule.
    if (ile < 5)
        return 0;
    const std::size_t n = (dane[0] & 0x7f) % (MAKSLITER + 1);
    const bool ciasno = (dane[0] & 0x80) != 0;
    if (ile < 1 + 2 * n + 4)
        return 0;
    jezyk = {};
    jezyk.ile = static_cast<std::int32_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        jezyk.male[i] = ciasno ? static_cast<unsigned char>('a' + dane[1 + i] % 4) : dane[1 + i];
        jezyk.duze[i] = ciasno ? static_cast<unsigned char>('a' + dane[1 + n + i] % 4) : dane[1 + n + i];
    }
    std::int32_t klucz;
    std::memcpy(&klucz, dane + 1 + 2 * n, sizeof klucz);
    const std::string tekst(reinterpret_cast<const char *>(dane) + 5 + 2 * n, ile - 5 - 2 * n);

    const int k = n == 0 ? 0 : zredukowany(klucz, static_cast<int>(n));
    if (szyfruj(tekst, klucz) != szyfrujskanem(tekst, k))
        std::abort();
    if (odszyfruj(tekst, klucz) != odszyfrujskanem(tekst, k))
        std::abort();

    std::vector<std::int64_t> profil(n + 1, 7), skan(n + 1, 7);
    zerujtablice(profil.data());
    liczlitery(tekst, profil.data());
    for (std::size_t i = 0; i < n; ++i) {
        skan[i] = 0;
        for (char znak : tekst) {
            const auto b = static_cast<unsigned char>(znak);
            if (b == jezyk.male[i] || b == jezyk.duze[i])
                ++skan[i];
        }
    }
    // The entry past N must be left alone.
    if (profil != skan)
        std::abort();
    return 0;
}
