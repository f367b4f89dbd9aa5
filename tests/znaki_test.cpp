// What lies between the letters: the smoothed model of a run's units is a
// distribution (every unit after a unit, the end included, sums to 1, a unit
// never seen included), the lines of a model file are read or left out as
// they should be, and a model read from elsewhere is refused when a lookup
// could read out of bounds; and the priors of the readings.
#include "cryptanalysis/aprioryczne.h"
#include "cryptanalysis/kalibracja.h"
#include "cryptanalysis/znaki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

std::uint32_t kod(char c)
{
    return static_cast<std::uint32_t>(static_cast<unsigned char>(c)) + PIERWSZYZNAK;
}

// A blank after a letter, often; a full stop, then a blank; a digit alone.
modelznakow maly(bool utf8)
{
    const std::vector<licznikpary> pary = {
        {ZNAKSTART, kod(' '), 50}, {kod(' '), ZNAKKONIEC, 55}, {ZNAKSTART, kod('.'), 5},
        {kod('.'), kod(' '), 5},   {ZNAKSTART, kod('7'), 1},   {kod('7'), ZNAKKONIEC, 1},
        {ZNAKPOCZATEK, kod('"'), 2}, {kod('"'), ZNAKKONIEC, 2},
    };
    std::uint64_t wielkosc[KONTEKSTOW][2] = {};
    wielkosc[WPOCZATKU][0] = 9;
    wielkosc[POMALEJ][1] = 99;
    return zbudujznaki(pary, wielkosc, utf8);
}

} // namespace

TEST(Znaki, EveryUnitAfterAUnitSumsToOne)
{
    for (const bool utf8 : {false, true}) {
        SCOPED_TRACE(utf8);
        const modelznakow m = maly(utf8);
        ASSERT_TRUE(dobreznaki(m));
        // The code space of the model: its units seen, and every other code
        // as the unit never seen, each of them one of so many.
        const double inne = (utf8 ? double{KODBAJTU} + 256 : 256.0) - static_cast<double>(m.kody.size());
        const std::uint32_t jednostek = PIERWSZYZNAK + static_cast<std::uint32_t>(m.kody.size());
        for (const std::uint32_t przed :
             {ZNAKSTART, ZNAKPOCZATEK, numerznaku(m, ' '), numerznaku(m, '.'), numerznaku(m, '7')}) {
            double suma = std::exp(logznaku(m, przed, ZNAKKONIEC)) + inne * std::exp(logznaku(m, przed, ZNAKNIEWIDZIANY));
            for (std::uint32_t u = PIERWSZYZNAK; u < jednostek; ++u)
                suma += std::exp(logznaku(m, przed, u));
            EXPECT_NEAR(suma, 1.0, 1e-3) << przed;
        }
        // Seen often is likely; the case of a letter by its context.
        EXPECT_GT(logznaku(m, ZNAKSTART, numerznaku(m, ' ')), logznaku(m, ZNAKSTART, numerznaku(m, '7')));
        EXPECT_EQ(numerznaku(m, '!'), ZNAKNIEWIDZIANY);
        EXPECT_EQ(numerznaku(m, ' '), PIERWSZYZNAK);
        EXPECT_GT(m.wielkosc[WPOCZATKU][0], m.wielkosc[WPOCZATKU][1]);
        EXPECT_LT(m.wielkosc[POMALEJ][0], m.wielkosc[POMALEJ][1]);
    }
}

// The lines of a model's text: a pair of units (^, ^^, $ or a code in hex)
// and its count, a context's uppercase and lowercase letters; a malformed
// one is read as such a line and left out, any other is no such line.
TEST(Znaki, LinesOfAModelFile)
{
    const struct {
        const char *wiersz;
        bool znakow; // taken as a line of this kind
        std::size_t par;
        std::uint64_t wielkie;
    } przypadki[] = {
        {"cezar-znaki ^ 20 911", true, 1, 0},
        {"cezar-znaki ^^ 2e 3", true, 1, 0},
        {"cezar-znaki 2e $ 3\r", true, 1, 0},
        {"cezar-znaki 10ffff 20 1", true, 1, 0},
        {"cezar-znaki 1100ff 20 1", true, 0, 0},  // beyond a byte after KODBAJTU in a single-byte model
        {"cezar-znaki ^ 20", true, 0, 0},
        {"cezar-znaki ^ 20 0", true, 0, 0},
        {"cezar-znaki ^ 2g 3", true, 0, 0},
        {"cezar-znaki ^ 20 3 4", true, 0, 0},
        {"cezar-wielkosc 0 5 7", true, 0, 5},
        {"cezar-wielkosc 7 5 7", true, 0, 0},     // no such context
        {"cezar-wielkoscx 0 5 7", false, 0, 0},
        {"ab 3", false, 0, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.wiersz);
        std::vector<licznikpary> pary;
        std::uint64_t wielkosc[KONTEKSTOW][2] = {};
        const std::string w = p.wiersz;
        const bool utf8 = std::string(p.wiersz).find("10ffff") != std::string::npos;
        EXPECT_EQ(czytajwierszznakow(w.data(), w.data() + w.size(), pary, wielkosc, utf8), p.znakow);
        EXPECT_EQ(pary.size(), p.par);
        EXPECT_EQ(wielkosc[0][0], p.wielkie);
    }
}

// A model from a compact file whose lookups could go astray is refused.
TEST(Znaki, AnUnsoundModelIsRefused)
{
    const modelznakow dobry = maly(false);
    ASSERT_TRUE(dobreznaki(dobry));
    const std::vector<std::pair<const char *, void (*)(modelznakow &)>> zepsute = {
        {"codes out of order", [](modelznakow &m) { std::swap(m.kody[0], m.kody[1]); }},
        {"a code beyond a byte", [](modelznakow &m) { m.kody.back() = 0x100; }},
        {"a unit without its log-probability", [](modelznakow &m) { m.pojedyncze.pop_back(); }},
        {"a pair after the end", [](modelznakow &m) { m.pary.back() = ZNAKKONIEC << 16 | PIERWSZYZNAK; }},
        {"a pair before a start", [](modelznakow &m) { m.pary.back() = PIERWSZYZNAK << 16 | ZNAKSTART; }},
        {"a pair of a unit never seen", [](modelznakow &m) { m.pary.front() = ZNAKNIEWIDZIANY << 16 | ZNAKKONIEC; }},
        {"a log-probability above 0", [](modelznakow &m) { m.wartoscipar[0] = 0.5f; }},
        {"a case not a number", [](modelznakow &m) { m.wielkosc[1][0] = std::nanf(""); }},
        {"no counts, yet a code", [](modelznakow &m) { m = modelznakow{}; m.kody.push_back(1); }},
    };
    for (const auto &[opis, zepsuj] : zepsute) {
        modelznakow m = dobry;
        zepsuj(m);
        EXPECT_FALSE(dobreznaki(m)) << opis;
    }
    EXPECT_TRUE(dobreznaki(modelznakow{}));
}

// The kinds of alphabets by their names, and the weights of the table.
TEST(Aprioryczne, TheTableOfPriors)
{
    const std::vector<std::string> nazwy = {"polski", "polski-utf8", "polski-utf8-32", "polski-cp1250",
                                            "angielski", "rot47", "mojalfabet"};
    const struct {
        const char *nazwa;
        rodzajalfabetu rodzaj;
    } przypadki[] = {
        {"polski", rodzajalfabetu::BEZZNAKOW},       {"polski-utf8", rodzajalfabetu::PELNY},
        {"polski-utf8-32", rodzajalfabetu::SKROCONY}, {"polski-cp1250", rodzajalfabetu::STRONAKODOWA},
        {"angielski", rodzajalfabetu::PELNY},         {"rot47", rodzajalfabetu::ROT47},
        {"mojalfabet", rodzajalfabetu::WLASNY},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(rodzajpoznazwie(p.nazwa, nazwy), p.rodzaj) << p.nazwa;
    // A code page where the text is UTF-8 is far rarer than where it is not.
    EXPECT_LT(wagarodzaju(rodzajalfabetu::STRONAKODOWA, true), wagarodzaju(rodzajalfabetu::STRONAKODOWA, false) / 10);
    EXPECT_LT(wagarodzaju(rodzajalfabetu::ROT47, false), wagarodzaju(rodzajalfabetu::PELNY, false) / 10);
    // A language by its writers, under their count; none known: 1.
    EXPECT_GT(wagajezyka("en"), wagajezyka("pl"));
    EXPECT_LT(wagajezyka("en") / wagajezyka("pl"), 40.0);
    EXPECT_EQ(wagajezyka("xx"), 1.0);
    // ROT47's own key half of its texts, the others alike; every key alike
    // elsewhere: over the keys, the priors sum to 1.
    double rot47 = 0;
    for (int k = 0; k < 94; ++k)
        rot47 += std::exp(premiaklucza("rot47", 94, k)) / 94;
    EXPECT_NEAR(rot47, 1.0, 1e-12);
    EXPECT_NEAR(std::exp(premiaklucza("rot47", 94, 47)) / 94, UDZIALROT47, 1e-12);
    EXPECT_EQ(premiaklucza("angielski", 26, 13), 0.0);
    // The digits' shifts of each key sum to 1; ROT18 is likelier with the
    // key 13 of the 26 letters than with any other.
    for (const int n : {26, 35})
        for (int k = 0; k < n; ++k) {
            double suma = 0;
            for (int d = 0; d < 10; ++d)
                suma += udzialcyfr(d, k, n);
            EXPECT_NEAR(suma, 1.0, 1e-12) << n << " " << k;
        }
    EXPECT_GT(udzialcyfr(5, 13, 26), udzialcyfr(5, 12, 26));
    EXPECT_EQ(udzialcyfr(5, 13, 35), udzialcyfr(5, 12, 35));
}

// The calibration by the letters of the text: the class of each length is
// the last that begins at or below it, and each curve rises with either
// log-odds.
TEST(Kalibracja, EachLengthItsCurve)
{
    const kalibracja &krotka = kalibracjadla(0), &dluga = kalibracjadla(1000);
    EXPECT_EQ(krotka.odliter, 0);
    EXPECT_GE(dluga.odliter, kalibracjadla(20).odliter);
    for (const int litery : {0, 10, 20, 50, 100, 1000}) {
        const kalibracja &k = kalibracjadla(litery);
        EXPECT_LE(k.odliter, litery);
        for (const krzywa &c : {k.tekst, k.jezyk}) {
            EXPECT_LT(skalibruj(c, -5, 10), skalibruj(c, 5, 10));
            EXPECT_LT(skalibruj(c, 10, -5), skalibruj(c, 10, 5));
        }
    }
}
