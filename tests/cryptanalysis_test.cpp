// The key search: letter counting against a plain scan, scaling to basis
// points, and the agreement table and key for typical and degenerate texts.
#include "alfabet_testowy.h"
#include "language/alfabetzargumentu.h"
#include "language/jezyk.h"
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/profil.h"
#include "cryptanalysis/odleglosci.h"
#include "cryptanalysis/znajdzklucz.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/ocena.h"
#include "cryptanalysis/odpowiedz.h"
#include "skany.h"
#include "cipher/szyfr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// The table printed by a search, and the key it returned.
std::string tabela(const std::string &tekst, std::int32_t &klucz)
{
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    klucz = znajdzklucz(tekst);
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

std::vector<std::int64_t> profiltekstu(const std::string &tekst)
{
    std::vector<std::int64_t> profil(static_cast<std::size_t>(jezyk.ile), -1);
    zerujtablice(profil.data());
    liczlitery(tekst, profil.data());
    return profil;
}

TEST(Liczenie, ZgadzaSieZeSkanemKolumn)
{
    std::mt19937 los(7);
    const std::string pula = "xyXY\x90";
    for (int proba = 0; proba < 1000; ++proba) {
        ustawlosowyalfabet(los, pula, 1 + los() % 8);
        const std::string tekst = losowetekst(los, pula, 30);
        SCOPED_TRACE(opisalfabetu() + " tekst=" + tekst);
        EXPECT_EQ(profiltekstu(tekst), policzskanem(tekst));
    }
}

TEST(Liczenie, DodajeDoTegoCoJuzJest)
{
    ustawalfabet("ab", "AB");
    std::vector<std::int64_t> profil = {5, 7};
    liczlitery("aAb!", profil.data());
    EXPECT_EQ(profil, (std::vector<std::int64_t>{7, 8}));
}

TEST(PunktyBazowe, SkalujeZObcieciem)
{
    ustawalfabet("abc", "ABC");
    std::vector<std::int64_t> profil = {1, 1, 1};
    napunktybazowe(profil.data());
    EXPECT_EQ(profil, (std::vector<std::int64_t>{3333, 3333, 3333}));

    // Counts far past what 32 bits could scale.
    profil = {3'000'000'000, 1'000'000'000, 0};
    napunktybazowe(profil.data());
    EXPECT_EQ(profil, (std::vector<std::int64_t>{7500, 2500, 0}));

    profil = {0, 0, 0};
    napunktybazowe(profil.data());
    EXPECT_EQ(profil, (std::vector<std::int64_t>{0, 0, 0}));
}

TEST(Klucz, ZnajdujeKluczAngielskiegoZdania)
{
    ustawangielski();
    const std::string jawny =
        "It was the best of times, it was the worst of times, it was the age of wisdom";
    std::int32_t klucz = -1;
    const std::string wynik = tabela(szyfruj(jawny, 3), klucz);
    EXPECT_EQ(klucz, 3);

    // Header, then one row per key in order; key 3 has the highest agreement.
    ASSERT_EQ(wynik.rfind("\nKLUCZ\tZGODNOSC\n", 0), 0u);
    std::vector<int> zgodnosc;
    std::size_t poz = std::string("\nKLUCZ\tZGODNOSC\n").size();
    for (int k = 0; k < 26; ++k) {
        const std::string poczatek = std::to_string(k) + "\t";
        ASSERT_EQ(wynik.compare(poz, poczatek.size(), poczatek), 0) << wynik;
        const std::size_t koniec = wynik.find("%\n", poz);
        zgodnosc.push_back(std::stoi(wynik.substr(poz + poczatek.size(), koniec)));
        poz = koniec + 2;
    }
    EXPECT_EQ(poz, wynik.size());
    for (int k = 0; k < 26; ++k) {
        if (k == 3)
            continue;
        EXPECT_GT(zgodnosc[3], zgodnosc[static_cast<std::size_t>(k)]) << "k=" << k;
    }
}

// The table and the key on small alphabets, each case worked out by hand.
TEST(Klucz, TabelaIKluczLiczoneRecznie)
{
    struct przypadek {
        const char *opis;
        const char *male, *duze;
        std::vector<std::int32_t> wagi;
        std::string tekst;
        std::string tabela;
        std::int32_t klucz;
    };
    const std::vector<przypadek> przypadki = {
        // Plain text aaaa bb c d, encrypted with key 1.
        {"a profile equal to the weights gives 100%", "abcd", "ABCD", {5000, 2500, 1250, 1250}, "bbbb cc d a",
         "\nKLUCZ\tZGODNOSC\n0\t63%\n1\t100%\n2\t63%\n3\t50%\n", 1},
        {"a tie goes to the lowest key", "ab", "AB", {5000, 5000}, "ab", "\nKLUCZ\tZGODNOSC\n0\t100%\n1\t100%\n", 0},
        // Nothing to divide: the distance is the sum of the absolute
        // weights, the same for every key, and no key beats the starting
        // 20000.
        {"a text without letters", "abc", "ABC", {6000, -3000, 1000}, "123 !?",
         "\nKLUCZ\tZGODNOSC\n0\t50%\n1\t50%\n2\t50%\n", 0},
        {"an empty text", "abc", "ABC", {20000, 2000, 0}, "", "\nKLUCZ\tZGODNOSC\n0\t-10%\n1\t-10%\n2\t-10%\n", 0},
        // Key 0: profile {10000, 0}, distance 20000; key 1: {0, 10000}, 40000.
        {"an agreement below 0", "ab", "AB", {30000, 0}, "a", "\nKLUCZ\tZGODNOSC\n0\t0%\n1\t-100%\n", 0},
        {"weights past 32 bits when summed", "ab", "AB", {INT32_MAX, INT32_MIN}, "a",
         "\nKLUCZ\tZGODNOSC\n0\t-21474686%\n1\t-21474786%\n", 0},
    };
    for (const przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        ustawalfabet(p.male, p.duze, p.wagi);
        std::int32_t klucz = -1;
        EXPECT_EQ(tabela(p.tekst, klucz), p.tabela);
        EXPECT_EQ(klucz, p.klucz);
    }
}

TEST(Klucz, WielkoscLiterINieliteryNieZmieniajaTabeli)
{
    ustawangielski();
    std::int32_t k1 = -1, k2 = -1, k3 = -1;
    // "the quick brown fox jumps over the lazy dog" with key 3.
    const std::string male = tabela("wkh txlfn eurzq ira mxpsv ryhu wkh odcb grj", k1);
    EXPECT_EQ(tabela("WKH txLFN eURZq IRA MXPSV rYHu Wkh ODCB grJ", k2), male);
    EXPECT_EQ(tabela("wkh, 42 txlfn -- eurzq\t ira!! mxpsv (ryhu) wkh odcb grj.", k3), male);
    EXPECT_EQ(k1, 3);
    EXPECT_EQ(k2, 3);
    EXPECT_EQ(k3, 3);
}

TEST(Klucz, JednoLiczenieDajeToSamoCoOdszyfrowanieDlaKazdegoKlucza)
{
    std::mt19937 los(11);
    struct {
        std::string pula;
        bool utf8;
    } rodzaje[] = {{"xyXY\x90 ", false}, {"aAąĄßẞ𝔞\xc4\xff ", true}};
    for (const auto &r : rodzaje)
        for (int proba = 0; proba < 500; ++proba) {
            ustawlosowyalfabet(los, r.pula, 1 + los() % 8, r.utf8);
            for (int i = 0; i < jezyk.ile; ++i)
                jezyk.punkty[i] = static_cast<std::int32_t>(los() % 5000);
            const std::string tekst = losowetekst(los, r.pula, los() % 40, r.utf8);
            SCOPED_TRACE(opisalfabetu() + " tekst=" + tekst);
            EXPECT_EQ(policzodleglosci(jezyk, tekst), odleglosciskanem(tekst));
            EXPECT_EQ(profiltekstu(tekst), policzskanem(tekst));
        }
}

TEST(Klucz, ZnajdujeKluczPolskiegoZdaniaWUtf8)
{
    // The weights of the letters of the sentence itself: its own key wins.
    const std::string male = "aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż";
    ustawalfabet(male, "AĄBCĆDEĘFGHIJKLŁMNŃOÓPQRSŚTUVWXYZŹŻ", {}, true);
    const std::string jawny = "Pchnąć w tę łódź jeża lub ośm skrzyń fig";
    std::vector<std::int64_t> profil = policzskanem(jawny);
    napunktybazowe(profil.data());
    for (int i = 0; i < jezyk.ile; ++i)
        jezyk.punkty[i] = static_cast<std::int32_t>(profil[static_cast<std::size_t>(i)]);
    std::int32_t klucz = -1;
    tabela(szyfruj(jawny, 30), klucz);
    EXPECT_EQ(klucz, 30);
}

TEST(Klucz, BezAlfabetuSamNaglowek)
{
    ustawalfabet("", "");
    std::int32_t klucz = -1;
    EXPECT_EQ(tabela("Ala ma kota", klucz), "\nKLUCZ\tZGODNOSC\n");
    EXPECT_EQ(klucz, 0);
}

} // namespace

namespace {

std::string plik(const std::string &nazwa)
{
    return CEZAR_PLIKI + nazwa;
}

} // namespace

// The n-gram model of tests/dane/abc.ngramy, worked out by hand. Witten-Bell:
// P(w|h) = (c(h w) + T(h) P(w|shorter h)) / (c(h) + T(h)), and 1/4 for no
// context at all (four symbols: the boundary and a, b, c). Unigrams: c = 10,
// T = 4, so P(w) = (c(w) + 1) / 14. Bigram contexts: _ (c 3, T 2), a (2, 1),
// b (2, 1); c is never a context, so after c the unigrams stand.
TEST(Model, ScoresAsWorkedOutByHand)
{
    wczytajjezyk(plik("abc.txt"));
    modeljezyka model;
    ASSERT_EQ(wczytajmodel(plik("abc.ngramy"), model).stan, stanmodelu::WCZYTANY);
    EXPECT_EQ(model.rzad, 2);
    EXPECT_EQ(model.ngramow, 8u);
    const zbiorliter zbior = zbiorocen(model, jezyk);
    // The model counted no characters between the letters: each byte that
    // is no letter costs as one of 256.
    const double bajt = std::log(1.0 / 256);
    const struct {
        const char *tekst;
        double oczekiwana;
    } przypadki[] = {
        // _ a b _: P(a|_) = (2 + 2*4/14)/5, P(b|a) = (2 + 3/14)/3, P(_|b) = (2 + 5/14)/3.
        {"ab.", std::log(36.0 / 70) + std::log(31.0 / 42) + std::log(33.0 / 42) + bajt},
        // Both forms are the lowercase letter, and a run of non-letters is one boundary.
        {"AB\n", std::log(36.0 / 70) + std::log(31.0 / 42) + std::log(33.0 / 42) + bajt},
        {" ..aB!? ", std::log(36.0 / 70) + std::log(31.0 / 42) + std::log(33.0 / 42) + 6 * bajt},
        // A text that stops after a letter may stop inside a word: no end boundary.
        {"ab", std::log(36.0 / 70) + std::log(31.0 / 42)},
        // _ c c _: P(c|_) = (1 + 2*2/14)/5, then no context c: P(c) = 2/14, P(_) = 5/14.
        {"cc ", std::log(18.0 / 70) + std::log(2.0 / 14) + std::log(5.0 / 14) + bajt},
        // No letters: the one boundary that starts and ends the text, and its bytes.
        {"", 0.0},
        {" ,. ", 4 * bajt},
    };
    for (const auto &c : przypadki) {
        const std::vector<double> oceny = ocenklucze(model, jezyk, zbior, naformy(c.tekst, zbior));
        ASSERT_EQ(oceny.size(), 3u);
        EXPECT_NEAR(oceny[0], c.oczekiwana, 1e-6) << '"' << c.tekst << '"';
    }
    // A key scores the text decrypted with it: "bc" with key 1 is "ab".
    const std::vector<double> oceny = ocenklucze(model, jezyk, zbior, naformy("bc ", zbior));
    EXPECT_NEAR(oceny[1], std::log(36.0 / 70) + std::log(31.0 / 42) + std::log(33.0 / 42) + bajt, 1e-6);
    EXPECT_EQ(najlepszyklucz(oceny), 1);
}

// Where no key changes which units are letters nor any letter's case, every
// key's characters are scored once, for key 0: so the prepared tables must
// say so only where it holds. Each key as ocenklucze scores it against the
// key scored alone, over rings of either kind: one of case, a ring without
// case of both cases' letters (no key keeps a letter's case), ROT47's
// (letters and punctuation), and one of letters the model lacks (Greek).
TEST(Model, EveryKeyScoresAsItsOwnDecryption)
{
    modeljezyka model;
    ASSERT_EQ(wczytajmodel(std::string(CEZAR_DANE) + "angielski.ngramy", model).stan, stanmodelu::WCZYTANY);
    std::vector<alfabet> alfabety(4);
    stanjezyka stan;
    ASSERT_EQ(wczytajalfabet(std::string(CEZAR_DANE) + "angielski.txt", alfabety[0]).odmowa, odmowajezyka::ZADNA);
    ASSERT_EQ(zbudujalfabet("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ:"
                            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
                            alfabety[1], stan),
              bladalfabetu::ZADEN);
    ASSERT_EQ(wczytajalfabet(std::string(CEZAR_DANE) + "rot47.txt", alfabety[2]).odmowa, odmowajezyka::ZADNA);
    ASSERT_EQ(zbudujalfabet("\xce\xb1\xce\xb2\xce\xb3", alfabety[3], stan), bladalfabetu::ZADEN); // alpha, beta, gamma
    for (const alfabet &a : alfabety) {
        const ocenyalfabetu o = przygotujoceny(model, a);
        for (const char *tekst : {"Wkh Txlfn, eurzq IRA! 12 q\xc3\xbe.", "ABC def GhI", "\xce\xb1\xce\x92\xce\xb3 a"}) {
            const tekstmodelu t = naformy(tekst, o.zbior);
            const std::vector<double> oceny = ocenklucze(model, o, t);
            ASSERT_EQ(oceny.size(), static_cast<std::size_t>(a.ile));
            for (std::int32_t k = 0; k < a.ile; ++k)
                EXPECT_NEAR(oceny[static_cast<std::size_t>(k)], ocenaklucza(model, o, t, k), 1e-9)
                    << a.ile << " letters, key " << k << ": " << tekst;
        }
    }
}

TEST(Model, ConfidenceOfAnUnambiguousTextIsNearlyAll)
{
    wczytajjezyk(std::string(CEZAR_DANE) + "angielski.txt");
    modeljezyka model;
    ASSERT_EQ(wczytajmodel(std::string(CEZAR_DANE) + "angielski.ngramy", model).stan, stanmodelu::WCZYTANY);
    const zbiorliter zbior = zbiorocen(model, jezyk);
    const std::string jawny = "It was the best of times, it was the worst of times.";
    const std::vector<double> pewnosc = pewnosci(ocenklucze(model, jezyk, zbior, naformy(szyfruj(jawny, 11), zbior)));
    ASSERT_EQ(pewnosc.size(), 26u);
    EXPECT_GT(pewnosc[11], 99.9);
    double suma = 0;
    for (double p : pewnosc)
        suma += p;
    EXPECT_NEAR(suma, 100.0, 1e-9);
}

TEST(Model, EnormousCountsStillGiveAProbability)
{
    wczytajjezyk(plik("abc.txt"));
    modeljezyka model;
    ASSERT_EQ(wczytajmodel(plik("ogromne.ngramy"), model).stan, stanmodelu::WCZYTANY);
    const zbiorliter zbior = zbiorocen(model, jezyk);
    for (const char *tekst : {"ab", "ac", "aaaa", "cab "}) {
        for (double ocena : ocenklucze(model, jezyk, zbior, naformy(tekst, zbior))) {
            EXPECT_TRUE(std::isfinite(ocena)) << tekst;
            EXPECT_LE(ocena, 0.0) << tekst;
        }
    }
}

TEST(Model, AFileThatIsNoModelIsRefused)
{
    wczytajjezyk(plik("abc.txt"));
    modeljezyka model;
    EXPECT_EQ(wczytajmodel(plik("nie_ma.ngramy"), model).stan, stanmodelu::BRAK);
    EXPECT_EQ(wczytajmodel(plik("abc.txt"), model).stan, stanmodelu::NIEMODEL);
}

// -w's list where the letter frequencies decided, from results made by
// hand: every key once, in the menu rule's order behind the key it chose
// (which falls back to 0 above its cap), none with a probability; by key,
// 0, 1, 2.
TEST(Kandydaci, TheMenuRulesKeysInItsOrder)
{
    wczytajjezyk(plik("abc.txt"));
    wyniklamania w;
    wynikjezyka zodleglosci;
    zodleglosci.odleglosci = {30000, 25000, 40000};
    zodleglosci.klucz = 0;
    zodleglosci.wynik = -5;
    w.wyniki = {zodleglosci};
    w.jest = true;
    const std::vector<jezykdolamania> jezyki = {{"abc", jezyk, nullptr, "abc", ""}};
    for (const bool poklucze : {false, true}) {
        const std::vector<odszyfrowanie> lista = odszyfrowania(jezyki, w, "abc", poklucze);
        ASSERT_EQ(lista.size(), 3u);
        // Distances 1, 0, 2 from the nearest; the choice, 0, first.
        for (std::size_t i = 0; i < lista.size(); ++i) {
            ASSERT_EQ(lista[i].odczyty.size(), 1u);
            EXPECT_EQ(lista[i].odczyty[0].klucz, static_cast<std::int32_t>(i));
            EXPECT_FALSE(lista[i].mapewnosc);
        }
    }
    // The rule's own order when its choice is not its nearest.
    w.wyniki[0].klucz = 2;
    const std::vector<odszyfrowanie> lista = odszyfrowania(jezyki, w, "abc", false);
    ASSERT_EQ(lista.size(), 3u);
    EXPECT_EQ(lista[0].odczyty[0].klucz, 2);
    EXPECT_EQ(lista[1].odczyty[0].klucz, 1);
    EXPECT_EQ(lista[2].odczyty[0].klucz, 0);
}
