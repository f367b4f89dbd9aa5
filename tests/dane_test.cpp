// The shipped language files: each loads with its alphabet's size, no byte
// stands twice, the weights are non-negative and sum to 10000, and the file
// keeps the plain layout of one entry per LF-ended line.
#include "jezyk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::map<std::string, int> ROZMIARY = {
    {"polski", 26},        {"angielski", 26},     {"niemiecki", 26},
    {"francuski", 26},     {"hiszpanski", 26},    {"wloski", 26},
    {"portugalski", 26},   {"czeski", 26},        {"polski-cp1250", 35},
    {"polski-iso88592", 35}, {"rosyjski-cp1251", 33},
};

TEST(Dane, KazdyPlikJezykaJestPoprawny)
{
    std::set<std::string> znalezione;
    for (const auto &wpis : std::filesystem::directory_iterator(CEZAR_DANE)) {
        if (wpis.path().extension() != ".txt")
            continue;
        const std::string nazwa = wpis.path().stem().string();
        SCOPED_TRACE(nazwa);
        znalezione.insert(nazwa);
        const auto rozmiar = ROZMIARY.find(nazwa);
        ASSERT_NE(rozmiar, ROZMIARY.end()) << "a language without an expected size";

        wczytajjezyk(wpis.path().string());
        ASSERT_EQ(jezyk.ile, rozmiar->second);
        std::set<unsigned char> bajty;
        long suma = 0;
        for (int i = 0; i < jezyk.ile; ++i) {
            EXPECT_TRUE(bajty.insert(jezyk.male[i]).second) << "repeated byte at " << i;
            EXPECT_TRUE(bajty.insert(jezyk.duze[i]).second) << "repeated byte at " << i;
            EXPECT_GE(jezyk.punkty[i], 0) << "at " << i;
            suma += jezyk.punkty[i];
        }
        EXPECT_EQ(suma, 10000);

        std::ifstream plik(wpis.path(), std::ios::binary);
        const std::string tresc((std::istreambuf_iterator<char>(plik)), {});
        EXPECT_EQ(tresc.find('\r'), std::string::npos);
        ASSERT_FALSE(tresc.empty());
        EXPECT_EQ(tresc.back(), '\n');
        std::istringstream wiersze(tresc);
        std::string wiersz;
        int ilewierszy = 0;
        while (std::getline(wiersze, wiersz)) {
            ++ilewierszy;
            ASSERT_GE(wiersz.size(), 5u) << wiersz;
            EXPECT_EQ(wiersz[1], ' ') << wiersz;
            EXPECT_EQ(wiersz[3], ' ') << wiersz;
            EXPECT_EQ(wiersz.find_first_not_of("0123456789", 4), std::string::npos) << wiersz;
        }
        EXPECT_EQ(ilewierszy, rozmiar->second);
    }
    for (const auto &[nazwa, rozmiar] : ROZMIARY)
        EXPECT_EQ(znalezione.count(nazwa), 1u) << nazwa << " is missing from dane/";
}

} // namespace
