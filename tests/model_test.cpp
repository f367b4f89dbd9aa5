// Model files as they come: which are read and which are refused, and why;
// another language's model; counts past any integer; and tables that only
// the n-grams read can size.
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "language/jezyk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

std::string plik(const std::string &nazwa)
{
    return CEZAR_PLIKI + nazwa;
}

std::string dane(const std::string &nazwa)
{
    return CEZAR_DANE + nazwa;
}

// Each test's files in a folder of its own, read for the alphabet a b c.
class PlikModelu : public testing::Test {
protected:
    std::filesystem::path katalog;

    void SetUp() override
    {
        std::mt19937_64 los(std::random_device{}());
        do
            katalog = std::filesystem::temp_directory_path() / ("cezar-model-" + std::to_string(los()));
        while (!std::filesystem::create_directory(katalog));
        wczytajjezyk(plik("abc.txt"));
    }

    void TearDown() override { std::filesystem::remove_all(katalog); }

    std::string sciezka(const std::string &nazwa) const { return (katalog / nazwa).string(); }

    std::string zapisz(const std::string &nazwa, const std::string &tresc) const
    {
        std::ofstream(sciezka(nazwa), std::ios::binary) << tresc;
        return sciezka(nazwa);
    }
};

const std::string NAGLOWEK = "cezar-ngramy 1 2\n";

TEST_F(PlikModelu, WhatComesOfEachKindOfFile)
{
    // A model at exactly the cap is read; one byte more is too large. The
    // rest of the file is NUL bytes, one line that is no n-gram.
    const std::string nacapie = zapisz("nacapie.ngramy", NAGLOWEK + "a 1\n");
    std::filesystem::resize_file(nacapie, MAKSMODELU);
    const std::string zaduzy = zapisz("zaduzy.ngramy", NAGLOWEK + "a 1\n");
    std::filesystem::resize_file(zaduzy, MAKSMODELU + 1);
    std::filesystem::create_directory(sciezka("katalog.ngramy"));

    const struct {
        const char *opis;
        std::string sciezka;
        stanmodelu stan;
    } przypadki[] = {
        {"a good model", plik("abc.ngramy"), stanmodelu::WCZYTANY},
        {"no such file", sciezka("nie_ma.ngramy"), stanmodelu::BRAK},
        {"a path through a file", plik("abc.txt") + "/x.ngramy", stanmodelu::BRAK},
        {"a folder", sciezka("katalog.ngramy"), stanmodelu::NIECZYTELNY},
#ifndef _WIN32
        {"a device", "/dev/null", stanmodelu::NIEZWYKLY},
#endif
        {"at the cap", nacapie, stanmodelu::WCZYTANY},
        {"a byte over the cap", zaduzy, stanmodelu::ZADUZY},
        {"empty", zapisz("pusty.ngramy", ""), stanmodelu::NIEMODEL},
        {"blank lines only", zapisz("puste.ngramy", std::string(1000, '\n')), stanmodelu::NIEMODEL},
        {"no header", zapisz("bez.ngramy", "a 1\nab 1\n"), stanmodelu::NIEMODEL},
        {"a header and blank lines", zapisz("sam.ngramy", NAGLOWEK + "\n\n\n"), stanmodelu::NIEMODEL},
        {"a header and no line that parses", zapisz("zle.ngramy", NAGLOWEK + "a\nab x\na 0\nabc 1\n"),
         stanmodelu::NIEMODEL},
        {"format 2", zapisz("format2.ngramy", "cezar-ngramy 2 2\na 1\n"), stanmodelu::NIEMODEL},
        {"order 5", zapisz("rzad5.ngramy", "cezar-ngramy 1 5\na 1\n"), stanmodelu::NIEMODEL},
        {"an order past any integer",
         zapisz("rzadogromny.ngramy", "cezar-ngramy 1 " + std::string(40, '9') + "2\na 1\n"),
         stanmodelu::NIEMODEL},
        {"no blank after the name", zapisz("bezspacji.ngramy", "cezar-ngramy1 2\na 1\n"), stanmodelu::NIEMODEL},
        {"a header cut short", zapisz("urwany.ngramy", "cezar-ngramy 1\n2\na 1\n"), stanmodelu::NIEMODEL},
        {"a header with CR LF", zapisz("crlf.ngramy", "cezar-ngramy 1 2\r\na 1\r\n"), stanmodelu::WCZYTANY},
        // Whatever its letters: which alphabets it serves is modelpasuje's.
        {"letters of another script", zapisz("cyrylica.ngramy", NAGLOWEK + "\xd0\xb0 5\n\xd0\xb1 3\n"),
         stanmodelu::WCZYTANY},
        {"malformed lines left out", zapisz("zlewiersze.ngramy", NAGLOWEK + "a 1\nx\nxy 0\nabc 1\na b 1\n"),
         stanmodelu::WCZYTANY},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        modeljezyka model;
        EXPECT_EQ(wczytajmodel(p.sciezka, model).stan, p.stan);
        EXPECT_EQ(model.rzad != 0, p.stan == stanmodelu::WCZYTANY);
    }
    // A folder is refused the way reading it would be.
    modeljezyka model;
    EXPECT_EQ(wczytajmodel(sciezka("katalog.ngramy"), model).blad, EISDIR);

}

// Which alphabets a model serves: its own language's, even when they leave
// a few of its letters out, but not another script's nor another code
// page's: most of its letters, by how often they occur, must be theirs.
TEST_F(PlikModelu, AModelServesTheAlphabetsThatHaveMostOfItsLetters)
{
    const struct {
        const char *opis, *alfabet, *model;
        stanmodelu stan;
    } przypadki[] = {
        {"all its letters", "abc.txt", "a 3\nb 2\nc 1\nab 2\n", stanmodelu::WCZYTANY},
        {"more of its letters than not", "abc.txt", "a 3\nb 2\nx 4\n", stanmodelu::WCZYTANY},
        {"as many of its letters as not", "abc.txt", "a 3\nb 1\nx 4\n", stanmodelu::OBCY},
        {"n-grams do not count, single letters do", "abc.txt", "a 1\nx 1\nxy 1\nxx 1\nax 9\n", stanmodelu::OBCY},
        {"another script", "abc.txt", "\xd0\xb0 5\n\xd0\xb1 3\n", stanmodelu::OBCY},
        {"bytes that are no letters", "abc.txt", "\xff 1\n\xfe 1\n", stanmodelu::OBCY},
        // A file that is not UTF-8 is read a byte to a letter: its bytes are
        // no characters of a UTF-8 alphabet.
        {"a byte model for a UTF-8 alphabet", "utf8.txt", "\xc4\x85 1\n\xc4 1\n", stanmodelu::OBCY},
        {"a UTF-8 model for a UTF-8 alphabet", "utf8.txt", "\xc4\x85 1\n", stanmodelu::WCZYTANY},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        alfabet a{};
        ASSERT_EQ(wczytajalfabet(plik(p.alfabet), a).odmowa, odmowajezyka::ZADNA);
        modeljezyka model;
        ASSERT_EQ(wczytajmodel(zapisz("pasuje.ngramy", NAGLOWEK + p.model), model).stan, stanmodelu::WCZYTANY);
        EXPECT_EQ(modelpasuje(model, a), p.stan);
    }
}

// A model that names a letter twice (which no reader gives) is looked up at
// every place of it, as a search from the start would find them: a table
// of first places alone would leave the second 'a' out of the alphabet.
TEST_F(PlikModelu, ALetterNamedTwiceIsTheAlphabetsAtEveryPlace)
{
    alfabet a{};
    ASSERT_EQ(wczytajalfabet(plik("abc.txt"), a).odmowa, odmowajezyka::ZADNA);
    modeljezyka model;
    model.litery = {'a', 'b', 'c', 'a'};
    model.wystapienia = {100, 1, 1, 100};
    EXPECT_EQ(modelpasuje(model, a), stanmodelu::WCZYTANY);
    EXPECT_TRUE(modelsluzy(model, a));
    EXPECT_EQ(symboleform(model, a, zbiorocen(model, a))[0], 1);
}

#ifndef _WIN32
// A FIFO with nobody writing to it blocks an open that waits; this must come
// back at once (a hang fails the test by its timeout).
TEST_F(PlikModelu, AFifoIsRefusedWithoutBlocking)
{
    ASSERT_EQ(mkfifo(sciezka("fifo.ngramy").c_str(), 0600), 0);
    modeljezyka model;
    EXPECT_EQ(wczytajmodel(sciezka("fifo.ngramy"), model).stan, stanmodelu::NIEZWYKLY);
}

TEST_F(PlikModelu, AFileThatCannotBeOpenedSaysWhy)
{
    // A link to itself cannot be opened, even by root.
    ASSERT_EQ(symlink("petla.ngramy", sciezka("petla.ngramy").c_str()), 0);
    modeljezyka model;
    const wczytaniemodelu w = wczytajmodel(sciezka("petla.ngramy"), model);
    EXPECT_EQ(w.stan, stanmodelu::NIECZYTELNY);
    EXPECT_EQ(w.blad, ELOOP);
    // A link to a model is the model.
    ASSERT_EQ(symlink(plik("abc.ngramy").c_str(), sciezka("link.ngramy").c_str()), 0);
    EXPECT_EQ(wczytajmodel(sciezka("link.ngramy"), model).stan, stanmodelu::WCZYTANY);
}
#endif

// A count of any length is a number: one past 2^64 scores as the largest
// count kept, and every score is a log-probability.
TEST_F(PlikModelu, ACountPastAnyIntegerIsTheLargestKept)
{
    const std::string ogromna(400, '9');
    modeljezyka ogromny, najwiekszy;
    ASSERT_EQ(wczytajmodel(zapisz("ogromny.ngramy", NAGLOWEK + "a " + ogromna + "\nb 1\nab " + ogromna +
                                                        "\n_a " + ogromna + "\n_a 7\n"),
                           ogromny)
                  .stan,
              stanmodelu::WCZYTANY);
    // 2^40, and the repeated line adds to it.
    ASSERT_EQ(wczytajmodel(zapisz("najwiekszy.ngramy", NAGLOWEK + "a 1099511627776\nb 1\nab 1099511627776\n"
                                                                  "_a 1099511627783\n"),
                           najwiekszy)
                  .stan,
              stanmodelu::WCZYTANY);
    const zbiorliter zbior = zbierzlitery(jezyk);
    for (const char *tekst : {"ab", "aab ", "cab", "ba"}) {
        const std::vector<double> oceny = ocenklucze(ogromny, jezyk, zbior, naformy(tekst, zbior));
        EXPECT_EQ(oceny, ocenklucze(najwiekszy, jezyk, zbior, naformy(tekst, zbior))) << tekst;
        for (double ocena : oceny) {
            EXPECT_TRUE(std::isfinite(ocena)) << tekst;
            EXPECT_LE(ocena, 0.0) << tekst;
        }
    }
}

// 100000 blank lines and one n-gram: the tables hold what was read, not a
// slot for every line.
TEST_F(PlikModelu, BlankLinesDoNotSizeTheTables)
{
    modeljezyka model;
    ASSERT_EQ(wczytajmodel(zapisz("puste.ngramy", NAGLOWEK + "a 3\n" + std::string(100000, '\n') + "\r\n \n"),
                           model)
                  .stan,
              stanmodelu::WCZYTANY);
    EXPECT_EQ(model.ngramow, 1u);
    EXPECT_LE(model.ngramy.klucze.size(), 16u);
    EXPECT_LE(model.konteksty.klucze.size(), 16u);
}

// The model of a shipped language holds each n-gram of its file once, in a
// table sized by them, whatever the order of the lines.
TEST(ModelJezyka, TheTableHoldsTheNgramsOfTheFileAndNoOrderMatters)
{
    wczytajjezyk(dane("angielski.txt"));
    std::ifstream wejscie(dane("angielski.ngramy"), std::ios::binary);
    std::vector<std::string> wiersze;
    for (std::string w; std::getline(wejscie, w);)
        wiersze.push_back(w);
    std::vector<std::uint32_t> oczekiwane;
    for (const std::string &w : wiersze) {
        if (w.empty() || w[0] == '#' || w.rfind("cezar-", 0) == 0)
            continue;
        symbol s[4];
        int dlugosc = 0;
        for (char c : w.substr(0, w.find(' ')))
            s[dlugosc++] = static_cast<symbol>(c == '_' ? 0 : c - 'a' + 1);
        oczekiwane.push_back(spakuj(s, dlugosc));
    }
    std::sort(oczekiwane.begin(), oczekiwane.end());

    modeljezyka model;
    ASSERT_EQ(wczytajmodel(dane("angielski.ngramy"), model).stan, stanmodelu::WCZYTANY);
    std::vector<std::uint32_t> klucze;
    for (std::uint32_t k : model.ngramy.klucze)
        if (k != UINT32_MAX)
            klucze.push_back(k);
    std::sort(klucze.begin(), klucze.end());
    EXPECT_EQ(klucze, oczekiwane);
    EXPECT_LE(model.ngramy.klucze.size(), 4 * oczekiwane.size());

    // The same lines backwards: another order of insertion, the same scores.
    std::string wspak;
    for (auto w = wiersze.rbegin(); w != wiersze.rend(); ++w)
        if (w->rfind("cezar-ngramy ", 0) != 0)
            wspak += *w + "\n";
    const std::filesystem::path sciezka =
        std::filesystem::temp_directory_path() / ("cezar-wspak-" + std::to_string(std::random_device{}()));
    std::ofstream(sciezka, std::ios::binary) << "cezar-ngramy 1 4\n" << wspak;
    modeljezyka odwrocony;
    const stanmodelu stan = wczytajmodel(sciezka.string(), odwrocony).stan;
    std::filesystem::remove(sciezka);
    ASSERT_EQ(stan, stanmodelu::WCZYTANY);
    const zbiorliter zbior = zbierzlitery(jezyk);
    const tekstmodelu tekst = naformy("Wkh txlfn eurzq ira mxpsv ryhu wkh odcb grj.", zbior);
    EXPECT_EQ(ocenklucze(model, jezyk, zbior, tekst), ocenklucze(odwrocony, jezyk, zbior, tekst));
}

// Another language's model is refused, by the rule on its lines; a model of
// the same script is not plainly another language's and is read. Each
// shipped model with its own alphabet is read (the data test).
TEST(ModelJezyka, AnotherScriptsModelIsRefused)
{
    const struct {
        const char *alfabet, *model;
        stanmodelu stan;
    } przypadki[] = {
        {"rosyjski-utf8", "angielski", stanmodelu::OBCY},
        {"angielski", "rosyjski-utf8", stanmodelu::OBCY},
        {"grecki-utf8", "polski-utf8", stanmodelu::OBCY},
        // The same letters in another encoding are other characters.
        {"rosyjski-cp1251", "rosyjski-utf8", stanmodelu::OBCY},
        {"rosyjski-utf8", "rosyjski-cp1251", stanmodelu::OBCY},
        {"polski-utf8", "angielski", stanmodelu::WCZYTANY},
        {"ukrainski-utf8", "rosyjski-utf8", stanmodelu::WCZYTANY},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.model) + " for " + p.alfabet);
        alfabet a{};
        ASSERT_EQ(wczytajalfabet(dane(std::string(p.alfabet) + ".txt"), a).odmowa, odmowajezyka::ZADNA);
        modeljezyka model;
        ASSERT_EQ(wczytajmodel(dane(std::string(p.model) + ".ngramy"), model).stan, stanmodelu::WCZYTANY);
        EXPECT_EQ(modelpasuje(model, a), p.stan);
    }
}

} // namespace
