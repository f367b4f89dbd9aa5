// The compact form of a model: every shipped model's agrees with its text
// exactly and is the file the build made; it is read in place of the text
// only while it is as new as the text and made from it; and a compact file
// that is not sound in any part is refused.
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/budowamodelu.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/ukladzwartego.h"
#include "cryptanalysis/zwartymodel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

std::string przeczytaj(const std::filesystem::path &sciezka)
{
    std::ifstream wejscie(sciezka, std::ios::binary);
    std::ostringstream tresc;
    tresc << wejscie.rdbuf();
    return tresc.str();
}

std::vector<std::pair<std::uint32_t, float>> pary(const tablicangramow &t)
{
    std::vector<std::pair<std::uint32_t, float>> wynik;
    for (std::size_t i = 0; i < t.klucze.size(); ++i)
        if (t.klucze[i] != UINT32_MAX)
            wynik.emplace_back(t.klucze[i], t.wartosci[i]);
    std::sort(wynik.begin(), wynik.end());
    return wynik;
}

// Symbols at random, boundaries among them, and each model's scores of them.
std::vector<double> oceny(const modeljezyka &model)
{
    std::mt19937 los(20261223);
    std::vector<double> wynik;
    for (int proba = 0; proba < 50; ++proba) {
        std::vector<symbol> s(40);
        for (symbol &x : s)
            x = static_cast<symbol>(los() % 4 == 0 ? 0 : los() % static_cast<unsigned>(model.symbole));
        wynik.push_back(logprawdopodobienstwo(model, s.data(), s.size()));
    }
    return wynik;
}

// The same model, read whole.
void takiesame(const modeljezyka &a, const modeljezyka &b)
{
    EXPECT_TRUE(a.tablice);
    EXPECT_TRUE(b.tablice);
    EXPECT_EQ(a.rzad, b.rzad);
    EXPECT_EQ(a.symbole, b.symbole);
    EXPECT_EQ(a.utf8, b.utf8);
    EXPECT_EQ(a.litery, b.litery);
    EXPECT_EQ(a.wystapienia, b.wystapienia);
    EXPECT_EQ(a.ngramow, b.ngramow);
    EXPECT_EQ(a.znaki.jest, b.znaki.jest);
    EXPECT_EQ(a.znaki.utf8, b.znaki.utf8);
    EXPECT_EQ(a.znaki.kody, b.znaki.kody);
    EXPECT_EQ(a.znaki.pojedyncze, b.znaki.pojedyncze);
    EXPECT_EQ(a.znaki.powrot, b.znaki.powrot);
    EXPECT_EQ(a.znaki.pary, b.znaki.pary);
    EXPECT_EQ(a.znaki.wartoscipar, b.znaki.wartoscipar);
    EXPECT_EQ(0, std::memcmp(a.znaki.wielkosc, b.znaki.wielkosc, sizeof a.znaki.wielkosc));
    EXPECT_EQ(a.zlozenia, b.zlozenia);
    EXPECT_EQ(a.logzlozen, b.logzlozen);
    EXPECT_EQ(pary(a.ngramy), pary(b.ngramy));
    EXPECT_EQ(pary(a.konteksty), pary(b.konteksty));
    EXPECT_EQ(oceny(a), oceny(b));
    // A compact file's pairs are those its tables give.
    for (const modeljezyka *m : {&a, &b}) {
        if (!m->pary.empty()) {
            EXPECT_EQ(m->pary, zbudujpary(*m));
        }
    }
}

// Each test's files in a folder of its own.
class ZwartyModel : public testing::Test {
protected:
    std::filesystem::path katalog;

    void SetUp() override
    {
        std::mt19937_64 los(std::random_device{}());
        do
            katalog = std::filesystem::temp_directory_path() / ("cezar-zwarty-" + std::to_string(los()));
        while (!std::filesystem::create_directory(katalog));
    }

    void TearDown() override { std::filesystem::remove_all(katalog); }

    std::string zapisz(const std::string &nazwa, const std::string &tresc) const
    {
        std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
        return (katalog / nazwa).string();
    }
};

// Three letters and what lies between them: a blank, a full stop, a digit;
// and the á and ć that a and c were folded from.
const std::string MALY = "cezar-ngramy 1 3\n"
                         "a 5\nb 3\nc 2\n_ 4\nab 2\nbc 1\n_a 3\nc_ 2\nabc 1\n_ab 2\n"
                         "cezar-znaki ^^ 20 3\ncezar-znaki ^ 20 5\ncezar-znaki 20 $ 6\ncezar-znaki ^ 2e 1\n"
                         "cezar-znaki 2e 20 1\ncezar-znaki ^ 37 1\ncezar-znaki 37 $ 1\n"
                         "cezar-wielkosc 0 2 1\ncezar-wielkosc 6 1 9\n"
                         "cezar-zlozenie e1 2\ncezar-zlozenie 107 1\n";

} // namespace

// Every shipped model: the compact form made from its text is, byte for
// byte, the one the build made to install, and reads back as the same
// model, every n-gram's weight and every score exactly.
TEST(ZwartePostacie, EveryShippedModelAgreesWithItsText)
{
    int modeli = 0;
    for (const auto &wpis : std::filesystem::directory_iterator(CEZAR_DANE)) {
        if (wpis.path().extension() != ".ngramy")
            continue;
        ++modeli;
        SCOPED_TRACE(wpis.path().string());
        modeljezyka tekst;
        ASSERT_EQ(wczytajtekstmodelu(wpis.path().string(), tekst).stan, stanmodelu::WCZYTANY);
        const std::string bajty = zwartapostac(tekst, std::filesystem::file_size(wpis.path()));
        EXPECT_EQ(bajty, przeczytaj(std::string(CEZAR_ZWARTE) + wpis.path().filename().string() + "b"));
        modeljezyka zwarty;
        std::uint64_t rozmiar = 0;
        ASSERT_TRUE(czytajzwarty(bajty, zwarty, rozmiar));
        EXPECT_EQ(rozmiar, std::filesystem::file_size(wpis.path()));
        takiesame(tekst, zwarty);
        // Sized to the keys: fewer than 4 slots a key.
        EXPECT_LT(zwarty.ngramy.klucze.size(), 4 * tekst.ngramow);
        EXPECT_LE(zwarty.ngramy.najdalej, MAKSODLEGLOSC);
        EXPECT_EQ(zwartapostac(zwarty, rozmiar), bajty);
    }
    EXPECT_GT(modeli, 0);
}

// The compact file is read in place of the text while it is no older than
// the text and made from a text of its size; else, or when it is not
// sound or no regular file, the text is read, as it is when there is no
// compact file. Without the text, neither is.
TEST_F(ZwartyModel, ReadInPlaceOfTheTextOnlyWhileItIsTheTexts)
{
    const std::string sciezka = zapisz("maly.ngramy", MALY);
    modeljezyka tekst;
    ASSERT_EQ(wczytajmodel(sciezka, tekst).stan, stanmodelu::WCZYTANY);
    const std::string bajty = zwartapostac(tekst, MALY.size());
    const auto teraz = std::filesystem::last_write_time(sciezka);
    struct przypadek {
        const char *opis;
        std::string zwarty;        // the compact file's bytes
        std::string tresc;         // the text's
        int przesuniecie;          // the compact file's time against the text's, in seconds
        bool katalog;              // the compact "file" is a folder
        stanmodelu stan;
        bool zwartyczytany;
    };
    std::string inny = MALY;
    inny.replace(inny.find("a 5"), 3, "a 6");
    const std::vector<przypadek> przypadki = {
        {"fresh", bajty, MALY, 0, false, stanmodelu::WCZYTANY, true},
        {"newer", bajty, MALY, 5, false, stanmodelu::WCZYTANY, true},
        {"older than the text", bajty, MALY, -5, false, stanmodelu::WCZYTANY, false},
        {"made from a text of another size", bajty, MALY + "#\n", 0, false, stanmodelu::WCZYTANY, false},
        {"a byte short", bajty.substr(0, bajty.size() - 1), MALY, 0, false, stanmodelu::WCZYTANY, false},
        {"a byte more", bajty + '\0', MALY, 0, false, stanmodelu::WCZYTANY, false},
        {"no header", bajty.substr(0, 50), MALY, 0, false, stanmodelu::WCZYTANY, false},
        {"a folder", "", MALY, 0, true, stanmodelu::WCZYTANY, false},
        {"no model", bajty, "", 0, false, stanmodelu::NIEMODEL, false},
        // The same size, an older text: the compact file's model is read.
        {"of an edited text", bajty, inny, 0, false, stanmodelu::WCZYTANY, true},
    };
    for (const przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::filesystem::remove_all(sciezkazwarta(sciezka));
        zapisz("maly.ngramy", p.tresc);
        if (p.katalog)
            std::filesystem::create_directory(sciezkazwarta(sciezka));
        else
            zapisz("maly.ngramyb", p.zwarty);
        std::filesystem::last_write_time(sciezka, teraz);
        if (!p.katalog)
            std::filesystem::last_write_time(sciezkazwarta(sciezka), teraz + std::chrono::seconds(p.przesuniecie));
        modeljezyka model;
        const wczytaniemodelu w = wczytajmodel(sciezka, model);
        EXPECT_EQ(w.stan, p.stan);
        EXPECT_EQ(w.zwarty, p.zwartyczytany);
        if (w.stan == stanmodelu::WCZYTANY && p.tresc == MALY)
            takiesame(model, tekst);
    }
    std::filesystem::remove(sciezka);
    modeljezyka model;
    EXPECT_EQ(wczytajmodel(sciezka, model).stan, stanmodelu::BRAK);
}

#ifndef _WIN32
TEST_F(ZwartyModel, AFifoInItsPlaceIsPassedOver)
{
    const std::string sciezka = zapisz("maly.ngramy", MALY);
    ASSERT_EQ(mkfifo(sciezkazwarta(sciezka).c_str(), 0600), 0);
    modeljezyka model;
    const wczytaniemodelu w = wczytajmodel(sciezka, model);
    EXPECT_EQ(w.stan, stanmodelu::WCZYTANY);
    EXPECT_FALSE(w.zwarty);
}
#endif

// Each part of a compact form spoilt in turn: the header, the sizes, the
// letters, the tables' probes, keys and weights. None is read, and the
// sound form is.
TEST_F(ZwartyModel, EveryUnsoundPartIsRefused)
{
    modeljezyka tekst;
    ASSERT_EQ(wczytajtekstmodelu(zapisz("maly.ngramy", MALY), tekst).stan, stanmodelu::WCZYTANY);
    const std::string bajty = zwartapostac(tekst, MALY.size());
    // The places of the fields and arrays, from the format's definition.
    naglowekzwartego n;
    ASSERT_GE(bajty.size(), DLUGOSCNAGLOWKA);
    std::memcpy(static_cast<void *>(&n), bajty.data(), DLUGOSCNAGLOWKA);
    const std::uint32_t litery = n.litery, rn = n.ngramy.rozmiar, rk = n.konteksty.rozmiar, parznakow = n.parznakow;
    ASSERT_EQ(n.zlozen, 2u);
    ASSERT_EQ(n.kodow, 3u);
    ASSERT_GT(parznakow, 0u);
    const ukladzwartego u = rozlozzwarty(n);
    ASSERT_EQ(bajty.size(), u.koniec);
    auto pole = [&n](const auto &wartosc) {
        return static_cast<std::size_t>(reinterpret_cast<const char *>(&wartosc) - reinterpret_cast<const char *>(&n));
    };
    const std::size_t poczatekliter = u.litery, poczatekpar = u.pary, kody = u.kody, pojedyncze = u.pojedyncze,
                      powrot = u.powrot, paryznakow = u.paryznakow, wartosciznakow = u.wartoscipar,
                      kodyzlozen = u.zlozenia, logizlozen = u.logzlozen, kluczengramow = u.kluczengramow,
                      wagingramow = u.wagingramow, kluczekontekstow = u.kluczekontekstow,
                      wagikontekstow = u.wagikontekstow;
    // The arrays lie where the definition says: the first letter, fold
    // and unit the small model has.
    std::uint32_t pierwsza = 0, pierwszezlozenie = 0;
    std::memcpy(&pierwsza, bajty.data() + poczatekliter, 4);
    std::memcpy(&pierwszezlozenie, bajty.data() + kodyzlozen, 4);
    ASSERT_EQ(pierwsza, static_cast<std::uint32_t>('a'));
    ASSERT_EQ(pierwszezlozenie, 0xE1u);
    // The first taken slot of a table, and an empty one.
    auto slot = [&](std::size_t klucze, std::uint32_t rozmiar, bool pusty) {
        for (std::uint32_t i = 0; i < rozmiar; ++i) {
            std::uint32_t k;
            std::memcpy(&k, bajty.data() + klucze + 4u * i, 4);
            if ((k == UINT32_MAX) == pusty)
                return i;
        }
        return rozmiar;
    };
    const std::uint32_t ngram = slot(kluczengramow, rn, false), pustyngram = slot(kluczengramow, rn, true),
                        kontekst = slot(kluczekontekstow, rk, false);
    ASSERT_LT(ngram, rn);
    ASSERT_LT(pustyngram, rn);
    ASSERT_LT(kontekst, rk);
    auto z32 = [&](std::size_t gdzie, std::uint32_t wartosc) {
        std::string b = bajty;
        std::memcpy(&b[gdzie], &wartosc, 4);
        return b;
    };
    auto zf = [&](std::size_t gdzie, float wartosc) {
        std::uint32_t w;
        std::memcpy(&w, &wartosc, 4);
        return z32(gdzie, w);
    };
    auto para = [](std::uint32_t przed, std::uint32_t po) { return przed << 16 | po; };
    std::uint32_t pierwszapara = 0, drugapara = 0;
    std::memcpy(&pierwszapara, bajty.data() + paryznakow, 4);
    std::memcpy(&drugapara, bajty.data() + paryznakow + 4, 4);
    ASSERT_LT(drugapara, pierwszapara + 0x10000) << "the second pair should be of the same unit before";
    auto zd = [&](std::size_t gdzie, double wartosc) {
        std::string b = bajty;
        std::memcpy(&b[gdzie], &wartosc, 8);
        return b;
    };
    auto z64 = [&](std::size_t gdzie, std::uint64_t xorem) {
        std::string b = bajty;
        std::uint64_t w;
        std::memcpy(&w, &b[gdzie], 8);
        w ^= xorem;
        std::memcpy(&b[gdzie], &w, 8);
        return b;
    };
    // The first taken n-gram's key and weight moved into the first empty
    // slot, its own slot emptied: no probe from its home reaches it there.
    auto przeniesiony = [&]() {
        std::string b = bajty;
        std::memcpy(&b[kluczengramow + 4u * pustyngram], &bajty[kluczengramow + 4u * ngram], 4);
        std::memcpy(&b[wagingramow + 4u * pustyngram], &bajty[wagingramow + 4u * ngram], 4);
        const std::uint32_t pusty = UINT32_MAX;
        const float zero = 0.0f;
        std::memcpy(&b[kluczengramow + 4u * ngram], &pusty, 4);
        std::memcpy(&b[wagingramow + 4u * ngram], &zero, 4);
        return b;
    };
    std::uint32_t najdalej = 0;
    std::memcpy(&najdalej, bajty.data() + pole(n.ngramy.najdalej), 4);
    ASSERT_GT(najdalej, 0u) << "the small model should have a key past its home";
    // A key at its home with an empty slot after it, moved one on: within
    // the probes' bound, but behind the empty slot where a probe stops.
    auto zaprzerwa = [&]() {
        auto wslocie = [&](std::uint32_t i) {
            std::uint32_t k;
            std::memcpy(&k, bajty.data() + kluczengramow + 4u * (i & (rn - 1)), 4);
            return k;
        };
        for (std::uint32_t i = 0; i < rn; ++i)
            if (wslocie(i) != UINT32_MAX && domklucza(wslocie(i), n.ngramy.ziarno, rn - 1) == i &&
                wslocie(i + 1) == UINT32_MAX) {
                std::string b = bajty;
                const std::uint32_t dalej = (i + 1) & (rn - 1);
                std::memcpy(&b[kluczengramow + 4u * dalej], &bajty[kluczengramow + 4u * i], 4);
                std::memcpy(&b[wagingramow + 4u * dalej], &bajty[wagingramow + 4u * i], 4);
                const std::uint32_t pusty = UINT32_MAX;
                const float zero = 0.0f;
                std::memcpy(&b[kluczengramow + 4u * i], &pusty, 4);
                std::memcpy(&b[wagingramow + 4u * i], &zero, 4);
                return b;
            }
        ADD_FAILURE() << "the small model should have a key at its home before an empty slot";
        return std::string();
    };
    auto klucz = [](std::initializer_list<symbol> s) {
        return spakuj(s.begin(), static_cast<int>(s.size()));
    };
    const std::vector<std::pair<const char *, std::string>> zepsute = {
        {"empty", ""},
        {"a byte short", bajty.substr(0, bajty.size() - 1)},
        {"a byte more", bajty + '\0'},
        {"the header only", bajty.substr(0, DLUGOSCNAGLOWKA)},
        {"magic", z32(pole(n.magia), 0x657a6563u)},
        {"version", z32(pole(n.wersja), 2)},
        {"byte order", z32(pole(n.znacznik), 0x04030201u)},
        {"order 0", z32(pole(n.rzad), 0)},
        {"order 5", z32(pole(n.rzad), 5)},
        {"too many letters", z32(pole(n.litery), MAKSSYMBOLI + 1)},
        {"utf8 neither 0 nor 1", z32(pole(n.utf8), 2)},
        {"the characters' model neither there nor not", z32(pole(n.znaki), 2)},
        {"no characters' model, yet its counts", z32(pole(n.znaki), 0)},
        {"too many units", z32(pole(n.kodow), MAKSZNAKOW + 1)},
        {"n-grams miscounted", z32(pole(n.ngramow), static_cast<std::uint32_t>(tekst.ngramow + 1))},
        {"a table not a power of two", z32(pole(n.ngramy.rozmiar), rn + 1)},
        {"a table smaller than 16", z32(pole(n.konteksty.rozmiar), 8)},
        {"a table of no slot", z32(pole(n.ngramy.rozmiar), 0)},
        {"probes beyond the bound", z32(pole(n.ngramy.najdalej), MAKSODLEGLOSC + 1)},
        {"probes shorter than a key lies", z32(pole(n.ngramy.najdalej), najdalej - 1)},
        {"the n-grams' seed another", z64(pole(n.ngramy.ziarno), 4)},
        {"the contexts' seed another", z64(pole(n.konteksty.ziarno), 1)},
        {"a case's log-probability above 0", zf(pole(n.wielkosc[0][0]), 0.5f)},
        {"a case's log-probability not a number", zf(pole(n.wielkosc[0][1]), std::numeric_limits<float>::quiet_NaN())},
        {"a key where its probe cannot reach it", przeniesiony()},
        {"a key behind an empty slot", zaprzerwa()},
        {"a letter _", z32(poczatekliter, '_')},
        {"a blank letter", z32(poczatekliter, ' ')},
        {"a letter beyond a byte", z32(poczatekliter, 0x105)},
        {"a letter twice", z32(poczatekliter + 4, 'a')},
        {"a pair above certainty", zd(poczatekpar + 8, 0.5)},
        {"a pair below log(DBL_MIN)", zd(poczatekpar + 8, -800.0)},
        {"a pair not a number", zd(poczatekpar + 8, std::numeric_limits<double>::quiet_NaN())},
        {"units out of order", z32(kody + 4, 0x20)},
        {"a unit beyond a byte", z32(kody + 8, 0x100)},
        {"a unit's log-probability above 0", zf(pojedyncze + 4u * PIERWSZYZNAK, 0.25f)},
        {"a fallback below log(DBL_MIN)", zf(powrot, -800.0f)},
        {"a pair's log-probability infinite", zf(wartosciznakow, -std::numeric_limits<float>::infinity())},
        {"pairs out of order", z32(paryznakow, pierwszapara + 0x10000)},
        {"a pair of a unit the model lacks",
         z32(paryznakow + 4u * (parznakow - 1), para(PIERWSZYZNAK + 3, ZNAKKONIEC))},
        {"a pair twice", z32(paryznakow + 4, pierwszapara)},
        {"a pair into a text's start", z32(paryznakow + 4u * (parznakow - 1), para(PIERWSZYZNAK + 2, ZNAKPOCZATEK))},
        {"a unit's log-probability not a number",
         zf(pojedyncze + 4u * PIERWSZYZNAK, std::numeric_limits<float>::quiet_NaN())},
        {"folds out of order", z32(kodyzlozen, 0x108)},
        {"a fold of no letter of the model", z32(kodyzlozen, 0xF1)},
        {"an uppercase fold", z32(kodyzlozen, 0xC1)},
        {"a fold's log-share above 0", zf(logizlozen, 0.5f)},
        {"too many folds", z32(pole(n.zlozen), 64 * litery + 1)},
        {"a weight above 1", zf(wagingramow + 4u * ngram, 1.5f)},
        {"a weight below 0", zf(wagingramow + 4u * ngram, -0.25f)},
        {"a weight -0", zf(wagingramow + 4u * ngram, -0.0f)},
        {"a weight not a number", zf(wagingramow + 4u * ngram, std::numeric_limits<float>::quiet_NaN())},
        {"a weight in an empty slot", zf(wagingramow + 4u * pustyngram, 0.5f)},
        {"a context's weight above 1", zf(wagikontekstow + 4u * kontekst, 2.0f)},
        {"a symbol beyond the letters", z32(kluczengramow + 4u * ngram, klucz({4}))},
        {"an n-gram longer than the order", z32(kluczengramow + 4u * ngram, klucz({1, 1, 1, 1}))},
        {"an n-gram of no symbol", z32(kluczengramow + 4u * ngram, klucz({}))},
        {"a context as long as the order", z32(kluczekontekstow + 4u * kontekst, klucz({1, 2, 3}))},
        {"bits beyond the symbols", z32(kluczengramow + 4u * ngram, klucz({1}) | 1u << 10)},
        {"a length of 7", z32(kluczengramow + 4u * ngram, 0x17u)},
    };
    for (const auto &[opis, b] : zepsute) {
        modeljezyka model;
        std::uint64_t rozmiar = 0;
        EXPECT_FALSE(czytajzwarty(b, model, rozmiar)) << opis;
        EXPECT_EQ(model.rzad, 0) << opis;
    }
    modeljezyka model;
    std::uint64_t rozmiar = 0;
    ASSERT_TRUE(czytajzwarty(bajty, model, rozmiar));
    EXPECT_EQ(rozmiar, MALY.size());
    takiesame(model, tekst);
}

#ifndef _WIN32
// The tables are read in a step of their own after the first part, from
// the file checked at the first read: written over in place since (another
// sound model of the same size, or a truncated one), its tables are taken
// from the text; and when the text no longer names the same letters, from
// nowhere, every symbol then as likely as any other, and the step says so.
TEST_F(ZwartyModel, TablesAreReadLaterOnlyFromTheFileFirstRead)
{
    const std::string sciezka = zapisz("maly.ngramy", MALY);
    modeljezyka tekst;
    ASSERT_EQ(wczytajtekstmodelu(sciezka, tekst).stan, stanmodelu::WCZYTANY);
    const std::string bajty = zwartapostac(tekst, MALY.size());
    std::string inny = MALY;
    inny.replace(inny.find("ab 2"), 4, "ab 1");
    modeljezyka innymodel;
    ASSERT_EQ(wczytajtekstmodelu(zapisz("inny.ngramy", inny), innymodel).stan, stanmodelu::WCZYTANY);
    const std::string innebajty = zwartapostac(innymodel, MALY.size());
    ASSERT_EQ(innebajty.size(), bajty.size());
    ASSERT_NE(oceny(innymodel), oceny(tekst));
    const std::string bezliter = "cezar-ngramy 1 3\nx 5\ny 3\nz 2\n_ 4\nxy 2\n_x 3\n";
    // A first part that gives another order than its tables were made to,
    // so that they are refused: the text's tables come with their order.
    std::string innyrzad = bajty;
    const std::uint32_t rzad2 = 2;
    std::memcpy(&innyrzad[offsetof(naglowekzwartego, rzad)], &rzad2, sizeof rzad2);
    struct przypadek {
        const char *opis;
        std::string pierwszy; // the compact file at the first read, if not bajty
        std::string nowy;   // written over the compact file in place, or nothing
        std::string tekst;  // the text then
        bool bezwiedzy;     // the scores of no knowledge, else the text's
    };
    const std::vector<przypadek> przypadki = {
        {"untouched", "", "", MALY, false},
        {"another sound model", "", innebajty, MALY, false},
        {"cut short", "", bajty.substr(0, bajty.size() / 2), MALY, false},
        {"cut short, the text of other letters", "", bajty.substr(0, bajty.size() / 2), bezliter, true},
        {"another order in the first part", innyrzad, "", MALY, false},
    };
    for (const przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        zapisz("maly.ngramy", MALY);
        const std::string zwarta = zapisz("maly.ngramyb", p.pierwszy.empty() ? bajty : p.pierwszy);
        std::filesystem::last_write_time(zwarta, std::filesystem::last_write_time(sciezka) + std::chrono::seconds(1));
        modeljezyka model;
        resztamodelu reszta;
        ASSERT_TRUE(wczytajpoczatekmodelu(sciezka, model, reszta).zwarty);
        // The first part alone so far.
        EXPECT_FALSE(model.tablice);
        EXPECT_TRUE(model.ngramy.klucze.empty());
        EXPECT_EQ(model.pary, zbudujpary(tekst));
        if (!p.nowy.empty()) {
            std::fstream plik(zwarta, std::ios::binary | std::ios::in | std::ios::out);
            plik.write(p.nowy.data(), static_cast<std::streamsize>(p.nowy.size()));
            plik.close();
            std::filesystem::resize_file(zwarta, p.nowy.size());
            std::filesystem::last_write_time(zwarta, std::filesystem::last_write_time(sciezka) +
                                                         std::chrono::seconds(2));
        }
        zapisz("maly.ngramy", p.tekst);
        // Said when its scores know nothing, so that the search can say so.
        EXPECT_EQ(doczytajtablice(model, reszta), !p.bezwiedzy);
        EXPECT_TRUE(model.tablice);
        EXPECT_EQ(reszta.tablice, nullptr);
        if (!p.bezwiedzy) {
            EXPECT_EQ(oceny(model), oceny(tekst));
            continue;
        }
        // 39 symbols scored after the first, each one of four.
        for (const double ocena : oceny(model))
            EXPECT_NEAR(ocena, 39 * std::log(1.0 / model.symbole), 1e-9);
    }
}
#endif
