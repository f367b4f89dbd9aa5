// Loading language files: entries in file order, the layouts the format
// allows, and where a malformed or truncated file stops the load.
#include "alfabet_testowy.h"
#include "language/jezyk.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

std::string plik(const std::string &nazwa)
{
    return CEZAR_PLIKI + nazwa;
}

std::string male()
{
    return tekstkolumny(jezyk.male);
}

std::string duze()
{
    return tekstkolumny(jezyk.duze);
}

std::vector<std::int32_t> punkty()
{
    return std::vector<std::int32_t>(jezyk.punkty, jezyk.punkty + jezyk.ile);
}

struct przypadek {
    const char *plik;
    std::string male, duze;
    std::vector<std::int32_t> punkty;
    bool utf8 = false;
};

class Wczytywanie : public testing::TestWithParam<przypadek> {};

TEST_P(Wczytywanie, DajeAlfabetZPliku)
{
    const przypadek &p = GetParam();
    wczytajjezyk(plik(p.plik));
    EXPECT_EQ(jezyk.ile, static_cast<std::int32_t>(p.punkty.size()));
    EXPECT_EQ(male(), p.male);
    EXPECT_EQ(duze(), p.duze);
    EXPECT_EQ(punkty(), p.punkty);
    EXPECT_EQ(jezyk.utf8, p.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, Wczytywanie,
    testing::Values(
        przypadek{"pusty.txt", "", "", {}},
        przypadek{"biale.txt", "", "", {}},
        przypadek{"abc.txt", "abc", "ABC", {5000, 3000, 2000}},
        przypadek{"abc_crlf.txt", "abc", "ABC", {50, 30, 20}},
        przypadek{"bezkonca.txt", "abc", "ABC", {50, 30, 20}},
        // Tokens written together: each letter is one byte.
        przypadek{"razem.txt", "abc", "ABC", {50, -7, 20}},
        przypadek{"wysokie.txt", "\xb9\xea\xb3", "\xa5\xca\xa3", {120, 80, 30}},
        przypadek{"powtorzenia.txt", "abAB", "AabB", {10, 20, 30, 40}},
        // An entry that began counts; what it lacks is 0, and loading ends.
        przypadek{"samamala.txt", "abc", std::string("AB\0", 3), {50, 30, 0}},
        przypadek{"bezwagi.txt", "abc", "ABC", {50, 30, 0}},
        przypadek{"zlawaga.txt", "abc", "ABC", {50, 30, 0}},
        przypadek{"samznak.txt", "ab", "AB", {50, 0}},
        przypadek{"zakres.txt", "abc", "ABC", {INT32_MIN, INT32_MAX, 0}},
        // UTF-8: a letter is a character of 1 to 4 bytes, and its two
        // forms may differ in length.
        przypadek{"utf8.txt", "ąß𝔞z", "Ąẞ𝔄Z", {4000, 3000, 2000, 1000}, true},
        przypadek{"bom.txt", "abc", "ABC", {5000, 3000, 2000}, true},
        // A lowercase field that begins no character ends the load before
        // its entry; an uppercase one counts as U+0000 with weight 0. Their
        // byte-order mark keeps them UTF-8 with such a byte in them.
        przypadek{"utf8_zlamala.txt", "ąb", "ĄB", {100, 0}, true},
        przypadek{"utf8_zladuza.txt", "ąę", std::string("Ą\0", 3), {100, 0}, true},
        // A directory exists but reads as nothing.
        przypadek{"katalog.txt", "", "", {}},
        przypadek{"nieistnieje.txt", "", "", {}}),
    [](const testing::TestParamInfo<przypadek> &parametr) {
        std::string nazwa = parametr.param.plik;
        return nazwa.substr(0, nazwa.find('.'));
    });

TEST(Wczytywanie, ZatrzymujeSiePo99Literach)
{
    wczytajjezyk(plik("duzo.txt"));
    ASSERT_EQ(jezyk.ile, MAKSLITER);
    EXPECT_EQ(jezyk.male[0], '!');
    EXPECT_EQ(jezyk.male[93], '~');
    EXPECT_EQ(jezyk.male[98], 0xc4);
    EXPECT_EQ(jezyk.punkty[98], 1004);
}

TEST(Wczytywanie, NicZPoprzedniegoPlikuNiePrzebijaWNowym)
{
    wczytajjezyk(plik("duzo.txt"));
    wczytajjezyk(plik("samamala.txt"));
    ASSERT_EQ(jezyk.ile, 3);
    EXPECT_EQ(jezyk.duze[2], 0);
    EXPECT_EQ(jezyk.punkty[2], 0);

    wczytajjezyk(plik("duzo.txt"));
    wczytajjezyk(plik("zlawaga.txt"));
    ASSERT_EQ(jezyk.ile, 3);
    EXPECT_EQ(jezyk.duze[2], 'C');
    EXPECT_EQ(jezyk.punkty[2], 0);
}

// Whether a file is UTF-8 is decided on its first 64 KiB.
TEST(Wczytywanie, RozpoznajeUtf8Po64KiB)
{
    constexpr std::size_t POCZATEK = 64 * 1024;
    const std::string wpis = "\xc4\x85 \xc4\x84 5\n"; // ą Ą 5
    auto wypelnij = [](std::string poczatek, std::size_t do_) {
        poczatek.resize(do_, ' ');
        return poczatek;
    };
    struct {
        const char *opis;
        std::string tresc;
        bool utf8;
    } przypadki[] = {
        {"only ASCII in the sample", wypelnij("a A 5\n", POCZATEK) + "\xff", false},
        {"cut by the mark, the file goes on", wypelnij(wpis, POCZATEK - 1) + "\xc4\x85 Z 3\n", true},
        {"cut by the mark where the file ends", wypelnij(wpis, POCZATEK - 1) + "\xc4", false},
        {"invalid only past the mark", wypelnij(wpis, POCZATEK) + "\xff", true},
        {"invalid inside the sample", wypelnij(wpis + "\xff", POCZATEK), false},
        {"a surrogate", "\xed\xa0\x80 A 5\n", false},
        {"an overlong form", "\xc0\xaf A 5\n", false},
        {"past U+10FFFF", "\xf4\x90\x80\x80 A 5\n", false},
    };
    // A name of its own: several builds run their tests at once.
    std::string sciezka = testing::TempDir() + "cezar_utf8_XXXXXX";
    const int nowy = mkstemp(&sciezka[0]);
    ASSERT_GE(nowy, 0);
    close(nowy);
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::FILE *f = std::fopen(sciezka.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(p.tresc.data(), 1, p.tresc.size(), f);
        std::fclose(f);
        wczytajjezyk(sciezka);
        EXPECT_EQ(jezyk.utf8, p.utf8);
    }
    // The character cut by the mark is read whole as the next letter.
    std::FILE *f = std::fopen(sciezka.c_str(), "wb");
    const std::string tresc = przypadki[1].tresc;
    std::fwrite(tresc.data(), 1, tresc.size(), f);
    std::fclose(f);
    wczytajjezyk(sciezka);
    EXPECT_EQ(male(), "ąą");
    EXPECT_EQ(duze(), "ĄZ");
    std::remove(sciezka.c_str());
}

TEST(Istnienie, KazdyWpisSieLiczyTakzeKatalog)
{
    EXPECT_TRUE(fileExists(plik("abc.txt").c_str()));
    EXPECT_TRUE(fileExists(plik("pusty.txt").c_str()));
    EXPECT_TRUE(fileExists(plik("katalog.txt").c_str()));
    EXPECT_FALSE(fileExists(plik("nieistnieje.txt").c_str()));
    EXPECT_FALSE(fileExists(""));
}

} // namespace
