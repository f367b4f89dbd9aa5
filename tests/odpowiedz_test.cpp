// The answer of the key search: the confidence with noise among the
// hypotheses stays low for random text and high for real text, and the fit
// is known exactly when the model carries its calibration.
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/odpowiedz.h"
#include "cipher/szyfr.h"
#include "language/jezyk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string dane(const std::string &nazwa)
{
    return std::string(CEZAR_DANE) + nazwa;
}

struct lamacz {
    std::vector<jezykdolamania> jezyki;
    std::vector<modeljezyka> modele;
};

// The shipped alphabets of the names, each with its own model.
lamacz zaladuj(const std::vector<std::string> &nazwy)
{
    lamacz l;
    l.modele.resize(nazwy.size());
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        alfabet a{};
        EXPECT_EQ(wczytajalfabet(dane(nazwy[i] + ".txt"), a).odmowa, odmowajezyka::ZADNA);
        EXPECT_EQ(wczytajmodel(dane(nazwy[i] + ".ngramy"), l.modele[i]).stan, stanmodelu::WCZYTANY);
        l.jezyki.push_back({nazwy[i], a, nullptr});
    }
    for (std::size_t i = 0; i < nazwy.size(); ++i)
        l.jezyki[i].model = &l.modele[i];
    return l;
}

odpowiedz odpowiedzna(const lamacz &l, const std::string &tekst)
{
    histogramtekstu h;
    dodajdohistogramu(h, tekst.data(), tekst.size());
    zakonczhistogram(h);
    const wyniklamania w = zlamszyfr(l.jezyki, h, tekst, metodaoceny::NGRAMY);
    EXPECT_TRUE(w.jest);
    return ocenodpowiedz(l.jezyki, w, tekst);
}

const std::vector<std::string> NAZWY = {"angielski", "polski", "niemiecki", "polski-utf8", "rosyjski-utf8",
                                        "polski-cp1250"};

} // namespace

TEST(Odpowiedz, RandomTextNeverGetsNinetyPercentAndDoesNotFit)
{
    const lamacz l = zaladuj(NAZWY);
    std::mt19937 los(14);
    const std::string male = "abcdefghijklmnopqrstuvwxyz";
    for (int proba = 0; proba < 200; ++proba) {
        std::string litery, bajty;
        for (int i = 0; i < 30; ++i)
            litery += male[los() % male.size()];
        for (int i = 0; i < 30 + static_cast<int>(los() % 300); ++i)
            bajty += static_cast<char>(los() % 256);
        SCOPED_TRACE(litery);
        const odpowiedz zliter = odpowiedzna(l, litery);
        EXPECT_LT(zliter.pewnosc, 90.0);
        EXPECT_FALSE(zliter.pasuje);
        EXPECT_LT(odpowiedzna(l, bajty).pewnosc, 90.0);
    }
}

TEST(Odpowiedz, RealTextOfTwentyLettersIsSureAndFits)
{
    const lamacz l = zaladuj(NAZWY);
    const std::vector<std::pair<std::string, std::string>> teksty = {
        {"angielski", "The quick brown fox jumps over the lazy dog."},
        {"angielski", "She said that nothing was left."},
        {"polski", "Nie wiem, czy to jest dobry pomysl."},
        {"niemiecki", "Ich weiss nicht, was soll es bedeuten."},
        {"rosyjski-utf8", "\xd0\xbc\xd1\x8b \xd0\xb2\xd1\x81\xd0\xb5 \xd1\x83\xd1\x87\xd0\xb8\xd0\xbb\xd0\xb8\xd1\x81\xd1\x8c "
                          "\xd0\xbf\xd0\xbe\xd0\xbd\xd0\xb5\xd0\xbc\xd0\xbd\xd0\xbe\xd0\xb3\xd1\x83 \xd1\x87\xd0\xb5\xd0\xbc\xd1\x83"},
    };
    for (const auto &[nazwa, jawny] : teksty) {
        SCOPED_TRACE(jawny);
        alfabet a{};
        ASSERT_EQ(wczytajalfabet(dane(nazwa + ".txt"), a).odmowa, odmowajezyka::ZADNA);
        const odpowiedz o = odpowiedzna(l, szyfrujtekst(a, jawny, 7));
        EXPECT_GT(o.pewnosc, 90.0);
        EXPECT_TRUE(o.mamiare);
        EXPECT_TRUE(o.pasuje);
    }
}

// The same model with and without its calibration line: the fit is there
// only with it, and the line's numbers are read as thousandths.
TEST(Odpowiedz, TheFitNeedsTheCalibrationLine)
{
    std::ifstream wejscie(dane("angielski.ngramy"), std::ios::binary);
    std::stringstream bez;
    for (std::string w; std::getline(wejscie, w);)
        if (w.rfind("cezar-dopasowanie ", 0) != 0)
            bez << w << "\n";
    const std::filesystem::path sciezka =
        std::filesystem::temp_directory_path() / ("cezar-bezkalibracji-" + std::to_string(std::random_device{}()));
    std::ofstream(sciezka, std::ios::binary) << bez.str();
    lamacz l = zaladuj({"angielski"});
    modeljezyka surowy;
    const stanmodelu stan = wczytajmodel(sciezka.string(), surowy).stan;
    std::filesystem::remove(sciezka);
    ASSERT_EQ(stan, stanmodelu::WCZYTANY);
    EXPECT_TRUE(l.modele[0].skalibrowany);
    EXPECT_FALSE(surowy.skalibrowany);

    const std::string szyfr = szyfrujtekst(l.jezyki[0].litery, "The quick brown fox jumps over the lazy dog.", 3);
    const odpowiedz z = odpowiedzna(l, szyfr);
    l.modele[0] = surowy;
    const odpowiedz bezkalibracji = odpowiedzna(l, szyfr);
    EXPECT_TRUE(z.mamiare);
    EXPECT_GT(z.dopasowanie, 1.0);
    EXPECT_FALSE(bezkalibracji.mamiare);
    EXPECT_TRUE(bezkalibracji.pasuje);
    EXPECT_DOUBLE_EQ(bezkalibracji.pewnosc, z.pewnosc);

    // Malformed lines are left out as any n-gram line that does not parse.
    for (const char *zly : {"cezar-dopasowanie 1 2", "cezar-dopasowanie 1 2 0", "cezar-dopasowanie 1 2 x",
                            "cezar-dopasowanie 1.5 2 3", "cezar-dopasowanie -2100 -300 2900"}) {
        SCOPED_TRACE(zly);
        const std::filesystem::path p =
            std::filesystem::temp_directory_path() / ("cezar-kalibracja-" + std::to_string(std::random_device{}()));
        std::ofstream(p, std::ios::binary) << "cezar-ngramy 1 2\n" << zly << "\n_a 3\nab 2\n";
        modeljezyka m;
        ASSERT_EQ(wczytajmodel(p.string(), m).stan, stanmodelu::WCZYTANY);
        std::filesystem::remove(p);
        const bool dobry = std::string(zly) == "cezar-dopasowanie -2100 -300 2900";
        EXPECT_EQ(m.skalibrowany, dobry);
        if (dobry) {
            EXPECT_DOUBLE_EQ(m.sredniazn, -2.1);
            EXPECT_DOUBLE_EQ(m.poprawkazn, -0.3);
            EXPECT_DOUBLE_EQ(m.rozrzut, 2.9);
        }
    }
}

TEST(Odpowiedz, KeysLeftOutByTheirPairsChangeNeitherTheAnswerNorTheConfidence)
{
    // Each language's alphabets side by side (polski and polski-cp1250 read
    // ASCII alike, so each holds half the confidence), ROT47 read by two
    // models, and texts from a few words to a long sample.
    lamacz l = zaladuj({"angielski", "polski", "niemiecki", "polski-utf8", "rosyjski-utf8", "polski-cp1250"});
    alfabet rot47{};
    ASSERT_EQ(wczytajalfabet(dane("rot47.txt"), rot47).odmowa, odmowajezyka::ZADNA);
    l.jezyki.push_back({"rot47 (angielski)", rot47, &l.modele[0], 2});
    l.jezyki.push_back({"rot47 (polski)", rot47, &l.modele[1], 2});
    const std::vector<std::pair<std::size_t, std::string>> teksty = {
        {0, "It was the best of times"},
        {0, "the sea"},
        {1, "ile cie trzeba"},
        {2, "und wenn"},
        {0, "It was the best of times, it was the worst of times, it was the age of wisdom, it was the age "
            "of foolishness, it was the epoch of belief, it was the epoch of incredulity."},
        {1, "Litwo, Ojczyzno moja, ty jestes jak zdrowie"},
        {2, "Der schnelle braune Fuchs springt ueber den faulen Hund und weiter"},
        {3, "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie"},
        {4, "Все счастливые семьи похожи друг на друга, каждая несчастливая семья несчастлива"},
        {6, "Don't panic: it's a nice day, and 42 is the answer."},
    };
    const przygotowanie wszystkie = przygotujlamanie(l.jezyki, metodaoceny::NGRAMY, false);
    const przygotowanie zparami = przygotujlamanie(l.jezyki, metodaoceny::NGRAMY, true);
    const histogramtekstu h;
    for (const auto &t : teksty)
        for (const std::int32_t klucz : {1, 5, 13}) {
            const std::string szyfr = szyfrujtekst(l.jezyki[t.first].litery, t.second, klucz);
            SCOPED_TRACE(szyfr);
            const wyniklamania pelny = zlamszyfr(l.jezyki, wszystkie, h, szyfr, metodaoceny::NGRAMY, false);
            const wyniklamania wybrany = zlamszyfr(l.jezyki, zparami, h, szyfr, metodaoceny::NGRAMY, true);
            ASSERT_EQ(wybrany.najlepszy, pelny.najlepszy);
            EXPECT_EQ(wybrany.wyniki[wybrany.najlepszy].klucz, klucz);
            EXPECT_EQ(wybrany.wyniki[wybrany.najlepszy].klucz, pelny.wyniki[pelny.najlepszy].klucz);
            EXPECT_EQ(wybrany.wyniki[wybrany.najlepszy].wynik, pelny.wyniki[pelny.najlepszy].wynik);
            const odpowiedz a = ocenodpowiedz(l.jezyki, pelny, szyfr), b = ocenodpowiedz(l.jezyki, wybrany, szyfr);
            EXPECT_NEAR(b.pewnosc, a.pewnosc, 0.05);
            EXPECT_EQ(b.pasuje, a.pasuje);
            EXPECT_EQ(b.dopasowanie, a.dopasowanie);
        }
}
