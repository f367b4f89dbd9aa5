// The shipped language files, one case each: every file that dane/README.md
// lists loads with its size and encoding, no letter form stands twice and
// every letter round-trips under every key, the
// weights are non-negative and sum to 10000, and the file keeps the plain
// layout of one entry per LF-ended line; the model the README names for it
// is the one the name rule finds, loads with every n-gram in it and serves
// the alphabet. No file goes unlisted.
#include "cipher/szyfr.h"
#include "console/languages/sciezka.h"
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/model.h"
#include "language/jezyk.h"
#include "language/utf8.h"
#include "sciezki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct jezykzespisu {
    std::string nazwa;
    int liter;
    bool utf8;
    std::string model; // the model's name; empty: none, every model reads it
};

std::string przeczytaj(const std::string &sciezka)
{
    std::ifstream plik(sciezka, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(plik)), {});
}

// The rows "| `NAME.txt` | N | ENCODING | ..." of the README's table.
std::vector<jezykzespisu> spis()
{
    std::vector<jezykzespisu> wynik;
    std::istringstream wiersze(przeczytaj(std::string(CEZAR_DANE) + "README.md"));
    const std::regex wzor(R"(^\| `([^`]+)\.txt` \| (\d+) \| ([^ |]+) \|.*\| (`([^`]+)\.ngramy`|none[^|]*) \|$)");
    std::string wiersz;
    std::smatch m;
    while (std::getline(wiersze, wiersz))
        if (std::regex_search(wiersz, m, wzor))
            wynik.push_back({m[1], std::stoi(m[2]), m[3] == "UTF-8", m[5]});
    return wynik;
}

class Dane : public testing::TestWithParam<jezykzespisu> {};

TEST_P(Dane, PlikJestPoprawny)
{
    const jezykzespisu &j = GetParam();
    const std::string sciezka = std::string(CEZAR_DANE) + j.nazwa + ".txt";
    ASSERT_TRUE(fileExists(sciezka.c_str()));
    wczytajjezyk(sciezka);
    ASSERT_EQ(jezyk.ile, j.liter);
    EXPECT_EQ(jezyk.utf8, j.utf8);
    std::set<std::uint32_t> formy;
    long suma = 0;
    for (int i = 0; i < jezyk.ile; ++i) {
        EXPECT_TRUE(formy.insert(jezyk.male[i]).second) << "repeated form at " << i;
        // A letter without case (ROT47's) is its own uppercase form.
        if (jezyk.duze[i] != jezyk.male[i]) {
            EXPECT_TRUE(formy.insert(jezyk.duze[i]).second) << "repeated form at " << i;
        }
        EXPECT_GE(jezyk.punkty[i], 0) << "at " << i;
        suma += jezyk.punkty[i];
    }
    EXPECT_EQ(suma, 10000);

    // Every letter, in either case, comes back as it was under every key.
    std::string litery;
    for (int i = 0; i < jezyk.ile; ++i)
        for (std::uint32_t forma : {jezyk.male[i], jezyk.duze[i]})
            litery += j.utf8 ? zakodujznak(forma) : std::string(1, static_cast<char>(forma));
    for (int k = 0; k < jezyk.ile; ++k)
        EXPECT_EQ(odszyfruj(szyfruj(litery, k), k), litery) << "key " << k;

    const std::string tresc = przeczytaj(sciezka);
    EXPECT_EQ(tresc.find('\r'), std::string::npos);
    ASSERT_FALSE(tresc.empty());
    EXPECT_EQ(tresc.back(), '\n');
    std::istringstream wiersze(tresc);
    std::string wiersz;
    int ilewierszy = 0;
    const std::regex wpis(j.utf8 ? "^[^ ]+ [^ ]+ [0-9]+$" : "^[^ ] [^ ] [0-9]+$");
    while (std::getline(wiersze, wiersz)) {
        ++ilewierszy;
        EXPECT_TRUE(std::regex_match(wiersz, wpis)) << wiersz;
    }
    EXPECT_EQ(ilewierszy, j.liter);

    // The model the README names is the first that the name rule finds.
    std::string sciezkamodelu;
    for (const std::string &s : sciezkimodelu(CEZAR_DANE, j.nazwa))
        if (sciezkamodelu.empty() && std::filesystem::exists(s))
            sciezkamodelu = s;
    if (j.model.empty()) {
        EXPECT_EQ(sciezkamodelu, "");
        return;
    }
    ASSERT_EQ(sciezkamodelu, std::string(CEZAR_DANE) + j.model + ".ngramy");
    modeljezyka model;
    ASSERT_EQ(wczytajmodel(sciezkamodelu, model).stan, stanmodelu::WCZYTANY);
    EXPECT_EQ(modelpasuje(model, jezyk), stanmodelu::WCZYTANY);
    EXPECT_EQ(model.rzad, 4);
    // Counted by make jezyki with what lies between the letters: every
    // shipped model weighs every character of a reading.
    EXPECT_TRUE(model.znaki.jest);
    EXPECT_GT(model.znaki.kody.size(), 20u);
    std::istringstream wierszemodelu(przeczytaj(sciezkamodelu));
    std::size_t ngramow = 0;
    while (std::getline(wierszemodelu, wiersz))
        ngramow += !wiersz.empty() && wiersz[0] != '#' && wiersz.rfind("cezar-", 0) != 0;
    EXPECT_EQ(model.ngramow, ngramow);
}

TEST_P(Dane, SciezkiWektoroweJakZwykla)
{
    // The loops' vector paths write what the plain loop writes, in every
    // shipped alphabet, and every UTF-8 one fits their tables.
    const jezykzespisu &j = GetParam();
    wczytajjezyk(std::string(CEZAR_DANE) + j.nazwa + ".txt");
    if (!j.utf8) {
        std::mt19937 los(static_cast<std::mt19937::result_type>(j.liter));
        porownajsciezkibajtow(los, 8);
        return;
    }
    for (std::int32_t klucz = 0; klucz < jezyk.ile; ++klucz)
        EXPECT_TRUE(zbudujprzeklad(jezyk, klucz, false).wektor.jest) << "key " << klucz;
    std::mt19937 los(static_cast<std::mt19937::result_type>(j.liter));
    porownajsciezki(los, 8);
}

INSTANTIATE_TEST_SUITE_P(Spis, Dane, testing::ValuesIn(spis()),
                         [](const testing::TestParamInfo<jezykzespisu> &p) {
                             std::string nazwa = p.param.nazwa;
                             for (char &c : nazwa)
                                 if (c == '-')
                                     c = '_';
                             return nazwa;
                         });

TEST(Dane, KazdyPlikJestWSpisie)
{
    std::set<std::string> wspisie;
    for (const jezykzespisu &j : spis()) {
        wspisie.insert(j.nazwa);
        wspisie.insert(j.model);
    }
    EXPECT_FALSE(wspisie.empty());
    for (const auto &wpis : std::filesystem::directory_iterator(CEZAR_DANE)) {
        if (wpis.path().extension() == ".txt" || wpis.path().extension() == ".ngramy") {
            EXPECT_EQ(wspisie.count(wpis.path().stem().string()), 1u)
                << wpis.path() << " is not in dane/README.md";
        }
    }
}

} // namespace
