// Fuzzes the byte tables of the cipher and of the letter count against the
// plain column scans they stand for: any alphabet (bytes repeated within and
// across the columns), any key, any text.
#include "language/jezyk.h"
#include "cryptanalysis/kryptoanaliza.h"
#include "skany.h"
#include "cipher/szyfr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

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

    if (szyfruj(tekst, klucz) != szyfrujskanem(tekst, klucz))
        std::abort();
    if (odszyfruj(tekst, klucz) != odszyfrujskanem(tekst, klucz))
        std::abort();

    // One entry past N, which the count must leave alone.
    std::vector<std::int64_t> profil(n + 1, 7);
    zerujtablice(profil.data());
    liczlitery(tekst, profil.data());
    std::vector<std::int64_t> skan = policzskanem(tekst);
    skan.push_back(7);
    if (profil != skan)
        std::abort();
    return 0;
}
