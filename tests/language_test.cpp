// Loading language files: entries in file order, the layouts the format
// allows, and where a malformed or truncated file stops the load.
#include "alfabet_testowy.h"
#include "jezyk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string plik(const std::string &nazwa)
{
    return CEZAR_PLIKI + nazwa;
}

std::string male()
{
    return std::string(reinterpret_cast<const char *>(jezyk.male),
                       static_cast<std::size_t>(jezyk.ile));
}

std::string duze()
{
    return std::string(reinterpret_cast<const char *>(jezyk.duze),
                       static_cast<std::size_t>(jezyk.ile));
}

std::vector<std::int32_t> punkty()
{
    return std::vector<std::int32_t>(jezyk.punkty, jezyk.punkty + jezyk.ile);
}

struct przypadek {
    const char *plik;
    std::string male, duze;
    std::vector<std::int32_t> punkty;
};

class Wczytywanie : public testing::TestWithParam<przypadek> {};

TEST_P(Wczytywanie, DajeAlfabetZPliku)
{
    const przypadek &p = GetParam();
    wczytajjezyk(plik(p.plik));
    EXPECT_EQ(jezyk.ile, static_cast<std::int32_t>(p.male.size()));
    EXPECT_EQ(male(), p.male);
    EXPECT_EQ(duze(), p.duze);
    EXPECT_EQ(punkty(), p.punkty);
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, Wczytywanie,
    testing::Values(
        przypadek{"pusty.txt", "", "", {}},
        przypadek{"biale.txt", "", "", {}},
        przypadek{"abc.txt", "abc", "ABC", {50, 30, 20}},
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

TEST(Istnienie, KazdyWpisSieLiczyTakzeKatalog)
{
    EXPECT_TRUE(fileExists(plik("abc.txt").c_str()));
    EXPECT_TRUE(fileExists(plik("pusty.txt").c_str()));
    EXPECT_TRUE(fileExists(plik("katalog.txt").c_str()));
    EXPECT_FALSE(fileExists(plik("nieistnieje.txt").c_str()));
    EXPECT_FALSE(fileExists(""));
}

} // namespace
