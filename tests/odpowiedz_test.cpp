// The answer of the key search on the shipped alphabets and models: random
// text fits nothing and is never sure, real text of every kind fits and
// names its language, every character of a reading is weighed, readings of
// one text (or one language) are summed, digits shifted in their own ring
// are undone, and -w's lists hold each decryption once.
#include "cryptanalysis/wczytajmodel.h"
#include "cryptanalysis/dobor.h"
#include "cryptanalysis/histogram.h"
#include "cryptanalysis/lamanie.h"
#include "cryptanalysis/model.h"
#include "cryptanalysis/odpowiedz.h"
#include "cryptanalysis/probka.h"
#include "cipher/przeklad.h"
#include "cipher/szyfr.h"
#include "language/jezyk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

std::string dane(const std::string &nazwa)
{
    return std::string(CEZAR_DANE) + nazwa;
}

// The shipped alphabets of the names with the models the name rule and
// the pairing of an alphabet of no language give them (dobierzmodele), as
// the command line has them without -j.
struct lamacz {
    std::map<std::string, modeljezyka> modele;
    std::vector<jezykdolamania> jezyki;
};

void zaladuj(lamacz &l, const std::vector<std::string> &nazwy)
{
    std::vector<alfabetdolamania> alfabety;
    for (const std::string &n : nazwy) {
        alfabetdolamania a{n, {}, false};
        EXPECT_EQ(wczytajalfabet(dane(n + ".txt"), a.litery).odmowa, odmowajezyka::ZADNA) << n;
        alfabety.push_back(a);
    }
    auto model = [&l](const std::string &nazwa, wczytaniemodelu &stan) -> const modeljezyka * {
        const auto jest = l.modele.find(nazwa);
        if (jest != l.modele.end())
            return &jest->second;
        modeljezyka m;
        stan = wczytajmodel(dane(nazwa + ".ngramy"), m);
        if (stan.stan != stanmodelu::WCZYTANY)
            return nullptr;
        return &l.modele.emplace(nazwa, std::move(m)).first->second;
    };
    zrodlomodeli zrodlo;
    zrodlo.model = [&](std::size_t, const std::string &nazwa, wczytaniemodelu &stan) { return model(nazwa, stan); };
    zrodlo.wszystkie = [&]() {
        std::vector<std::pair<std::string, const modeljezyka *>> wszystkie;
        for (const auto &wpis : std::filesystem::directory_iterator(CEZAR_DANE))
            if (wpis.path().extension() == ".ngramy") {
                wczytaniemodelu stan;
                const std::string n = wpis.path().stem().string();
                if (const modeljezyka *m = model(n, stan))
                    wszystkie.emplace_back(n, m);
            }
        return wszystkie;
    };
    std::vector<uwagaomodelu> uwagi;
    l.jezyki = dobierzmodele(alfabety, zrodlo, uwagi);
    EXPECT_TRUE(uwagi.empty());
}

// Every shipped file, as the command line tries them without -j.
std::vector<std::string> wszystkienazwy()
{
    std::vector<std::string> nazwy;
    for (const auto &wpis : std::filesystem::directory_iterator(CEZAR_DANE))
        if (wpis.path().extension() == ".txt" && wpis.path().stem() != "README")
            nazwy.push_back(wpis.path().stem().string());
    std::sort(nazwy.begin(), nazwy.end());
    return nazwy;
}

const lamacz &wszystkie()
{
    static lamacz l;
    if (l.jezyki.empty())
        zaladuj(l, wszystkienazwy());
    return l;
}

struct odpowiedzitekst {
    odpowiedz o;
    wyniklamania w;
    std::string tekst; // the decryption written
};

odpowiedzitekst odpowiedzna(const std::vector<jezykdolamania> &jezyki, const std::string &szyfr)
{
    histogramtekstu h;
    dodajdohistogramu(h, szyfr.data(), szyfr.size());
    zakonczhistogram(h);
    const przygotowanie prz = przygotujlamanie(jezyki, metodaoceny::NGRAMY, true);
    odpowiedzitekst wynik;
    bool kazdy = false;
    wynik.w = zlamiocen(jezyki, prz, h, szyfr, metodaoceny::NGRAMY, true, {}, wynik.o, kazdy);
    EXPECT_TRUE(wynik.w.jest);
    przeloz(zbudujprzeklad(jezyki[wynik.o.jezyk].litery, wynik.o.klucz, true, wynik.o.cyfry), szyfr.data(),
            szyfr.size(), true, wynik.tekst);
    return wynik;
}

alfabet alfabetpliku(const std::string &nazwa)
{
    alfabet a{};
    EXPECT_EQ(wczytajalfabet(dane(nazwa + ".txt"), a).odmowa, odmowajezyka::ZADNA);
    return a;
}

} // namespace

// Random letters, with blanks and without, and random bytes: nothing fits,
// and no answer is sure of a decryption or a language.
TEST(Odpowiedz, RandomTextFitsNothingAndIsNeverSure)
{
    const lamacz &l = wszystkie();
    std::mt19937 los(14);
    const std::string male = "abcdefghijklmnopqrstuvwxyz";
    for (int proba = 0; proba < 60; ++proba) {
        std::string litery, slowa, bajty;
        for (int i = 0; i < 40; ++i) {
            litery += male[los() % male.size()];
            slowa += los() % 6 == 0 ? ' ' : male[los() % male.size()];
        }
        for (int i = 0; i < 30 + static_cast<int>(los() % 300); ++i)
            bajty += static_cast<char>(los() % 256);
        for (const std::string &t : {litery, slowa, bajty}) {
            SCOPED_TRACE(t);
            const odpowiedzitekst w = odpowiedzna(l.jezyki, t);
            const odpowiedz &o = w.o;
            // -w's other texts share only what noise leaves.
            double inne = 0;
            for (const odszyfrowanie &d : odszyfrowania(l.jezyki, w.w, t, false))
                inne += d.pewnosc;
            EXPECT_LE(inne - o.pewnosc, 100.0 - o.pewnoscszumu + 1e-6);
            EXPECT_FALSE(o.pasuje);
            EXPECT_LT(o.pewnosc, 90.0);
            EXPECT_LT(o.pewnoscjezyka, 90.0);
            EXPECT_LE(o.pewnoscjezyka + o.pewnoscdrugiego, 100.0 + 1e-9);
            EXPECT_GT(o.pewnoscszumu, 50.0);
        }
    }
}

// Real text of 20 letters or more, of the kinds users bring, shifted by
// its own alphabet: the decryption is right, it fits, both probabilities
// are high, and the language is the text's.
TEST(Odpowiedz, RealTextOfEveryKindFitsAndNamesItsLanguage)
{
    const lamacz &l = wszystkie();
    struct przypadek {
        const char *plik, *kod, *tekst;
        double jezyka = 90.0; // the least probability of its language
        double tekstu = 90.0; // and of its decryption
    };
    const std::vector<przypadek> przypadki = {
        {"angielski", "en", "It was the best of times, it was the worst of times."},
        {"angielski", "en", "service nginx restarted after configuration change"},
        {"angielski", "en", "Run tar -xzf cezar-1.2.tar.gz, then see https://example.org/docs/install.html for more."},
        {"angielski", "en", "2026-12-25 10:42:17 sshd[2211]: Accepted publickey for root from 10.0.0.7 port 52144"},
        {"polski", "pl", "Litwo, Ojczyzno moja, ty jestes jak zdrowie."},
        {"czeski", "cs", "Prilis zlutoucky kun upel dabelske ody, rekl jsem mu to uz vcera."},
        {"niemiecki-utf8", "de", "Zwölf Boxkämpfer jagen Viktor quer über den großen Sylter Deich."},
        {"polski-utf8", "pl", "Zażółć gęślą jaźń, a potem uruchom polecenie ls -la /tmp."},
        {"rosyjski-utf8", "ru", "Съешь же ещё этих мягких французских булок, да выпей чаю."},
        {"francuski-utf8", "fr", "Le développement du logiciel libre a commencé dans les années quatre-vingt."},
        // ROT47 is every language's: its text, read by each of the 29
        // models of the Latin letters, leaves the language less sure, and
        // its decryption, whose flag reads as random characters, a little.
        {"rot47", "en", "The flag is CTF{r0t47_k33ps_d1g1ts_t00!}. We said that the rest is easy.", 30.0, 85.0},
    };
    for (const przypadek &p : przypadki) {
        const alfabet a = alfabetpliku(p.plik);
        for (const std::int32_t klucz : {3, 11}) {
            const std::int32_t k = std::string(p.plik) == "rot47" ? 47 : klucz;
            SCOPED_TRACE(std::string(p.tekst) + ", key " + std::to_string(k));
            const odpowiedzitekst w = odpowiedzna(l.jezyki, szyfrujtekst(a, p.tekst, k));
            EXPECT_EQ(w.tekst, p.tekst);
            EXPECT_TRUE(w.o.pasuje);
            EXPECT_GT(w.o.pewnosc, p.tekstu);
            EXPECT_EQ(w.o.kodjezyka, p.kod);
            EXPECT_GT(w.o.pewnoscjezyka, p.jezyka);
            // The runner-up shares what the language named leaves.
            EXPECT_LE(w.o.pewnoscjezyka + w.o.pewnoscdrugiego, 100.0 + 1e-9);
        }
    }
}

// Two readings that write the same letters and differ in what stands
// between them: the one that turns letters into punctuation pays for it,
// whatever it saves on the letters it no longer has to read.
TEST(Odpowiedz, EveryCharacterIsWeighed)
{
    const lamacz &l = wszystkie();
    const alfabet a = alfabetpliku("hiszpanski");
    const std::string jawny = "La salida no : estructuras de datos : entradas para el objeto ELF -V";
    for (std::int32_t klucz = 1; klucz <= 5; ++klucz) {
        SCOPED_TRACE(klucz);
        const odpowiedzitekst w = odpowiedzna(l.jezyki, szyfrujtekst(a, jawny, klucz));
        EXPECT_EQ(w.tekst, jawny);
        EXPECT_NE(l.jezyki[w.o.jezyk].alfabetnazwa, "rot47");
        EXPECT_EQ(w.o.kodjezyka, "es");
    }
}

// The readings that write one text are one decryption: the language's
// alphabets that read ASCII alike, ROT47 read by its model, and a
// language's code page and UTF-8, which a ciphertext of ASCII letters
// cannot tell apart, are summed, -w lists each text once, and its
// language's probability is theirs together.
TEST(Odpowiedz, ReadingsOfOneTextAreSummed)
{
    lamacz l;
    zaladuj(l, {"angielski", "polski", "polski-utf8", "polski-cp1250", "polski-iso88592", "rot47"});
    {
        // By 3, no letter of it passes z: ROT47 by -3 writes it too.
        const std::string szyfr = szyfrujtekst(alfabetpliku("angielski"), "attack at dawn", 3);
        const odpowiedzitekst w = odpowiedzna(l.jezyki, szyfr);
        EXPECT_EQ(w.tekst, "attack at dawn");
        const std::vector<odszyfrowanie> lista = odszyfrowania(l.jezyki, w.w, szyfr, false);
        ASSERT_FALSE(lista.empty());
        std::vector<std::string> teksty;
        for (const odszyfrowanie &o : lista) {
            std::string t;
            const odczytklucza &r = o.odczyty.front();
            przeloz(zbudujprzeklad(l.jezyki[r.jezyk].litery, r.klucz, true, r.cyfry), szyfr.data(), szyfr.size(),
                    true, t);
            EXPECT_EQ(std::count(teksty.begin(), teksty.end(), t), 0) << t;
            teksty.push_back(t);
        }
        EXPECT_EQ(teksty.front(), "attack at dawn");
        EXPECT_NEAR(lista.front().pewnosc, w.o.pewnosc, 0.01);
        // angielski and rot47 (angielski) both write it.
        bool rot47 = false;
        for (const odczytklucza &r : lista.front().odczyty)
            rot47 = rot47 || l.jezyki[r.jezyk].alfabetnazwa == "rot47";
        EXPECT_TRUE(rot47);
    }
    // Polish letters in a code page, shifted by 2 so that the ciphertext has
    // none of the letters the two pages write with other bytes (ą, ś, ź):
    // either page writes the same text, each with its own bytes.
    // Their letters' characters come from the language's UTF-8 file.
    lamacz strony;
    zaladuj(strony, {"polski-cp1250", "polski-iso88592", "polski-utf8"});
    for (const char *plik : {"polski-cp1250", "polski-iso88592"}) {
        SCOPED_TRACE(plik);
        const bool cp1250 = std::string(plik) == "polski-cp1250";
        const std::string s = cp1250 ? "\x9c" : "\xb6", a = cp1250 ? "\xb9" : "\xb1", z = cp1250 ? "\x9f" : "\xbc";
        // Jaś i Staś są źli na ósmą zmianę.
        const std::string tekst = "Ja" + s + " i Sta" + s + " s" + a + " " + z + "li na \xf3sm" + a + " zmian\xea.";
        const std::string szyfr = szyfrujtekst(alfabetpliku(plik), tekst, 2);
        const odpowiedzitekst w = odpowiedzna(strony.jezyki, szyfr);
        EXPECT_EQ(w.o.kodjezyka, "pl");
        EXPECT_GT(w.o.pewnosc, 90.0);
        const std::vector<odszyfrowanie> lista = odszyfrowania(strony.jezyki, w.w, szyfr, false);
        ASSERT_FALSE(lista.empty());
        EXPECT_EQ(lista.front().odczyty.size(), 2u);
    }
}

// A ciphertext whose digits were shifted in their own ring along with the
// letters, by 5 (ROT18) or by the key: undone when the text has digits
// enough to say so; digits that were not shifted stay as they are.
TEST(Odpowiedz, DigitsShiftedInTheirOwnRingAreUndone)
{
    const lamacz &l = wszystkie();
    const alfabet a = alfabetpliku("angielski");
    const std::string jawny = "On 1999-12-31 at 23:59 the server logged 1024 requests from 192.168.1.10, "
                              "and at 2000-01-01 00:00 it logged 2048 more from 10.0.0.1 and 10.0.0.2.";
    struct przypadek {
        std::int32_t klucz, cyfry;
    };
    for (const przypadek p : {przypadek{13, 5}, przypadek{13, 0}, przypadek{7, 7}, przypadek{4, 0}}) {
        SCOPED_TRACE(std::to_string(p.klucz) + "+" + std::to_string(p.cyfry));
        std::string szyfr;
        przeloz(zbudujprzeklad(a, p.klucz, false, p.cyfry), jawny.data(), jawny.size(), true, szyfr);
        const odpowiedzitekst w = odpowiedzna(l.jezyki, szyfr);
        EXPECT_EQ(w.tekst, jawny);
        EXPECT_EQ(w.o.cyfry, p.cyfry);
        EXPECT_TRUE(w.o.pasuje);
    }
}

// An alphabet none of whose letters the text has reads it as no text of
// its language: it is never the answer, and alone it fits nothing.
TEST(Odpowiedz, AnAlphabetThatReadsNoLetterIsNoReading)
{
    lamacz l;
    zaladuj(l, {"ukrainski-utf8"});
    const odpowiedzitekst w = odpowiedzna(l.jezyki, "abgtuuloushbriljepasayemkenfitajcmerczrr");
    EXPECT_FALSE(w.o.pasuje);
    EXPECT_TRUE(odszyfrowania(l.jezyki, w.w, "abgtuuloushbriljepasayemkenfitajcmerczrr", false).empty());
    lamacz dwa;
    zaladuj(dwa, {"ukrainski-utf8", "angielski"});
    const std::string szyfr = szyfrujtekst(alfabetpliku("angielski"), "nothing at all here", 9);
    EXPECT_EQ(dwa.jezyki[odpowiedzna(dwa.jezyki, szyfr).o.jezyk].nazwa, "angielski");
}

// -w --po-kolei: every key of the answer's alphabet once, in order, each
// with the probability of the text it writes; the answer's among them.
TEST(Odpowiedz, ByKeyListsEveryKeyOnceInOrder)
{
    lamacz l;
    zaladuj(l, {"angielski", "polski"});
    const std::string szyfr = szyfrujtekst(alfabetpliku("angielski"), "we attack at dawn from the east", 6);
    const odpowiedzitekst w = odpowiedzna(l.jezyki, szyfr);
    const std::vector<odszyfrowanie> lista = odszyfrowania(l.jezyki, w.w, szyfr, true);
    ASSERT_EQ(lista.size(), 26u);
    double suma = 0;
    for (std::size_t k = 0; k < lista.size(); ++k) {
        bool jest = false;
        for (const odczytklucza &r : lista[k].odczyty)
            jest = jest || (r.jezyk == w.o.jezyk && r.klucz == static_cast<std::int32_t>(k));
        EXPECT_TRUE(jest) << k;
        suma += lista[k].pewnosc;
    }
    EXPECT_GT(lista[6].pewnosc, 90.0);
    EXPECT_LT(suma, 101.0);
}

// Short texts that read as more than one text or language: -w's texts go
// from the likeliest down and never add up to more than all; the language
// named is the likeliest, its runner-up no likelier, the two within 100%.
TEST(Odpowiedz, ProbabilitiesOfAmbiguousTextsAreOrderedAndWithinAll)
{
    const lamacz &l = wszystkie();
    for (const char *szyfr : {"Dwhdfn dw gdzq\n", "nehi\n", "ex\n", "Wkh hqg\n", "Pbhe unir\n", "uryyb jbeyq\n"}) {
        SCOPED_TRACE(szyfr);
        const odpowiedzitekst w = odpowiedzna(l.jezyki, szyfr);
        const std::vector<odszyfrowanie> lista = odszyfrowania(l.jezyki, w.w, szyfr, false);
        ASSERT_FALSE(lista.empty());
        EXPECT_NEAR(lista.front().pewnosc, w.o.pewnosc, 0.01);
        double suma = 0;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            EXPECT_LE(lista[i].pewnosc, lista.front().pewnosc + 1e-9) << i;
            suma += lista[i].pewnosc;
        }
        EXPECT_LE(suma, 100.0 + 1e-9);
        EXPECT_LE(w.o.pewnoscdrugiego, w.o.pewnoscjezyka);
        EXPECT_LE(w.o.pewnoscjezyka + w.o.pewnoscdrugiego, 100.0 + 1e-9);
    }
}

// The line break that ends a text (as echo and every file give it) says
// nothing of its language: a French line came out Italian with it.
TEST(Odpowiedz, TheLineBreakThatEndsATextChangesNothing)
{
    const lamacz &l = wszystkie();
    const alfabet a = alfabetpliku("francuski");
    std::string dlugi;
    while (dlugi.size() < 2 * PROBKA)
        dlugi += "nous avons des pommes et il faut que tu viennes demain. ";
    for (const std::string &jawny : {std::string("il faut que tu viennes"), dlugi}) {
        const std::string szyfr = szyfrujtekst(a, jawny, 5);
        const odpowiedz bez = odpowiedzna(l.jezyki, probkatekstu(szyfr)).o;
        for (const char *koniec : {"\n", "\r\n"}) {
            SCOPED_TRACE(jawny.substr(0, 30) + (koniec[0] == '\r' ? " CR LF" : " LF"));
            const odpowiedz z = odpowiedzna(l.jezyki, probkatekstu(szyfr + koniec)).o;
            EXPECT_EQ(z.kodjezyka, "fr");
            EXPECT_EQ(z.kodjezyka, bez.kodjezyka);
            EXPECT_EQ(z.klucz, bez.klucz);
            EXPECT_DOUBLE_EQ(z.pewnoscjezyka, bez.pewnoscjezyka);
            EXPECT_DOUBLE_EQ(z.pewnosc, bez.pewnosc);
        }
    }
}

// Scoring only the keys that may matter gives the answer that scoring every
// key gives, and all but the same probabilities.
TEST(Odpowiedz, KeysLeftOutByTheirPairsChangeNeitherTheAnswerNorTheConfidence)
{
    lamacz l;
    zaladuj(l, {"angielski", "polski", "niemiecki", "polski-utf8", "rosyjski-utf8", "polski-cp1250", "rot47"});
    const std::vector<std::pair<const char *, std::string>> teksty = {
        {"angielski", "It was the best of times"},
        {"angielski", "the sea"},
        {"polski", "ile cie trzeba"},
        {"niemiecki", "und wenn"},
        {"angielski", "It was the best of times, it was the worst of times, it was the age of wisdom, it was the age "
                      "of foolishness, it was the epoch of belief, it was the epoch of incredulity."},
        {"polski-utf8", "Litwo! Ojczyzno moja! ty jesteś jak zdrowie. Ile cię trzeba cenić, ten tylko się dowie"},
        {"rosyjski-utf8", "Все счастливые семьи похожи друг на друга, каждая несчастливая семья несчастлива"},
        {"rot47", "Don't panic: it's a nice day, and 42 is the answer."},
    };
    const przygotowanie wszystkie = przygotujlamanie(l.jezyki, metodaoceny::NGRAMY, false);
    const przygotowanie zparami = przygotujlamanie(l.jezyki, metodaoceny::NGRAMY, true);
    const histogramtekstu h;
    for (const auto &[plik, jawny] : teksty)
        for (const std::int32_t klucz : {1, 5, 13}) {
            const std::string szyfr = szyfrujtekst(alfabetpliku(plik), jawny, klucz);
            SCOPED_TRACE(szyfr);
            const wyniklamania pelny = zlamszyfr(l.jezyki, wszystkie, h, szyfr, metodaoceny::NGRAMY, false, {});
            const wyniklamania wybrany = zlamszyfr(l.jezyki, zparami, h, szyfr, metodaoceny::NGRAMY, true, {});
            const odpowiedz a = ocenodpowiedz(l.jezyki, pelny, szyfr), b = ocenodpowiedz(l.jezyki, wybrany, szyfr);
            EXPECT_EQ(b.jezyk, a.jezyk);
            EXPECT_EQ(b.klucz, a.klucz);
            // The keys left out keep their scores by pairs, which a short
            // text's other languages lean on a little (a point at 14
            // letters, as the calibration spreads the language's log-odds).
            EXPECT_NEAR(b.pewnosc, a.pewnosc, 0.2);
            EXPECT_NEAR(b.pewnoscjezyka, a.pewnoscjezyka, 1.5);
            EXPECT_EQ(b.pasuje, a.pasuje);
        }
}

// Compact models are read in two steps: the search asks for the tables of
// the models it is to score with, and only for those, before any of them
// scores; what it answers is what it answers with every model read whole.
TEST(Odpowiedz, TheSearchReadsTheTablesOfTheModelsItScoresWithFirst)
{
    const std::filesystem::path katalog =
        std::filesystem::temp_directory_path() / ("cezar-doczytanie-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(katalog);
    const std::vector<std::string> nazwy = {"angielski", "polski", "niemiecki"};
    for (const std::string &n : nazwy) {
        std::filesystem::copy_file(dane(n + ".ngramy"), katalog / (n + ".ngramy"));
        std::filesystem::copy_file(std::string(CEZAR_ZWARTE) + n + ".ngramyb", katalog / (n + ".ngramyb"));
        std::filesystem::last_write_time(katalog / (n + ".ngramyb"),
                                         std::filesystem::last_write_time(katalog / (n + ".ngramy")) +
                                             std::chrono::seconds(1));
    }
    std::map<const modeljezyka *, resztamodelu> reszty;
    std::vector<modeljezyka> modele(nazwy.size());
    std::vector<jezykdolamania> jezyki;
    for (std::size_t i = 0; i < nazwy.size(); ++i) {
        ASSERT_TRUE(wczytajpoczatekmodelu((katalog / (nazwy[i] + ".ngramy")).string(), modele[i],
                                          reszty[&modele[i]]).zwarty);
        EXPECT_FALSE(modele[i].tablice);
        jezyki.push_back({nazwy[i], alfabetpliku(nazwy[i]), &modele[i], nazwy[i], ""});
    }
    std::vector<const modeljezyka *> poproszone;
    const doczytywanie doczytaj = [&](const std::vector<const modeljezyka *> &potrzebne) {
        // Those read before are asked for again: the front end knows.
        for (const modeljezyka *m : potrzebne)
            if (!m->tablice) {
                EXPECT_TRUE(doczytajtablice(modele[static_cast<std::size_t>(m - modele.data())], reszty[m]));
                poproszone.push_back(m);
            }
    };
    lamacz whole;
    zaladuj(whole, nazwy);
    const przygotowanie prz = przygotujlamanie(jezyki, metodaoceny::NGRAMY, true);
    const przygotowanie calych = przygotujlamanie(whole.jezyki, metodaoceny::NGRAMY, true);
    const std::string szyfr = szyfrujtekst(alfabetpliku("angielski"), "It was the best of times, it was the worst", 3);
    const histogramtekstu h;
    // Polish and German are far behind English by pairs: their tables stay
    // unread.
    const wyniklamania w = zlamszyfr(jezyki, prz, h, szyfr, metodaoceny::NGRAMY, true, doczytaj);
    EXPECT_EQ(poproszone, std::vector<const modeljezyka *>{&modele[0]});
    const wyniklamania c = zlamszyfr(whole.jezyki, calych, h, szyfr, metodaoceny::NGRAMY, true, {});
    ASSERT_EQ(w.wyniki.size(), c.wyniki.size());
    for (std::size_t i = 0; i < w.wyniki.size(); ++i)
        EXPECT_EQ(w.wyniki[i].oceny, c.wyniki[i].oceny) << nazwy[i];
    // Every key scored: every model's tables.
    zlamszyfr(jezyki, prz, h, szyfr, metodaoceny::NGRAMY, false, doczytaj);
    EXPECT_EQ(poproszone.size(), nazwy.size());
    for (const modeljezyka &m : modele)
        EXPECT_TRUE(m.tablice);
    std::filesystem::remove_all(katalog);
}
