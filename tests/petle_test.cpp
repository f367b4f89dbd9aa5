// The cipher's fast loops (the 26 ASCII letters in vector registers, any
// single-byte alphabet through its table, UTF-8 sixteen units a step)
// against a plain unit-by-unit image, on random bytes of every length up to
// 64 from every start within 16 bytes, so that each loop's tail and each
// step's edges are crossed.
#include "alfabet_testowy.h"
#include "cipher/przeklad.h"
#include "language/jezyk.h"
#include "sciezki.h"
#include "skany.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char *MALE = "abcdefghijklmnopqrstuvwxyz";
constexpr const char *DUZE = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// The 32 letters of polski-utf8, where shifts take ASCII letters to two
// bytes and back.
constexpr const char *POLSKIEMALE = "aąbcćdeęfghijklłmnńoóprsśtuwyzźż";
constexpr const char *POLSKIEDUZE = "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ";

// Bytes of every value, letters more often than not.
std::string losowebajty(std::mt19937 &los, std::size_t n)
{
    std::string bajty(n, '\0');
    for (char &b : bajty) {
        const auto r = los() % 4;
        b = static_cast<char>(r == 0 ? los() % 256 : r == 1 ? 'A' + los() % 26 : 'a' + los() % 26);
    }
    return bajty;
}

// Every start within 16 bytes and every length up to 64: the image written
// over the bytes, and to a buffer, equals the table applied a byte at a time.
void porownajbajty(const przeklad &tablica, std::mt19937 &los)
{
    const std::string tekst = losowebajty(los, 16 + 64);
    for (std::size_t od = 0; od < 16; ++od)
        for (std::size_t n = 0; n <= 64; ++n) {
            std::string oczekiwane(n, '\0');
            for (std::size_t i = 0; i < n; ++i)
                oczekiwane[i] = static_cast<char>(tablica.bajty[static_cast<unsigned char>(tekst[od + i])]);
            std::string wmiejscu = tekst;
            przelozwmiejscu(tablica, &wmiejscu[od], n);
            std::vector<char> bufor(od + miejscenaobraz(tablica, n));
            std::size_t zapisane = 0;
            przelozdo(tablica, tekst.data() + od, n, true, bufor.data() + od, zapisane);
            SCOPED_TRACE("od=" + std::to_string(od) + " n=" + std::to_string(n));
            EXPECT_EQ(wmiejscu.substr(od, n), oczekiwane);
            EXPECT_EQ(std::string(bufor.data() + od, zapisane), oczekiwane);
            EXPECT_EQ(wmiejscu.substr(0, od) + wmiejscu.substr(od + n), tekst.substr(0, od) + tekst.substr(od + n));
        }
}

TEST(Petle, DwadziesciaSzescLiterJakTablica)
{
    // The vector path's case, with every shift, both directions.
    ustawalfabet(MALE, DUZE);
    std::mt19937 los(3);
    for (std::int32_t klucz = 0; klucz <= 26; ++klucz)
        for (bool wstecz : {false, true}) {
            const przeklad tablica = zbudujprzeklad(jezyk, klucz, wstecz);
            ASSERT_EQ(tablica.obrot, wstecz ? (26 - klucz % 26) % 26 : klucz % 26);
            porownajbajty(tablica, los);
        }
}

TEST(Petle, InneAlfabetyJednobajtoweJakTablica)
{
    // Alphabets that are not the 26 letters in order take the table: fewer
    // letters, another order, bytes above 127, a column of repeats.
    const std::vector<std::pair<std::string, std::string>> alfabety = {
        {"abcdefghijklmnopqrstuvwxy", "ABCDEFGHIJKLMNOPQRSTUVWXY"},
        {"bacdefghijklmnopqrstuvwxyz", "BACDEFGHIJKLMNOPQRSTUVWXYZ"},
        {"a\xb1" "bc\xe6" "de\xea", "A\xa1" "BC\xc6" "DE\xca"},
        {"abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz"},
    };
    std::mt19937 los(5);
    for (const auto &[male, duze] : alfabety) {
        ustawalfabet(male, duze);
        for (std::int32_t klucz : {1, 3, 7}) {
            const przeklad tablica = zbudujprzeklad(jezyk, klucz, false);
            SCOPED_TRACE(opisalfabetu() + " klucz=" + std::to_string(klucz));
            EXPECT_EQ(tablica.obrot, -1);
            porownajbajty(tablica, los);
        }
    }
}

// Units of one to four bytes, letters and not, and bytes that begin no
// character: a lone continuation byte, a lead byte without its
// continuation, bytes never in UTF-8.
const std::vector<std::string> KAWALKI = {
    "a", "n", "y", "Z", " ", "\n", "ą", "ż", "Ł", "é", "\xc2\xa0", "\xdf\xbf", "’", "𝔞",
    "\x85", "\xc4", "\xc0\x80", "\xff", "\xe2\x80", "ĄĘ", "ab"};

std::string losowyutf8(std::mt19937 &los, std::size_t bajty)
{
    std::string tekst;
    while (tekst.size() < bajty)
        tekst += KAWALKI[los() % KAWALKI.size()];
    return tekst;
}

TEST(Petle, Utf8JakSkan)
{
    // The Polish letters; then the 26 letters in UTF-8, whose ASCII bytes take the vector path.
    struct przypadek {
        const char *male, *duze;
    };
    for (const przypadek &p : {przypadek{POLSKIEMALE, POLSKIEDUZE}, przypadek{MALE, DUZE}}) {
        ustawalfabet(p.male, p.duze, {}, true);
        std::mt19937 los(11);
        for (std::size_t dlugosc = 0; dlugosc <= 64; ++dlugosc)
            for (int proba = 0; proba < 40; ++proba) {
                const std::string tekst = losowyutf8(los, dlugosc);
                const auto klucz = static_cast<std::int32_t>(los() % 40);
                const std::size_t od = los() % 16;
                const przeklad tablica = zbudujprzeklad(jezyk, klucz, false);
                const std::string doprzelozenia = std::string(od, 'x') + tekst;
                std::vector<char> bufor(od + miejscenaobraz(tablica, tekst.size()));
                std::size_t zapisane = 0;
                const std::size_t wziete = przelozdo(tablica, doprzelozenia.data() + od, tekst.size(),
                                                     true, bufor.data() + od, zapisane);
                SCOPED_TRACE(opisalfabetu() + " klucz=" + std::to_string(klucz) + " od=" +
                             std::to_string(od));
                EXPECT_EQ(wziete, tekst.size());
                EXPECT_EQ(std::string(bufor.data() + od, zapisane), szyfrujskanem(tekst, klucz))
                    << testing::PrintToString(tekst);
            }
    }
}

TEST(Petle, Utf8DwubajtoweJakSkan)
{
    // Only ASCII bytes and two-byte characters, letters and not, as most
    // Polish text is: every step of sixteen goes through the images by
    // index, an image of one byte or two after one of either length.
    const std::vector<std::string> kawalki = {"a", "n", "w", "y", "Z", " ", ".", "ą", "ż",
                                              "Ł", "ó", "é", "\xc2\xa0", "\xdf\xbf"};
    ustawalfabet(POLSKIEMALE, POLSKIEDUZE, {}, true);
    std::mt19937 los(17);
    for (int proba = 0; proba < 400; ++proba) {
        std::string tekst;
        const std::size_t dlugosc = los() % 300;
        while (tekst.size() < dlugosc)
            tekst += kawalki[los() % kawalki.size()];
        const auto klucz = static_cast<std::int32_t>(los() % 40);
        const przeklad tablica = zbudujprzeklad(jezyk, klucz, false);
        std::string wynik;
        przeloz(tablica, tekst.data(), tekst.size(), true, wynik);
        EXPECT_EQ(wynik, szyfrujskanem(tekst, klucz))
            << "klucz=" << klucz << " " << testing::PrintToString(tekst);
    }
}

TEST(Petle, Utf8PrzecietyWDowolnymMiejscu)
{
    // A long text in two pieces cut anywhere, the first piece's cut
    // character carried to the second: the whole text's image.
    ustawalfabet(POLSKIEMALE, POLSKIEDUZE, {}, true);
    std::mt19937 los(13);
    const std::string tekst = losowyutf8(los, 200);
    const przeklad tablica = zbudujprzeklad(jezyk, 5, false);
    const std::string calosc = szyfrujskanem(tekst, 5);
    for (std::size_t ciecie = 0; ciecie <= tekst.size(); ++ciecie) {
        std::string wynik;
        const std::size_t wziete = przeloz(tablica, tekst.data(), ciecie, false, wynik);
        EXPECT_LE(ciecie - wziete, 3u);
        przeloz(tablica, tekst.data() + wziete, tekst.size() - wziete, true, wynik);
        EXPECT_EQ(wynik, calosc) << "cut at " << ciecie;
    }
}

TEST(Petle, SciezkiWektoroweJakZwykla)
{
    // Alphabets at the edges of the vector tables: a letter U+0000 and
    // DEL, letters whose images have three or four bytes (units the plain
    // loop takes), leads that share a low nibble, four leads with letters
    // (more than the tables hold: the plain loop throughout), digits in
    // their ring; then the Polish letters, the 26 in UTF-8.
    struct przypadek {
        std::string male, duze;
        bool wektor;
        std::int32_t cyfry;
    };
    const std::vector<przypadek> przypadki = {
        {"a\x7f" "bą", std::string("A\0B\xc4\x84", 5), true, 0},
        {"aßbẞ", "AẞB𝔞", true, 0},
        {"aąbԅ", "AĄBԄ", false, 0},
        {"aąbжé", "AĄBЖÉ", true, 3},
        {"aąbжéȘ", "AĄBЖÉș", false, 0},
        {POLSKIEMALE, POLSKIEDUZE, true, 5},
        {MALE, DUZE, true, 0},
    };
    std::mt19937 los(23);
    for (const przypadek &p : przypadki) {
        ustawalfabet(p.male, p.duze, {}, true);
        SCOPED_TRACE(opisalfabetu());
        EXPECT_EQ(zbudujprzeklad(jezyk, 1, false, p.cyfry).wektor.jest, p.wektor);
        porownajsciezki(los, 12, p.cyfry);
    }
}

} // namespace
