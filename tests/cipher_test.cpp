// The shift cipher: the worked examples, keys at and past the ends of their
// range, and the byte tables against a plain scan of the columns on alphabets
// with repeated bytes.
#include "alfabet_testowy.h"
#include "language/jezyk.h"
#include "skany.h"
#include "cipher/przeklad.h"
#include "cipher/szyfr.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct przyklad {
    const char *tekst;
    std::int32_t klucz;
    const char *szyfr;
};

class Angielski : public testing::TestWithParam<przyklad> {
  protected:
    void SetUp() override { ustawangielski(); }
};

TEST_P(Angielski, SzyfrujeIOdszyfrowuje)
{
    const przyklad &p = GetParam();
    EXPECT_EQ(szyfruj(p.tekst, p.klucz), p.szyfr);
    EXPECT_EQ(odszyfruj(p.szyfr, p.klucz), p.tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Przyklady, Angielski,
    testing::Values(przyklad{"Ala ma kota", 3, "Dod pd nrwd"},
                    przyklad{"Zebra, 1984: xyz!", 3, "Cheud, 1984: abc!"},
                    przyklad{"Ala ma kota", 0, "Ala ma kota"},
                    przyklad{"Ala ma kota", 26, "Ala ma kota"},
                    przyklad{"Ala ma kota", 52, "Ala ma kota"},
                    przyklad{"", 5, ""},
                    // Bytes outside the alphabet, NUL and CR included, pass.
                    przyklad{"\xb9\xea \t\r-09", 7, "\xb9\xea \t\r-09"},
                    // Keys past the ranges shift like their remainder mod N.
                    przyklad{"abc XYZ", -1, "zab WXY"},
                    przyklad{"abc XYZ", 27, "bcd YZA"},
                    przyklad{"abc", INT32_MAX, "xyz"},     // 2^31-1 = 23 mod 26
                    przyklad{"abc", INT32_MIN, "cde"}));   // -2^31 = 2 mod 26

TEST(Szyfr, OdszyfrowanieKluczemUjemnymToSzyfrowanie)
{
    ustawangielski();
    EXPECT_EQ(odszyfruj("Ala ma kota", -3), szyfruj("Ala ma kota", 3));
    EXPECT_EQ(odszyfruj("Dod pd nrwd", 26), "Dod pd nrwd");
}

TEST(Szyfr, BezAlfabetuTekstSieNieZmienia)
{
    ustawalfabet("", "");
    EXPECT_EQ(szyfruj("Ala ma kota", 3), "Ala ma kota");
    EXPECT_EQ(odszyfruj("Ala ma kota", INT32_MIN), "Ala ma kota");
}

TEST(Szyfr, PowtorzonyBajtWDuzych)
{
    // X stands only in duze, at 2 and 7: encryption shifts it from 7,
    // decryption from 2.
    ustawalfabet("abcdefghij", "ABXDEFGXIJ");
    EXPECT_EQ(szyfruj("X", 1), "I");
    EXPECT_EQ(odszyfruj("X", 1), "B");
}

TEST(Szyfr, BajtWObuKolumnachToMalaLitera)
{
    // 'q' is lowercase letter 0 and uppercase letter 1.
    ustawalfabet("qrs", "AqC");
    EXPECT_EQ(szyfruj("q", 1), "r");
    EXPECT_EQ(odszyfruj("q", 1), "s");
}

TEST(Szyfr, TabliceDajaToSamoCoSkanKolumn)
{
    std::mt19937 los(20261222);
    const std::string pula = "abcAB\x80\xff";
    for (int proba = 0; proba < 2000; ++proba) {
        ustawlosowyalfabet(los, pula, los() % 12);
        const std::string tekst = losowetekst(los, pula, 20);
        const auto klucz = static_cast<std::int32_t>(los());
        SCOPED_TRACE(opisalfabetu() + " klucz=" + std::to_string(klucz));
        EXPECT_EQ(szyfruj(tekst, klucz), szyfrujskanem(tekst, klucz));
        EXPECT_EQ(odszyfruj(tekst, klucz), odszyfrujskanem(tekst, klucz));
    }
}

constexpr const char *POLSKIEMALE = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
constexpr const char *POLSKIEDUZE = "AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ";

// UTF-8 alphabets: a letter is a character, what is no letter passes, bytes
// that begin no character included, and a letter may change its length.
TEST(SzyfrUtf8, Przyklady)
{
    struct {
        const char *male, *duze, *tekst;
        std::int32_t klucz;
        const char *szyfr;
    } przyklady[] = {
        {POLSKIEMALE, POLSKIEDUZE, "Zażółć gęślą jaźń", 3, "Acbrńę jhvnć łcąp"},
        {POLSKIEMALE, POLSKIEDUZE, "Źdźbło, 1984!", -1, "Zćząlń, 1984!"},
        {POLSKIEMALE, POLSKIEDUZE, "\xff\xc4 ą\xc4\x84\x85\xed\xa0\x80", 1, "\xff\xc4 bB\x85\xed\xa0\x80"},
        {"sßt", "SẞT", "Straße", 1, "ẞsrate"},
        {"𝔞𝔟", "𝔄𝔅", "𝔞𝔅 a", 1, "𝔟𝔄 a"},
    };
    for (const auto &p : przyklady) {
        SCOPED_TRACE(p.tekst);
        ustawalfabet(p.male, p.duze, {}, true);
        EXPECT_EQ(szyfruj(p.tekst, p.klucz), p.szyfr);
        EXPECT_EQ(odszyfruj(p.szyfr, p.klucz), p.tekst);
    }
}

// The digits in their own ring of ten, by the shift given, where they are no
// letters of the alphabet: ROT18 is ROT13 and ROT5; a ring that has them
// shifts them as letters, whatever the digits' shift; decryption undoes it.
TEST(Szyfr, CyfryWeWlasnymKoleDziesieciu)
{
    struct {
        const char *male, *duze;
        bool utf8;
        std::int32_t klucz, cyfry;
        const char *tekst, *szyfr;
    } przyklady[] = {
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, 13, 5, "Call 555-0199 at 9.",
         "Pnyy 000-5644 ng 4."},
        {"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", false, 1, -1, "a0 z9", "b9 a8"},
        {POLSKIEMALE, POLSKIEDUZE, true, 1, 27, "ź 1984 ż", "ż 8651 a"},
        {"0123456789ab", "0123456789AB", false, 1, 5, "9 b a", "a 0 b"},
    };
    for (const auto &p : przyklady) {
        SCOPED_TRACE(p.tekst);
        ustawalfabet(p.male, p.duze, {}, p.utf8);
        const std::string tekst = p.tekst;
        std::string szyfr, jawny;
        przeloz(zbudujprzeklad(jezyk, p.klucz, false, p.cyfry), tekst.data(), tekst.size(), true, szyfr);
        EXPECT_EQ(szyfr, p.szyfr);
        przeloz(zbudujprzeklad(jezyk, p.klucz, true, p.cyfry), szyfr.data(), szyfr.size(), true, jawny);
        EXPECT_EQ(jawny, tekst);
    }
}

TEST(SzyfrUtf8, TabliceDajaToSamoCoSkanKolumn)
{
    // Letters of one to four bytes, a letter in both columns, and bytes that
    // begin no character (a lone lead byte, a lone continuation byte).
    std::mt19937 los(7);
    const std::string litery = "aAąĄßẞ𝔞𝔄";
    const std::string tekst = litery + "\xc4\x85\xff\xf0 ";
    for (int proba = 0; proba < 2000; ++proba) {
        ustawlosowyalfabet(los, litery, los() % 10, true);
        const std::string t = losowetekst(los, tekst, 20, true);
        const auto klucz = static_cast<std::int32_t>(los());
        SCOPED_TRACE(opisalfabetu() + " klucz=" + std::to_string(klucz));
        EXPECT_EQ(szyfruj(t, klucz), szyfrujskanem(t, klucz));
        EXPECT_EQ(odszyfruj(t, klucz), odszyfrujskanem(t, klucz));
    }
}

TEST(SzyfrUtf8, ZnakPrzecietyKoncemKawalkaCzekaNaResztę)
{
    ustawalfabet(POLSKIEMALE, POLSKIEDUZE, {}, true);
    const std::string tekst = "żółw ąę\xc4";
    const przeklad tablica = zbudujprzeklad(jezyk, 1, false);
    // Every cut, the text given in two pieces, gives the whole text's image.
    for (std::size_t ciecie = 0; ciecie <= tekst.size(); ++ciecie) {
        std::string wynik;
        const std::size_t wziete = przeloz(tablica, tekst.data(), ciecie, false, wynik);
        const std::string reszta = tekst.substr(wziete);
        przeloz(tablica, reszta.data(), reszta.size(), true, wynik);
        EXPECT_EQ(wynik, szyfruj(tekst, 1)) << "cut at " << ciecie;
    }
}

TEST(Szyfr, OdszyfrowanieOdwracaSzyfrowanieBezPowtorzen)
{
    ustawalfabet("abcdefg\xb9", "ABCDEFG\xa5");
    const std::string tekst = "gab \xb9\xa5 DEF";
    for (std::int32_t k = 0; k <= jezyk.ile; ++k)
        EXPECT_EQ(odszyfruj(szyfruj(tekst, k), k), tekst) << "k=" << k;
}

} // namespace
