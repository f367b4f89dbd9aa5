// What the loader says about a language file: the files it refuses (nothing
// to read, no letter, a form that stands twice) and the slips it loads but
// warns of, each with the line it stands on.
#include "cipher/szyfr.h"
#include "language/alfabetzargumentu.h"
#include "language/jezyk.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace {

std::string plik(const std::string &nazwa)
{
    return CEZAR_PLIKI + nazwa;
}

// A scratch folder of its own for each test that writes files.
class Katalog {
public:
    Katalog()
    {
        std::string wzor = testing::TempDir() + "cezar-odmowy-XXXXXX";
        if (mkdtemp(&wzor[0]) != nullptr)
            sciezka = wzor + "/";
    }
    ~Katalog()
    {
        for (const std::string &p : pliki) {
            chmod(p.c_str(), 0600);
            std::remove(p.c_str());
        }
        if (!sciezka.empty())
            rmdir(sciezka.c_str());
    }
    std::string zapisz(const std::string &nazwa, const std::string &tresc)
    {
        const std::string p = dodaj(nazwa);
        std::FILE *f = std::fopen(p.c_str(), "wb");
        if (f != nullptr) {
            std::fwrite(tresc.data(), 1, tresc.size(), f);
            std::fclose(f);
        }
        return p;
    }
    std::string dodaj(const std::string &nazwa)
    {
        pliki.push_back(sciezka + nazwa);
        return pliki.back();
    }
    std::string sciezka;

private:
    std::vector<std::string> pliki;
};

struct uwaga {
    rodzajuwagi rodzaj;
    int wiersz;
    bool operator==(const uwaga &u) const { return rodzaj == u.rodzaj && wiersz == u.wiersz; }
};

std::vector<uwaga> uwagi(const stanjezyka &s)
{
    std::vector<uwaga> wynik;
    for (const uwagajezyka &u : s.uwagi)
        wynik.push_back({u.rodzaj, u.wiersz});
    return wynik;
}

void PrintTo(const uwaga &u, std::ostream *os)
{
    *os << "{rodzaj " << static_cast<int>(u.rodzaj) << ", wiersz " << u.wiersz << "}";
}

struct przypadek {
    const char *plik;
    odmowajezyka odmowa;
    int blad = 0; // ODCZYT
    // POWTORZENIE: the form, its line, the line it stood on first and in
    // which column.
    std::uint32_t forma = 0;
    int wiersz = 0, wierszpierwszej = 0;
    bool pierwszamala = false;
    std::vector<uwaga> uwagi = {};
};

constexpr auto ZADNA = odmowajezyka::ZADNA;
constexpr auto POWTORZENIE = odmowajezyka::POWTORZENIE;
constexpr auto WIELKOSC = odmowajezyka::WIELKOSC;
constexpr uwaga SUMA{rodzajuwagi::SUMAWAG, 0};

class Stan : public testing::TestWithParam<przypadek> {};

TEST_P(Stan, MowiCoZnalazlWPliku)
{
    const przypadek &p = GetParam();
    alfabet a;
    const stanjezyka s = wczytajalfabet(plik(p.plik), a);
    EXPECT_EQ(s.odmowa, p.odmowa);
    EXPECT_EQ(s.bladodczytu, p.blad);
    if (p.odmowa == POWTORZENIE || p.odmowa == WIELKOSC) {
        EXPECT_EQ(s.forma, p.forma);
        EXPECT_EQ(s.wiersz, p.wiersz);
        EXPECT_EQ(s.wierszpierwszej, p.wierszpierwszej);
    }
    if (p.odmowa == POWTORZENIE) {
        EXPECT_EQ(s.pierwszamala, p.pierwszamala);
    }
    EXPECT_EQ(uwagi(s), p.uwagi);
}

INSTANTIATE_TEST_SUITE_P(
    Pliki, Stan,
    testing::Values(
        przypadek{"abc.txt", ZADNA},
        przypadek{"bom.txt", ZADNA},
        przypadek{"angielski.txt", ZADNA},
        // Nothing to shift with: the cipher would give out the plaintext.
        przypadek{"pusty.txt", odmowajezyka::BEZLITER},
        przypadek{"biale.txt", odmowajezyka::BEZLITER},
        przypadek{"bom_zly.txt", odmowajezyka::BEZLITER},
        // One letter shifts to itself under every key.
        przypadek{"jednalitera.txt", odmowajezyka::JEDNALITERA},
        // Saved as UTF-16 (Notepad's "Unicode"): its BOM's two bytes read as
        // one letter, and the NUL after "a" ends the load.
        przypadek{"utf16.txt", odmowajezyka::JEDNALITERA},
        przypadek{"katalog.txt", odmowajezyka::ODCZYT, EISDIR},
        przypadek{"nieistnieje.txt", odmowajezyka::ODCZYT, ENOENT},
        // A form that stands twice, named where it stands again.
        przypadek{"powtorzona_mala.txt", POWTORZENIE, 0, 'a', 3, 1, true},
        przypadek{"powtorzona_duza.txt", POWTORZENIE, 0, 'A', 3, 1, false},
        przypadek{"mala_jak_duza.txt", POWTORZENIE, 0, 'A', 3, 1, false},
        przypadek{"powtorzenia.txt", POWTORZENIE, 0, 'a', 2, 1, true},
        // A letter of one form among letters of two: x and X would both
        // shift to the same letter; named with the first of the others.
        przypadek{"rowne_formy.txt", WIELKOSC, 0, 'x', 2, 1, false},
        // Loaded, but reading stopped early, or the weights are not basis
        // points, or a form is no letter.
        przypadek{"samamala.txt", ZADNA, 0, 0, 0, 0, false, {{rodzajuwagi::BRAKDUZEJ, 3}, SUMA}},
        przypadek{"bezwagi.txt", ZADNA, 0, 0, 0, 0, false, {{rodzajuwagi::BRAKWAGI, 3}, SUMA}},
        przypadek{"zlawaga.txt", ZADNA, 0, 0, 0, 0, false, {{rodzajuwagi::ZLAWAGA, 3}, SUMA}},
        przypadek{"utf8_zladuza.txt", ZADNA, 0, 0, 0, 0, false, {{rodzajuwagi::ZLADUZA, 2}, SUMA}},
        przypadek{"utf8_zlamala.txt", ZADNA, 0, 0, 0, 0, false, {{rodzajuwagi::ZLAMALA, 3}, SUMA}},
        // Its letters have no case: the punctuation among them is meant.
        przypadek{"duzo.txt", ZADNA, 0, 0, 0, 0, false, {{rodzajuwagi::NADMIAR, 100}}},
        // Weights in percent with decimals: "." and "5" become a letter.
        przypadek{"ulamek.txt", ZADNA, 0, 0, 0, 0, false,
                  {{rodzajuwagi::NIELITERA, 1}, {rodzajuwagi::ZLAWAGA, 2}, SUMA}},
        przypadek{"abc_crlf.txt", ZADNA, 0, 0, 0, 0, false, {SUMA}}),
    [](const testing::TestParamInfo<przypadek> &parametr) {
        std::string nazwa = parametr.param.plik;
        return nazwa.substr(0, nazwa.find('.'));
    });

// A refused file's alphabet still holds what was read.
TEST(Stan, OdrzuconyAlfabetZawieraToCoPrzeczytano)
{
    alfabet a;
    const stanjezyka s = wczytajalfabet(plik("powtorzona_duza.txt"), a);
    EXPECT_EQ(s.odmowa, POWTORZENIE);
    EXPECT_EQ(a.ile, 3);
    EXPECT_EQ(a.duze[2], 'A');
}

TEST(Stan, OstrzegaPrzedCyframiZnakamiISterujacymi)
{
    Katalog k;
    ASSERT_FALSE(k.sciezka.empty());
    struct {
        const char *opis;
        std::string tresc;
        std::uint32_t forma;
        int wiersz;
        std::int64_t ile; // letters with such a form; 0: no warning
    } przypadki[] = {
        {"letters only", "a A 5000\nz Z 5000\n", 0, 0, 0},
        {"a digit", "a A 5000\n\n7 Z 5000\n", '7', 3, 1},
        {"punctuation as the uppercase", "a A 5000\nz ; 5000\n", ';', 2, 1},
        {"each letter counts once", "a A 5000\n. , 3000\n- _ 2000\n", '.', 2, 2},
        {"a control byte", "a \x01 5000\nz Z 5000\n", 1, 1, 1},
        {"DEL", "a A 5000\n\x7f Z 5000\n", 0x7f, 2, 1},
        {"C1 in a UTF-8 file", "\xc4\x85 \xc2\x85 5000\nz Z 5000\n", 0x85, 1, 1},
        {"beyond ASCII a code page's letter", "\xb9 \x85 5000\nz Z 5000\n", 0, 0, 0},
        {"the missing uppercase is no form of the file", "a A 5000\nz Z 5000\nq", 0, 0, 0},
        // ROT47's ring: no letter has two forms, punctuation is meant.
        {"a ring without case", "! ! 3000\na a 4000\n7 7 3000\n", 0, 0, 0},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        alfabet a;
        const stanjezyka s = wczytajalfabet(k.zapisz("znaki.txt", p.tresc), a);
        ASSERT_EQ(s.odmowa, ZADNA);
        const uwagajezyka *znaki = nullptr;
        for (const uwagajezyka &u : s.uwagi)
            if (u.rodzaj == rodzajuwagi::NIELITERA)
                znaki = &u;
        if (p.ile == 0) {
            EXPECT_EQ(znaki, nullptr);
            continue;
        }
        ASSERT_NE(znaki, nullptr);
        EXPECT_EQ(znaki->forma, p.forma);
        EXPECT_EQ(znaki->wiersz, p.wiersz);
        EXPECT_EQ(znaki->liczba, p.ile);
    }
}

// A ring is all letters of two forms or all of one: the letter named is the
// first of the fewer kind (of the one-form kind on a tie), beside the first
// of the others; a broken last entry's missing uppercase is the form 0.
TEST(Stan, PierscienJestJednegoRodzaju)
{
    Katalog k;
    ASSERT_FALSE(k.sciezka.empty());
    const struct {
        const char *opis;
        std::string tresc;
        bool odmowa;
        std::uint32_t forma, inna;
        int wiersz, wierszinnej;
        bool jednaforma;
    } przypadki[] = {
        {"a digit among letters", "a A 1\nb B 1\n0 0 1\n", true, '0', 'a', 3, 1, true},
        {"a letter among punctuation", "! ! 1\n\" \" 1\na A 1\n", true, 'a', '!', 3, 1, false},
        {"a tie", "a A 1\n! ! 1\n", true, '!', 'a', 2, 1, true},
        {"a broken entry among punctuation", "! ! 1\n\" \" 1\nq", true, 'q', '!', 3, 1, false},
        // The missing uppercase is the form 0, the same as a lowercase NUL.
        {"a broken entry of NUL among letters", std::string("a A 1\nb B 1\n\0", 13), true, 0, 'a', 3, 1, true},
        {"sharp s without its capital", "a A 1\n\xc3\x9f \xc3\x9f 1\nb B 1\n", true, 0xdf, 'a', 2, 1, true},
        {"all of two forms", "a A 1\n\xc3\x9f \xe1\xba\x9e 1\nb", false, 0, 0, 0, 0, false},
        {"all of one form", "! ! 1\n0 0 1\n", false, 0, 0, 0, 0, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        alfabet a;
        const stanjezyka s = wczytajalfabet(k.zapisz("pierscien.txt", p.tresc), a);
        if (!p.odmowa) {
            EXPECT_EQ(s.odmowa, ZADNA);
            continue;
        }
        ASSERT_EQ(s.odmowa, WIELKOSC);
        EXPECT_EQ(s.forma, p.forma);
        EXPECT_EQ(s.inna, p.inna);
        EXPECT_EQ(s.wiersz, p.wiersz);
        EXPECT_EQ(s.wierszpierwszej, p.wierszinnej);
        EXPECT_EQ(s.jednaforma, p.jednaforma);
    }
}

// Whatever is accepted can be undone: random rings, of files and of -a, in
// single bytes and in UTF-8, of letters, digits, punctuation and letters
// that repeat, files broken after a lowercase form, each shifted forth and
// back under random keys over random bytes and its own letters. Most of the rings are refused; enough are not.
TEST(Przyjete, KazdyPrzyjetyPierscienDaSieOdwrocic)
{
    Katalog k;
    ASSERT_FALSE(k.sciezka.empty());
    std::mt19937 los(20261225);
    const std::vector<std::string> znaki = {"a", "b", "c", "z", "A", "B", "Z", "0", "9", ":", "!", "~",
                                            "\xc4\x85", "\xc4\x84", "\xc3\x9f", "\xe1\xba\x9e", "\xce\xb2",
                                            "\xb1", "\xa1", "\xff", std::string(1, '\0')};
    auto wybierz = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(los); };
    int przyjete = 0;
    for (int proba = 0; proba < 3000; ++proba) {
        alfabet a{};
        std::string opis;
        const int ile = 1 + static_cast<int>(wybierz(8));
        if (proba % 2 == 0) {
            std::string litery;
            for (int i = 0; i < ile; ++i)
                litery += znaki[wybierz(znaki.size())];
            if (wybierz(3) == 0) {
                std::string duze;
                for (int i = 0; i < ile; ++i)
                    duze += znaki[wybierz(znaki.size())];
                litery += ":" + duze;
            }
            stanjezyka stan;
            opis = "-a " + litery;
            if (zbudujalfabet(litery, a, stan) != bladalfabetu::ZADEN)
                continue;
        } else {
            std::string tresc;
            for (int i = 0; i < ile; ++i)
                tresc += znaki[wybierz(znaki.size())] + " " + znaki[wybierz(znaki.size())] + " 1\n";
            // Now and then a last entry broken after its lowercase form.
            if (wybierz(4) == 0)
                tresc += znaki[wybierz(znaki.size())];
            opis = "file " + tresc;
            if (wczytajalfabet(k.zapisz("losowy.txt", tresc), a).odmowa != ZADNA)
                continue;
        }
        ++przyjete;
        std::string tekst;
        for (int i = 0; i < 40; ++i)
            tekst += wybierz(2) == 0 ? znaki[wybierz(znaki.size())]
                                     : std::string(1, static_cast<char>(wybierz(256)));
        for (const std::int32_t klucz : {1, 2, a.ile - 1, a.ile + 3, -7, INT32_MIN, INT32_MAX,
                                         static_cast<std::int32_t>(los())}) {
            const std::string szyfr = szyfrujtekst(a, tekst, klucz);
            ASSERT_EQ(odszyfrujtekst(a, szyfr, klucz), tekst) << opis << " key " << klucz;
        }
    }
    EXPECT_GT(przyjete, 300);
}

TEST(Stan, OstrzegaGdyWagiDalekoOd10000)
{
    Katalog k;
    ASSERT_FALSE(k.sciezka.empty());
    const struct {
        std::int64_t suma;
        bool uwaga;
    } przypadki[] = {{NAJMNIEJWAG - 1, true}, {NAJMNIEJWAG, false}, {10000, false},
                     {NAJWIECEJWAG, false}, {NAJWIECEJWAG + 1, true}, {100, true}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.suma);
        alfabet a;
        const std::string tresc = "a A 1000\nb B " + std::to_string(p.suma - 1000) + "\n";
        const stanjezyka s = wczytajalfabet(k.zapisz("wagi.txt", tresc), a);
        if (!p.uwaga) {
            EXPECT_TRUE(s.uwagi.empty());
            continue;
        }
        ASSERT_EQ(s.uwagi.size(), 1u);
        EXPECT_EQ(s.uwagi[0].rodzaj, rodzajuwagi::SUMAWAG);
        EXPECT_EQ(s.uwagi[0].liczba, p.suma);
    }
}

#ifndef _WIN32
// Entries that exist but cannot be read as a file: refused with the reason,
// and a FIFO without waiting for a writer (a wait would hang the test).
TEST(Stan, OdmawiaPlikowKtorychNieDaSiePrzeczytac)
{
    Katalog k;
    ASSERT_FALSE(k.sciezka.empty());
    const std::string potok = k.dodaj("potok.txt");
    ASSERT_EQ(mkfifo(potok.c_str(), 0600), 0);
    alfabet a;
    EXPECT_EQ(wczytajalfabet(potok, a).odmowa, odmowajezyka::NIEZWYKLY);
    EXPECT_EQ(a.ile, 0);
    EXPECT_EQ(wczytajalfabet("/dev/null", a).odmowa, odmowajezyka::NIEZWYKLY);

    // Reading from offset 0 of a process's own memory fails with EIO.
    if (access("/proc/self/mem", R_OK) == 0) {
        const stanjezyka s = wczytajalfabet("/proc/self/mem", a);
        EXPECT_EQ(s.odmowa, odmowajezyka::ODCZYT);
        EXPECT_EQ(s.bladodczytu, EIO);
    }

    // The superuser reads any file whatever its mode.
    if (geteuid() != 0) {
        const std::string zamkniety = k.zapisz("zamkniety.txt", "a A 5000\nb B 5000\n");
        ASSERT_EQ(chmod(zamkniety.c_str(), 0), 0);
        const stanjezyka s = wczytajalfabet(zamkniety, a);
        EXPECT_EQ(s.odmowa, odmowajezyka::ODCZYT);
        EXPECT_EQ(s.bladodczytu, EACCES);
    }
}
#endif

} // namespace
