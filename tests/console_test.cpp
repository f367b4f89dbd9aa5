// The command line as parsed: what each argument list asks for, and the usage
// errors it reports, apart from running any job.
#include "console/commands/polecenia.h"
#include "console/io/tlumaczenie.h"
#include "console/io/widoczne.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace {

struct przypadek {
    std::vector<std::string> argumenty;
    std::string blad; // empty: parsed
};

std::string rozpoznaj(const std::vector<std::string> &argumenty, polecenie &p)
{
    return rozpoznajpolecenie(argumenty, p);
}

} // namespace

TEST(Polecenia, WhatEachLineAsksFor)
{
    polecenie p;
    ASSERT_EQ(rozpoznaj({}, p), "");
    EXPECT_EQ(p.rodzaj, rodzajpolecenia::MENU);
    EXPECT_FALSE(p.makatalog);

    ASSERT_EQ(rozpoznaj({"-d", "moje", "szyfruj", "--jezyk", "polski", "-k", "-3", "a", "-", "b"}, p), "");
    EXPECT_EQ(p.rodzaj, rodzajpolecenia::SZYFRUJ);
    EXPECT_EQ(p.jezyk, "polski");
    EXPECT_EQ(p.klucz, -3);
    EXPECT_EQ(p.pliki, (std::vector<std::string>{"a", "-", "b"}));
    EXPECT_TRUE(p.makatalog);
    EXPECT_EQ(p.katalog, "moje");

    // Options after the command, -d among them; the last of a repeated one.
    ASSERT_EQ(rozpoznaj({"odszyfruj", "-k", "1", "-j", "x", "-k", "2", "--dane", "d", "--", "-plik"}, p), "");
    EXPECT_EQ(p.rodzaj, rodzajpolecenia::ODSZYFRUJ);
    EXPECT_EQ(p.klucz, 2);
    EXPECT_EQ(p.katalog, "d");
    EXPECT_EQ(p.pliki, (std::vector<std::string>{"-plik"}));

    // A value that is no option of the command is a value; what follows the
    // command's "--" is its files, named like an option or a command too.
    ASSERT_EQ(rozpoznaj({"szyfruj", "-j", "-", "-k", "-3", "jezyki", "--", "-t", "szyfruj", "--"}, p), "");
    EXPECT_EQ(p.jezyk, "-");
    EXPECT_EQ(p.klucz, -3);
    EXPECT_EQ(p.pliki, (std::vector<std::string>{"jezyki", "-t", "szyfruj", "--"}));
    ASSERT_EQ(rozpoznaj({"szyfruj", "-j", "-t", "-k-7", "a", "--", "-b"}, p), "");
    EXPECT_EQ(p.jezyk, "-t");
    EXPECT_EQ(p.klucz, -7);
    EXPECT_EQ(p.pliki, (std::vector<std::string>{"a", "-b"}));
    // "++" as a value, and as a file after the "--", is no end of the command.
    ASSERT_EQ(rozpoznaj({"szyfruj", "-j", "++", "-k", "1", "--", "++"}, p), "");
    EXPECT_EQ(p.jezyk, "++");
    EXPECT_EQ(p.pliki, (std::vector<std::string>{"++"}));
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-j", "++"}, p), "");
    EXPECT_EQ(p.jezyk, "++");

    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-t"}, p), "");
    EXPECT_EQ(p.rodzaj, rodzajpolecenia::KRYPTOANALIZA);
    EXPECT_TRUE(p.tabela);
    EXPECT_EQ(p.metoda, metodaoceny::NGRAMY);
    EXPECT_FALSE(p.majezyk);
    EXPECT_TRUE(p.pliki.empty());

    EXPECT_FALSE(p.wszystkie);
    EXPECT_FALSE(p.wiersze);
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-wt"}, p), "");
    EXPECT_TRUE(p.wszystkie);
    EXPECT_TRUE(p.tabela);
    EXPECT_FALSE(p.wiersze);
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "--wiersze", "-j", "polski"}, p), "");
    EXPECT_TRUE(p.wiersze);
    EXPECT_FALSE(p.wszystkie);
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "--wszystkie"}, p), "");
    EXPECT_TRUE(p.wszystkie);
    // -l's threads: one per processor unless -T says how many.
    EXPECT_EQ(p.watki, 0u);
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-lT", "3"}, p), "");
    EXPECT_EQ(p.watki, 3u);
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "--watki=1024", "-l", "-T", "2", "--threads", "1"}, p), "");
    EXPECT_EQ(p.watki, 1u);

    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "--metoda", "punkty", "-j", "polski"}, p), "");
    EXPECT_EQ(p.metoda, metodaoceny::PUNKTY);
    EXPECT_TRUE(p.majezyk);

    // -a: lowercase letters with Unicode's uppercase, or male:DUZE; bytes
    // when the argument is no UTF-8 beyond ASCII.
    ASSERT_EQ(rozpoznaj({"szyfruj", "--alfabet", "a\xc4\x85\xce\xb2", "-k", "1"}, p), "");
    EXPECT_TRUE(p.maalfabet);
    EXPECT_FALSE(p.majezyk);
    ASSERT_EQ(p.litery.ile, 3);
    EXPECT_TRUE(p.litery.utf8);
    EXPECT_EQ(p.litery.duze[1], 0x104u);
    EXPECT_EQ(p.litery.duze[2], 0x392u);
    EXPECT_EQ(p.litery.punkty[0], 0);
    // Only the ':' in the middle of an odd count divides them; ß has ẞ.
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-a", "!:a:!:a"}, p), "");
    ASSERT_EQ(p.litery.ile, 3);
    EXPECT_EQ(p.litery.male[1], static_cast<std::uint32_t>(':'));
    EXPECT_EQ(p.litery.duze[2], static_cast<std::uint32_t>('a'));
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-a", "0123:;"}, p), "");
    ASSERT_EQ(p.litery.ile, 6);
    EXPECT_EQ(p.litery.male[4], static_cast<std::uint32_t>(':'));
    ASSERT_EQ(rozpoznaj({"kryptoanaliza", "-a", "as\xc3\x9f"}, p), "");
    EXPECT_EQ(p.litery.duze[2], 0x1e9eu);
    // Single bytes beyond ASCII have no known case: given with theirs.
    EXPECT_NE(rozpoznaj({"odszyfruj", "-a", "b\xb1", "-k", "1"}, p), "");
    ASSERT_EQ(rozpoznaj({"odszyfruj", "-a", "b\xb1:B\xa1", "-k", "1"}, p), "");
    EXPECT_FALSE(p.litery.utf8);
    EXPECT_EQ(p.litery.duze[0], static_cast<std::uint32_t>('B'));
    EXPECT_EQ(p.litery.duze[1], 0xa1u);

    ASSERT_EQ(rozpoznaj({"-d", "x"}, p), "");
    EXPECT_EQ(p.rodzaj, rodzajpolecenia::MENU);
    EXPECT_TRUE(p.makatalog);

    for (const auto &pomoc : std::vector<std::vector<std::string>>{{"-h"}, {"--help"}, {"szyfruj", "-h"}}) {
        ASSERT_EQ(rozpoznaj(pomoc, p), "");
        EXPECT_EQ(p.rodzaj, rodzajpolecenia::POMOC);
    }
    for (const auto &wersja : std::vector<std::vector<std::string>>{{"--version"}, {"--version", "--", "--data", "x"}}) {
        ASSERT_EQ(rozpoznaj(wersja, p), "");
        EXPECT_EQ(p.rodzaj, rodzajpolecenia::WERSJA);
    }
}

// What a line asks for, field by field, to compare two lines.
std::string opis(const polecenie &p)
{
    std::string wynik = std::to_string(static_cast<int>(p.rodzaj)) + " j" + std::to_string(p.majezyk) + "=" +
                        p.jezyk + " a" + std::to_string(p.maalfabet) + "=" + std::to_string(p.litery.ile) +
                        " k" + std::to_string(p.klucz) + " t" + std::to_string(p.tabela) + " w" +
                        std::to_string(p.wszystkie) + " l" + std::to_string(p.wiersze) + " T" +
                        std::to_string(p.watki) + " m" +
                        std::to_string(static_cast<int>(p.metoda)) + " d" + std::to_string(p.makatalog) + "=" +
                        p.katalog + " pliki";
    for (const std::string &plik : p.pliki)
        wynik += " " + plik;
    return wynik;
}

TEST(Polecenia, EnglishNamesAskForWhatThePolishOnesDo)
{
    const struct {
        std::vector<std::string> polskie, angielskie;
    } przypadki[] = {
        {{"szyfruj", "-j", "polski", "-k", "3", "a"}, {"encrypt", "--language", "polski", "--key", "3", "a"}},
        {{"odszyfruj", "--jezyk=x", "--klucz=-3"}, {"decrypt", "--language=x", "--key=-3"}},
        {{"szyfruj", "--alfabet", "abc", "-k", "1"}, {"encrypt", "--alphabet", "abc", "--key", "1"}},
        {{"kryptoanaliza", "--tabela", "--wszystkie", "--metoda", "punkty"},
         {"break", "--table", "--all", "--method", "punkty"}},
        {{"kryptoanaliza", "--wiersze", "-j", "x", "--", "-t"}, {"crack", "--lines", "--language", "x", "--", "-t"}},
        {{"kryptoanaliza", "-l", "--watki", "7"}, {"break", "--lines", "--threads", "7"}},
        // -m's values too; -m ngrams is not the default's absence, which
        // an unknown method would be refused instead of.
        {{"kryptoanaliza", "-m", "punkty"}, {"break", "-m", "frequencies"}},
        {{"kryptoanaliza", "--metoda=ngramy"}, {"crack", "--method=ngrams"}},
        {{"--dane", "d", "jezyki"}, {"--data", "d", "languages"}},
        {{"kryptoanaliza", "--dane=d"}, {"crack", "--data=d"}},
        {{"--dane", "d"}, {"--data", "d"}},
        // Spellings mixed on one line; the last of a repeated option counts.
        {{"szyfruj", "-j", "b", "-k", "2"}, {"szyfruj", "--language", "a", "--jezyk", "b", "--key", "1", "-k", "2"}},
        // An operand named like an English command is a file.
        {{"kryptoanaliza", "encrypt", "languages"}, {"break", "encrypt", "languages"}},
        // An operand that begins with "/" is a file (CLI11 reads "/x" as an
        // option on Windows).
        {{"kryptoanaliza", "--", "/tmp/ru1.c", "/t", "/j:x"}, {"kryptoanaliza", "/tmp/ru1.c", "/t", "/j:x"}},
        {{"szyfruj", "-j", "x", "-k", "1", "--", "/k=3"}, {"encrypt", "-j", "x", "-k", "1", "/k=3"}},
    };
    for (const auto &c : przypadki) {
        polecenie polskie, angielskie;
        std::string linia;
        for (const std::string &a : c.angielskie)
            linia += " " + a;
        ASSERT_EQ(rozpoznaj(c.polskie, polskie), "") << linia;
        ASSERT_EQ(rozpoznaj(c.angielskie, angielskie), "") << linia;
        EXPECT_EQ(opis(angielskie), opis(polskie)) << linia;
    }
}

TEST(Polecenia, UsageErrorsSayWhatIsWrong)
{
    const przypadek przypadki[] = {
        {{"rozszyfruj"}, "nieznane polecenie: rozszyfruj (polecenia: szyfruj, odszyfruj, kryptoanaliza, jezyki)"},
        {{"-x"}, "nieznana opcja: -x"},
        {{"szyfruj", "-k", "3"}, "szyfruj: brak opcji -j JEZYK"},
        {{"kryptoanaliza", "-a", ""}, "kryptoanaliza: opcja -a: nie ma w nim zadnej litery"},
        // Only a ':' in the middle divides male:DUZE; a ring must be of one
        // kind of letters, and of two at least.
        {{"szyfruj", "-a", "ab:A", "-k", "1"},
         "szyfruj: opcja -a: 'A' stoi juz jako litera 1 (wielka); takiego szyfru nie da sie odwrocic; te litery "
         "bez wielkosci (wielkie litery tekstu zostaja jak byly): ab:A:ab:A; ':' dzieli male:DUZE tylko w srodku, "
         "miedzy tyle samo liter"},
        {{"szyfruj", "-a", "ab0", "-k", "1"},
         "szyfruj: opcja -a: '0' (litera 3) ma jedna forme, a 'a' (litera 1) dwie: szyfr zamienialby dwie formy w "
         "jedna i nie dalby sie odwrocic; te litery bez wielkosci (wielkie litery tekstu zostaja jak byly): "
         "ab0:ab0"},
        {{"szyfruj", "-a", "0a:0A", "-k", "1"},
         "szyfruj: opcja -a: '0' (litera 1) ma jedna forme, a 'a' (litera 2) dwie: szyfr zamienialby dwie formy w "
         "jedna i nie dalby sie odwrocic"},
        {{"szyfruj", "-a", "a", "-k", "1"},
         "szyfruj: opcja -a: ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu"},
        {{"szyfruj", "-a", "a:A", "-k", "1"},
         "szyfruj: opcja -a: ma tylko jedna litere: zadne przesuniecie nie zmieniloby tekstu"},
        {{"szyfruj", "-a", "aba", "-k", "1"},
         "szyfruj: opcja -a: 'a' stoi juz jako litera 1 (mala); takiego szyfru nie da sie odwrocic"},
        {{"szyfruj", "-a", "ab", "-j", "polski", "-k", "1"},
         "szyfruj: opcje -j i -a wykluczaja sie (alfabet jest albo jezyka, albo podany)"},
        {{"szyfruj", "-a"}, "szyfruj: opcja -a wymaga wartosci"},
        {{"odszyfruj", "-j", "polski"}, "odszyfruj: brak opcji -k KLUCZ"},
        {{"szyfruj", "-j", "polski", "-k", "3x"}, "szyfruj: klucz nie jest liczba calkowita 32-bitowa: 3x"},
        {{"szyfruj", "-j", "polski", "-k", "2147483648"},
         "szyfruj: klucz nie jest liczba calkowita 32-bitowa: 2147483648"},
        {{"jezyki", "polski"}, "jezyki: nieoczekiwany argument: polski"},
        {{"jezyki", "szyfruj"}, "jezyki: nieoczekiwany argument: szyfruj"},
        {{"jezyki", "--", "polski"}, "jezyki: nieoczekiwany argument: polski"},
        {{"kryptoanaliza", "-m", "slownik"}, "kryptoanaliza: nieznana metoda: slownik (metody: ngramy, punkty)"},
        {{"szyfruj", "--jez", "polski"}, "szyfruj: nieznana opcja: --jez"},
        {{"kryptoanaliza", "-tx"}, "kryptoanaliza: nieznana opcja: -x"},
        // An option with no value: at the end, or before an option of the
        // command (which CLI11 would take for the value) or its "--".
        {{"szyfruj", "-j", "polski", "-k"}, "szyfruj: opcja -k wymaga wartosci"},
        {{"szyfruj", "-k", "-j", "polski"}, "szyfruj: opcja -k wymaga wartosci, a po niej jest opcja -j"},
        {{"szyfruj", "-k", "3", "-j"}, "szyfruj: opcja -j wymaga wartosci"},
        {{"szyfruj", "-j", "polski", "--klucz", "--", "a"}, "szyfruj: opcja --klucz wymaga wartosci, a po niej jest --"},
        {{"szyfruj", "-j", "polski", "-k", "-h"}, "szyfruj: opcja -k wymaga wartosci, a po niej jest opcja -h"},
        {{"kryptoanaliza", "-j", "-t"}, "kryptoanaliza: opcja -j wymaga wartosci, a po niej jest opcja -t"},
        {{"kryptoanaliza", "-m", "--jezyk=polski"}, "kryptoanaliza: opcja -m wymaga wartosci, a po niej jest opcja --jezyk"},
        {{"kryptoanaliza", "-tj"}, "kryptoanaliza: opcja -j wymaga wartosci"},
        {{"szyfruj", "-j", "polski", "-k", "1", "-d"}, "szyfruj: opcja -d wymaga wartosci"},
        {{"-d"}, "opcja -d wymaga wartosci"},
        {{"--dane", "--version"}, "opcja --dane wymaga wartosci, a po niej jest opcja --version"},
        // A flag given a value (CLI11 would read --tabela=0 as no table).
        {{"kryptoanaliza", "--tabela=0"}, "kryptoanaliza: opcja --tabela nie przyjmuje wartosci"},
        {{"kryptoanaliza", "-t=1"}, "kryptoanaliza: opcja -t nie przyjmuje wartosci"},
        {{"kryptoanaliza", "--wiersze=1"}, "kryptoanaliza: opcja --wiersze nie przyjmuje wartosci"},
        // The list and the table are of one text; -l breaks many.
        {{"kryptoanaliza", "-l", "-w"}, "kryptoanaliza: opcja -l nie laczy sie z -w ani z -t"},
        {{"kryptoanaliza", "-tl"}, "kryptoanaliza: opcja -l nie laczy sie z -w ani z -t"},
        {{"odszyfruj", "-j", "polski", "-k", "1", "-l"}, "odszyfruj: nieznana opcja: -l (ma ja: kryptoanaliza)"},
        // -T: a count of threads for -l's lines.
        {{"kryptoanaliza", "-T", "4"}, "kryptoanaliza: opcja -T dziala tylko z -l"},
        {{"break", "--threads=4", "--lines=0"}, "break: opcja --lines nie przyjmuje wartosci"},
        {{"break", "--threads=4", "-w"}, "break: opcja --threads dziala tylko z -l"},
        {{"kryptoanaliza", "-l", "-T"}, "kryptoanaliza: opcja -T wymaga wartosci"},
        {{"kryptoanaliza", "-l", "-T", "0"}, "kryptoanaliza: opcja -T: liczba watkow nie jest liczba od 1 do 1024: 0"},
        {{"kryptoanaliza", "-l", "--watki", "1025"},
         "kryptoanaliza: opcja --watki: liczba watkow nie jest liczba od 1 do 1024: 1025"},
        {{"kryptoanaliza", "-l", "-T", "99999999999999999999"},
         "kryptoanaliza: opcja -T: liczba watkow nie jest liczba od 1 do 1024: 99999999999999999999"},
        {{"kryptoanaliza", "-l", "-T", "+2"}, "kryptoanaliza: opcja -T: liczba watkow nie jest liczba od 1 do 1024: +2"},
        {{"kryptoanaliza", "-l", "-T", "2\x1b"},
         "kryptoanaliza: opcja -T: liczba watkow nie jest liczba od 1 do 1024: 2\\x1B"},
        {{"szyfruj", "-j", "polski", "-k", "1", "-T", "2"}, "szyfruj: nieznana opcja: -T (ma ja: kryptoanaliza)"},
        {{"szyfruj", "-j", "polski", "-k", "1", "--wszystkie"},
         "szyfruj: nieznana opcja: --wszystkie (ma ja: kryptoanaliza)"},
        {{"--help=0"}, "opcja --help nie przyjmuje wartosci"},
        // An option given to the wrong command, or before the command.
        {{"szyfruj", "-j", "polski", "-k", "1", "-t"}, "szyfruj: nieznana opcja: -t (ma ja: kryptoanaliza)"},
        {{"kryptoanaliza", "-k", "1"}, "kryptoanaliza: nieznana opcja: -k (maja ja: szyfruj, odszyfruj)"},
        {{"szyfruj", "-j", "polski", "-k", "1", "-m", "punkty"}, "szyfruj: nieznana opcja: -m (ma ja: kryptoanaliza)"},
        {{"jezyki", "-j", "polski"}, "jezyki: nieznana opcja: -j (maja ja: szyfruj, odszyfruj, kryptoanaliza)"},
        {{"-j", "polski", "szyfruj", "-k", "1"},
         "opcje -j podaje sie po poleceniu (maja ja: szyfruj, odszyfruj, kryptoanaliza)"},
        {{"-t", "kryptoanaliza"}, "opcje -t podaje sie po poleceniu (ma ja: kryptoanaliza)"},
        // CLI11 would end the command at "++" and drop it; the "++" comes
        // first, as what CLI11 then reads is the line's.
        {{"szyfruj", "-j", "polski", "-k", "1", "++"}, "szyfruj: nieoczekiwany argument: ++"},
        {{"szyfruj", "-k", "1", "++", "-d"}, "szyfruj: nieoczekiwany argument: ++"},
        {{"szyfruj", "-j", "polski", "-k", "1", "++", "--help=0"}, "szyfruj: nieoczekiwany argument: ++"},
        // What follows a flag's letter is an option, or a mistake: CLI11
        // would read "-!" and "-5" as operands.
        {{"kryptoanaliza", "-t!"}, "kryptoanaliza: nieznana opcja: -t!"},
        {{"kryptoanaliza", "-wt5"}, "kryptoanaliza: nieznana opcja: -5"},
        {{"-h5"}, "nieznana opcja: -5"},
        {{"kryptoanaliza", "--tabela=", "x"}, "kryptoanaliza: opcja --tabela nie przyjmuje wartosci"},
        // The first mistake on the line is the one named.
        {{"szyfruj", "--bogus", "-k"}, "szyfruj: nieznana opcja: --bogus"},
        {{"szyfruj", "-k", "-j", "--bogus"}, "szyfruj: opcja -k wymaga wartosci, a po niej jest opcja -j"},
        // After a "--" before the command an option of the line is an
        // operand, named after the mistakes of the line.
        {{"--", "-d", "x"}, "nieznana opcja: -d"},
        // An operand of jezyki is named as typed before its "--", as an
        // operand after it.
        {{"jezyki", "-3"}, "jezyki: nieznana opcja: -3"},
        {{"jezyki", "--", "-3"}, "jezyki: nieoczekiwany argument: -3"},
        // What the user typed is shown escaped.
        {{"rozszyfruj\r"}, "nieznane polecenie: rozszyfruj\\r (polecenia: szyfruj, odszyfruj, kryptoanaliza, jezyki)"},
        {{"-\x1b"}, "nieznana opcja: -\\x1B"},
        {{"szyfruj", "--\x1b" "c"}, "szyfruj: nieznana opcja: --\\x1Bc"},
        {{"szyfruj", "-j", "polski", "-k", "3\x1b" "c"}, "szyfruj: klucz nie jest liczba calkowita 32-bitowa: 3\\x1Bc"},
        {{"kryptoanaliza", "-m", "\x9b" "2J"}, "kryptoanaliza: nieznana metoda: \\x9B2J (metody: ngramy, punkty)"},
        {{"jezyki", "a\rb"}, "jezyki: nieoczekiwany argument: a\\rb"},
        // The English names get the same checks; a message names the command
        // and each option as they were typed, and other commands in the
        // language of the one typed.
        {{"encrypt", "-k", "3"}, "encrypt: brak opcji -j JEZYK"},
        {{"decrypt", "--language", "polski"}, "decrypt: brak opcji -k KLUCZ"},
        {{"encrypt", "--language", "polski", "--key", "3x"}, "encrypt: klucz nie jest liczba calkowita 32-bitowa: 3x"},
        {{"encrypt", "--alphabet", "ab", "--language", "polski", "-k", "1"},
         "encrypt: opcje --language i --alphabet wykluczaja sie (alfabet jest albo jezyka, albo podany)"},
        {{"szyfruj", "--jezyk", "polski", "-a", "ab", "-k", "1"},
         "szyfruj: opcje --jezyk i -a wykluczaja sie (alfabet jest albo jezyka, albo podany)"},
        {{"encrypt", "--language", "a", "-j", "b", "-a", "ab", "-k", "1"},
         "encrypt: opcje -j i -a wykluczaja sie (alfabet jest albo jezyka, albo podany)"},
        {{"crack", "--alphabet", ""}, "crack: opcja --alphabet: nie ma w nim zadnej litery"},
        {{"break", "--lines", "--all"}, "break: opcja --lines nie laczy sie z --all ani z -t"},
        {{"kryptoanaliza", "--wiersze", "--table"}, "kryptoanaliza: opcja --wiersze nie laczy sie z -w ani z --table"},
        {{"break", "--table=1"}, "break: opcja --table nie przyjmuje wartosci"},
        {{"crack", "--method", "slownik"}, "crack: nieznana metoda: slownik (metody: ngramy, punkty)"},
        {{"encrypt", "--language", "polski", "--key"}, "encrypt: opcja --key wymaga wartosci"},
        {{"encrypt", "--key", "--language", "x"}, "encrypt: opcja --key wymaga wartosci, a po niej jest opcja --language"},
        {{"--data", "--help"}, "opcja --data wymaga wartosci, a po niej jest opcja --help"},
        {{"encrypt", "-j", "polski", "-k", "1", "--lines"}, "encrypt: nieznana opcja: --lines (ma ja: break)"},
        {{"crack", "--key", "1"}, "crack: nieznana opcja: --key (maja ja: encrypt, decrypt)"},
        {{"languages", "--language", "x"}, "languages: nieznana opcja: --language (maja ja: encrypt, decrypt, break)"},
        {{"--method", "punkty", "break"}, "opcje --method podaje sie po poleceniu (ma ja: kryptoanaliza)"},
        {{"languages", "x"}, "languages: nieoczekiwany argument: x"},
        {{"encrypt", "-j", "polski", "-k", "1", "++"}, "encrypt: nieoczekiwany argument: ++"},
        {{"Encrypt"}, "nieznane polecenie: Encrypt (polecenia: szyfruj, odszyfruj, kryptoanaliza, jezyki)"},
    };
    for (const przypadek &c : przypadki) {
        polecenie p;
        std::string linia;
        for (const std::string &a : c.argumenty)
            linia += " " + widocznanazwa(a);
        EXPECT_EQ(rozpoznaj(c.argumenty, p), c.blad) << linia;
    }
}

// A command, a long option or a method mistyped is offered the names
// closest to it, by the rule the language names follow; an option's names
// those it could be where it stands. One letter is a letter from any other,
// and a name known elsewhere is named by the message itself.
TEST(Polecenia, AMistypedNameIsOfferedTheClosest)
{
    const struct {
        std::vector<std::string> argumenty;
        std::string pytanie;
    } przypadki[] = {
        {{"crak"}, "czy chodzi o: crack?"},
        {{"rozszyfruj"}, "czy chodzi o: odszyfruj?"},
        {{"Szyfruj"}, "czy chodzi o: szyfruj?"},
        {{"j\xC4\x99zyki"}, "czy chodzi o: jezyki?"},
        {{"plik.c"}, ""},
        {{"kryptoanaliza", "--tabel"}, "czy chodzi o: --tabela, --table?"},
        {{"break", "--metod=punkty"}, "czy chodzi o: --metoda, --method?"},
        {{"szyfruj", "--dat", "d"}, "czy chodzi o: --data?"},
        {{"--vesion"}, "czy chodzi o: --version?"},
        {{"--tabel", "kryptoanaliza"}, ""},
        {{"szyfruj", "-j", "polski", "-k", "1", "--tabela"}, ""},
        {{"kryptoanaliza", "-x"}, ""},
        {{"kryptoanaliza", "-m", "frequency"}, "czy chodzi o: frequencies?"},
        {{"kryptoanaliza", "-m", "ngram"}, "czy chodzi o: ngramy, ngrams?"},
        {{"kryptoanaliza", "-m", "slownik"}, ""},
        // No question without a mistake.
        {{"kryptoanaliza", "-m", "punkty"}, ""},
    };
    for (const auto &c : przypadki) {
        polecenie p;
        std::string linia, pytanie = "?";
        for (const std::string &a : c.argumenty)
            linia += " " + widocznanazwa(a);
        rozpoznajpolecenie(c.argumenty, p, &pytanie);
        EXPECT_EQ(pytanie, c.pytanie) << linia;
    }
}

// ROT47's ring typed as a ring without case, its 94 characters twice around
// the ':' in the middle (a ':' among them), is the shipped file's.
TEST(Polecenia, Rot47TypedIsTheShippedRing)
{
    std::string znaki;
    for (char c = '!'; c <= '~'; ++c)
        znaki += c;
    polecenie p;
    ASSERT_EQ(rozpoznaj({"szyfruj", "-a", znaki + ":" + znaki, "-k", "47"}, p), "");
    alfabet plik{};
    ASSERT_EQ(wczytajalfabet(std::string(CEZAR_DANE) + "rot47.txt", plik).odmowa, odmowajezyka::ZADNA);
    ASSERT_EQ(p.litery.ile, plik.ile);
    EXPECT_EQ(std::memcmp(p.litery.male, plik.male, sizeof plik.male[0] * 94), 0);
    EXPECT_EQ(std::memcmp(p.litery.duze, plik.duze, sizeof plik.duze[0] * 94), 0);
    // Typed once, each letter's uppercase is another letter of the ring.
    EXPECT_NE(rozpoznaj({"szyfruj", "-a", znaki, "-k", "47"}, p), "");
}

TEST(Polecenia, KeyIsASigned32BitDecimalAndNothingElse)
{
    const struct {
        const char *tekst;
        bool dobry;
        std::int32_t klucz;
    } przypadki[] = {
        {"0", true, 0},
        {"-3", true, -3},
        {"+7", true, 7},
        {"007", true, 7},
        {"2147483647", true, std::numeric_limits<std::int32_t>::max()},
        {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {" 3", false, 0},
        {"3 ", false, 0},
        {"0x10", false, 0},
        {"3.0", false, 0},
        {"--3", false, 0},
    };
    for (const auto &c : przypadki) {
        std::int32_t klucz = 12345;
        EXPECT_EQ(czytajklucz(c.tekst, klucz), c.dobry) << '"' << c.tekst << '"';
        if (c.dobry) {
            EXPECT_EQ(klucz, c.klucz) << c.tekst;
        }
    }
}

TEST(Widoczne, ControlCharactersAndStrayBytesAreEscaped)
{
    const struct {
        std::string nazwa, widoczna;
    } przypadki[] = {
        {"polski-utf8", "polski-utf8"},
        {"angielski\r", "angielski\\r"},
        {"a\tb\nc", "a\\tb\\nc"},
        {"\x1b]0;tytul\x07x", "\\x1B]0;tytul\\x07x"},
        {std::string("a\0b", 3), "a\\x00b"},
        {"\x7f", "\\x7F"},
        {"\xc2\x9b" "2J", "\\xC2\\x9B2J"},           // U+009B, the one-character CSI
        {"\x9b" "2J", "\\x9B2J"},                     // a stray byte, CSI to a Latin-1 terminal
        {"za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87", "za\xc5\xbc\xc3\xb3\xc5\x82\xc4\x87"},
        {"\xc5", "\\xC5"},                           // a character cut short
    };
    for (const auto &c : przypadki)
        EXPECT_EQ(widocznanazwa(c.nazwa), c.widoczna) << c.nazwa;
}

// A catalogue's entry is used only when it reads the arguments its
// original is given: by place, in kind and length.
TEST(Tlumaczenie, AnEntryMustTakeTheArgumentsOfItsOriginal)
{
    const struct {
        const char *oryginal, *tlumaczenie;
        bool zgodne;
    } przypadki[] = {
        {"jezyk: %s\n", "language: %s\n", true},
        {"%s stoi juz w wierszu %d", "line %2$d holds %1$s", true},
        {"%.1f%% tekstow %d liter", "%d letters, %.1f%%", false},
        {"%.1f%% tekstow %d liter", "%2$d letters, %1$.1f%%", true},
        {"%d liter", "%ld liter", false},
        {"%lld", "%ld", false},
        {"%lld", "%lli", true},
        {"%s", "%s %s", false},
        {"%s %d", "%s", false},
        {"%s", "%n%s", false},
        {"%s %s", "%1$s %s", false},
        {"%s %s", "%2$s", false},
        {"%*d", "%d %d", true},
        {"bez argumentow", "100%% bez", true},
        {"bez argumentow", "%s", false},
        {"%s", "%", false},
        // No format at all (the help's "P%)"): text, whatever it says.
        {"pewnosc P%)", "confidence P%)", true},
    };
    for (const auto &p : przypadki)
        EXPECT_EQ(zgodneformaty(p.oryginal, p.tlumaczenie), p.zgodne) << p.oryginal << " / " << p.tlumaczenie;
}
