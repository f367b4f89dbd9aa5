// Fuzzes the tables of the cipher and of the letter count against the plain
// scans they stand for: any alphabet (forms repeated within and across the
// columns), single-byte or UTF-8, any key, any text; the text given in two
// pieces as a filter reads it, by every path of the UTF-8 loop that the CPU
// has; and every key's distance from the one count against decrypting and
// counting anew for that key.
#include "cipher/przeklad.h"
#include "cipher/szyfr.h"
#include "cryptanalysis/profil.h"
#include "cryptanalysis/odleglosci.h"
#include "language/jezyk.h"
#include "skany.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The letters of a UTF-8 alphabet: one to four bytes, forms of different
// lengths, U+0000 and the last code point.
constexpr std::uint32_t ZNAKI[16] = {'a', 'A', 0x105, 0x104, 0xDF, 0x1E9E, 0x1D51E, 0x1D504,
                                     0x436, 0x416, 0x20AC, '0', 0, 'z', 'Z', 0x10FFFF};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *dane, std::size_t ile)
{
    // Layout: flags and N, then the N lowercase and N uppercase bytes, the
    // key (4 bytes), the cut (1 byte), the text. Flag 0x80 draws the letters
    // from four forms only, so that repeats are the rule; 0x40 makes the
    // alphabet UTF-8, its letters drawn from ZNAKI.
    if (ile < 6)
        return 0;
    const std::size_t n = (dane[0] & 0x3f) % (MAKSLITER + 1);
    const bool ciasno = (dane[0] & 0x80) != 0;
    const bool utf8 = (dane[0] & 0x40) != 0;
    if (ile < 1 + 2 * n + 5)
        return 0;
    jezyk = {};
    jezyk.ile = static_cast<std::int32_t>(n);
    jezyk.utf8 = utf8;
    auto forma = [&](std::uint8_t b) -> std::uint32_t {
        if (ciasno)
            b %= 4;
        return utf8 ? ZNAKI[b % 16] : (ciasno ? 'a' + b : b);
    };
    for (std::size_t i = 0; i < n; ++i) {
        jezyk.male[i] = forma(dane[1 + i]);
        jezyk.duze[i] = forma(dane[1 + n + i]);
        jezyk.punkty[i] = static_cast<std::int32_t>((i * 37 + dane[1 + i]) % 1000);
    }
    std::int32_t klucz;
    std::memcpy(&klucz, dane + 1 + 2 * n, sizeof klucz);
    const std::size_t poczatek = 6 + 2 * n;
    const std::string tekst(reinterpret_cast<const char *>(dane) + poczatek, ile - poczatek);
    const std::size_t ciecie = tekst.empty() ? 0 : dane[5 + 2 * n] % (tekst.size() + 1);

    const std::string szyfr = szyfruj(tekst, klucz);
    if (szyfr != szyfrujskanem(tekst, klucz))
        std::abort();
    if (odszyfruj(tekst, klucz) != odszyfrujskanem(tekst, klucz))
        std::abort();

    std::string wynik;
    const przeklad tablica = zbudujprzeklad(jezyk, klucz, false);
    const std::size_t wziete = przeloz(tablica, tekst.data(), ciecie, false, wynik);
    przeloz(tablica, tekst.data() + wziete, tekst.size() - wziete, true, wynik);
    if (jezyk.ile > 0 && wynik != szyfr)
        std::abort();

    // Each vector path of the UTF-8 loop that this CPU has, whole and cut
    // where the plain loop was: the plain loop's bytes.
    for (sciezkautf8 sciezka : {sciezkautf8::ssse3, sciezkautf8::avx2, sciezkautf8::avx512}) {
        if (!masciezke(sciezka))
            continue;
        std::string obraz;
        std::size_t uzyte = 0;
        for (const bool ostatni : {false, true}) {
            const std::size_t dlugosc = (ostatni ? tekst.size() : ciecie) - uzyte;
            std::vector<char> bufor(miejscenaobraz(tablica, dlugosc));
            std::size_t zapisane = 0;
            uzyte += przelozdosciezka(sciezka, tablica, tekst.data() + uzyte, dlugosc, ostatni, bufor.data(),
                                      zapisane);
            obraz.append(bufor.data(), zapisane);
        }
        if (jezyk.ile > 0 && obraz != wynik)
            std::abort();
    }

    // One entry past N, which the count must leave alone.
    std::vector<std::int64_t> profil(n + 1, 7);
    zerujtablice(profil.data());
    liczlitery(tekst, profil.data());
    std::vector<std::int64_t> skan = policzskanem(tekst);
    skan.push_back(7);
    if (profil != skan)
        std::abort();

    if (policzodleglosci(jezyk, tekst) != odleglosciskanem(tekst))
        std::abort();
    return 0;
}
