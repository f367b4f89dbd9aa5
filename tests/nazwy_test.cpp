// Language names as people write them: the table built in, the codes and the
// English and Polish names in any case, with blanks, ".txt" and diacritics;
// the names offered for a near miss; the file a language's name gives in
// each encoding; the letters a smaller alphabet leaves unshifted; and the
// alphabet that fits a text's letters.
#include "console/languages/katalogi.h"
#include "console/languages/kodowanie.h"
#include "console/languages/wyborjezyka.h"
#include "language/alfabetzargumentu.h"
#include "language/dopasowanie.h"
#include "language/nazwy.h"
#include "language/pominiete.h"
#include "language/utf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <tuple>

namespace {

// Turns a lookup into plain text so that the tables below can hold hits and misses alike. "-"
// stands for the null pointer jezyknazwy gives for an unknown name, and no language in the table
// has it as its file.
std::string jezykjako(const std::string &nazwa)
{
    const nazwyjezyka *j = jezyknazwy(nazwa);
    return j == nullptr ? "-" : j->plik;
}

} // namespace

// Checks the built-in table against the list below entry by entry, so the order of the table
// counts as well as its contents. A language added to the table has to be added here at the same
// place.
TEST(NazwyJezykow, EveryShippedLanguageHasItsCodeAndNamesAndEveryFileItsLanguage)
{
    const std::vector<std::pair<std::string, std::string>> oczekiwane = {
        {"polski", "pl"}, {"angielski", "en"}, {"niemiecki", "de"}, {"czeski", "cs"},
        {"francuski", "fr"}, {"hiszpanski", "es"}, {"wloski", "it"}, {"portugalski", "pt"},
        {"rosyjski", "ru"}, {"ukrainski", "uk"}, {"grecki", "el"}, {"niderlandzki", "nl"},
        {"szwedzki", "sv"}, {"dunski", "da"}, {"norweski", "nb"}, {"finski", "fi"}, {"estonski", "et"},
        {"wegierski", "hu"}, {"slowacki", "sk"}, {"slowenski", "sl"}, {"chorwacki", "hr"},
        {"litewski", "lt"}, {"lotewski", "lv"}, {"rumunski", "ro"}, {"turecki", "tr"},
        {"katalonski", "ca"}, {"galicyjski", "gl"}, {"baskijski", "eu"}, {"indonezyjski", "id"},
        {"esperanto", "eo"}, {"bulgarski", "bg"}, {"serbski", "sr"}};
    // Stops the test when the sizes differ, because the loop indexes the table by positions of the
    // expected list and could otherwise read past its end.
    ASSERT_EQ(tabelanazw().size(), oczekiwane.size());
    for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
        EXPECT_EQ(tabelanazw()[i].plik, oczekiwane[i].first);
        EXPECT_EQ(tabelanazw()[i].kod, oczekiwane[i].second);
    }
    // No name of one language is a name of another.
    std::set<std::string> nazwy;
    for (const nazwyjezyka &j : tabelanazw())
        for (const std::string &n : {j.kod, j.angielska, j.polska}) {
            // An insert fails when the simplified name was met before. That is allowed where the
            // name simplifies to the language's own file name: esperanto's English and Polish
            // names both become "esperanto". If such a repeat belonged to another language, the
            // lookup on the next line would catch it, since one name can't lead to two entries.
            EXPECT_TRUE(nazwy.insert(uproscnazwe(n)).second || uproscnazwe(n) == j.plik) << n;
            // Compares addresses, not contents, so jezyknazwy has to point into the very table
            // that tabelanazw gives out; a pointer to a copy would fail here.
            EXPECT_EQ(jezyknazwy(n), &j) << n;
        }
    // Every shipped file belongs to a language of the table, but ROT47.
    for (const auto &wpis : std::filesystem::directory_iterator(CEZAR_DANE)) {
        const std::filesystem::path &p = wpis.path();
        if (p.extension() != ".txt")
            continue;
        const std::string nazwa = p.stem().string();
        // Comparing two booleans checks both directions at once: rot47 must have no language, and
        // a file with any other name must have one. A new data file whose name doesn't begin with
        // a language of the table fails here.
        EXPECT_EQ(jezykpliku(nazwa) == nullptr, nazwa == "rot47") << nazwa;
    }
}

// The lookup forgives case, outer blanks, one ".txt" and Polish diacritics, then wants the whole
// name. "Polski.TXT " comes down to "polski" and is found, while "pl.txt.txt" loses one ending,
// leaves "pl.txt" and is not. Blanks inside a name stay, so "po lski" fails.
TEST(NazwyJezykow, ANameIsReadInAnyCaseWithBlanksTxtAndDiacritics)
{
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"pl", "polski"}, {"PL", "polski"}, {" pl\t", "polski"}, {"pl.txt", "polski"},
        {"Polish", "polski"}, {"POLISH", "polski"}, {"polski", "polski"}, {"Polski", "polski"},
        {"Polski.TXT ", "polski"}, {"en", "angielski"}, {"English", "angielski"}, {"Angielski", "angielski"},
        {"hiszpański", "hiszpanski"}, {"HISZPAŃSKI", "hiszpanski"}, {"hiszpanski", "hiszpanski"},
        {"Włoski", "wloski"}, {"ukraiński", "ukrainski"}, {"el", "grecki"}, {"Greek", "grecki"},
        {"cs", "czeski"}, {"Czech", "czeski"}, {"uk", "ukrainski"}, {"Ukrainian", "ukrainski"},
        {"de", "niemiecki"}, {"German", "niemiecki"}, {"es", "hiszpanski"}, {"fr", "francuski"},
        {"French", "francuski"}, {"it", "wloski"}, {"Italian", "wloski"}, {"pt", "portugalski"},
        {"Portuguese", "portugalski"}, {"ru", "rosyjski"}, {"Russian", "rosyjski"},
        // Polish names with their diacritics or without, and a language
        // whose file, English and Polish names are one word.
        {"węgierski", "wegierski"}, {"Wegierski", "wegierski"}, {"Łotewski", "lotewski"},
        {"duński", "dunski"}, {"Norwegian", "norweski"}, {"nb", "norweski"}, {"Turkish", "turecki"},
        {"Esperanto", "esperanto"}, {"eo", "esperanto"}, {"sr", "serbski"}, {"bułgarski", "bulgarski"},
        // Not a language's name: a file's, a near miss, a name run together
        // or cut, other codes.
        {"", "-"}, {"  ", "-"}, {".txt", "-"}, {"polski-utf8", "-"}, {"pl-utf8", "-"},
        {"polskii", "-"}, {"po lski", "-"}, {"p", "-"}, {"Polish language", "-"}, {"gr", "-"},
        {"ua", "-"}, {"cz", "-"}, {"pl.txt.txt", "-"}, {"Straße", "-"}};
    for (const auto &[nazwa, plik] : przypadki)
        EXPECT_EQ(jezykjako(nazwa), plik) << "[" << nazwa << "]";
}

// Unlike jezyknazwy, this lookup takes the name as it stands. It must be the language's file name
// alone or that name followed by a hyphen: "polski-utf8-32" belongs to polski, but "polskie" and
// "polski_utf8" go on with another character and belong to none.
TEST(NazwyJezykow, AFileBelongsToTheLanguageItsNameBeginsWith)
{
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"polski", "polski"}, {"polski-utf8", "polski"}, {"polski-utf8-32", "polski"},
        {"rosyjski-cp1251", "rosyjski"}, {"grecki-utf8-24", "grecki"}, {"turecki-utf8-29", "turecki"},
        {"esperanto-utf8", "esperanto"},
        // Files are named exactly: another case, a code or another word is
        // no language's file.
        {"Polski", "-"}, {"pl", "-"}, {"polskie", "-"}, {"polski_utf8", "-"}, {"-polski", "-"},
        {"rot47", "-"}, {"", "-"}};
    for (const auto &[nazwa, plik] : przypadki) {
        const nazwyjezyka *j = jezykpliku(nazwa);
        EXPECT_EQ(j == nullptr ? "-" : j->plik, plik) << nazwa;
    }
}

TEST(NazwyJezykow, TheFormNamesAreComparedIn)
{
    // The steps show in the results. "x .txt" gives "x", so blanks left before the cut ending go
    // too; "a.txt.txt" loses a single ending; ".txt" leaves an empty string, while "txt" without
    // the dot is kept. Polish letters lose their marks in both cases, but ß has no replacement and
    // stays.
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {" Żółw.TXT ", "zolw"}, {"a.txt.txt", "a.txt"}, {"x .txt", "x"}, {"ĄĆĘŁŃÓŚŹŻąćęłńóśźż", "acelnoszzacelnoszz"},
        {"Straße", "straße"}, {"\r\npl\r\n", "pl"}, {".txt", ""}, {"txt", "txt"}};
    for (const auto &[nazwa, prosta] : przypadki)
        EXPECT_EQ(uproscnazwe(nazwa), prosta) << nazwa;
    EXPECT_EQ(odlegloscnazw("", ""), 0u);
    EXPECT_EQ(odlegloscnazw("abc", ""), 3u);
    // Two neighbouring letters swapped count as one edit, not as two substitutions, so a common
    // typing slip stays close to the name meant.
    EXPECT_EQ(odlegloscnazw("ab", "ba"), 1u);
    EXPECT_EQ(odlegloscnazw("polski", "polsik"), 1u);
    // Three edits: k becomes s, e becomes i, and g is added.
    EXPECT_EQ(odlegloscnazw("kitten", "sitting"), 3u);
    // Pins down which distance this is. Swapping "ca" to "ac" and then putting b between them
    // would take two edits, but a swapped pair may not be edited again, so the answer is three.
    EXPECT_EQ(odlegloscnazw("ca", "abc"), 3u);
}

TEST(NazwyJezykow, TheNamesOfferedAreTheClosestOnly)
{
    // The list mixes file names with language names. "spacja " ends in a blank on purpose: names
    // are compared in their simplified form but must be given back exactly as they stand in the
    // list.
    const std::vector<std::string> lista = {"abc", "angielski", "polski", "polski-utf8", "polski-utf8-32",
                                            "spacja ", "en", "English", "pl", "Polish"};
    // Only the names at the smallest distance are offered: "polsk" is one edit from "polski" and
    // two from "Polish", so "Polish" is left out. "ENG" is one edit from "en", so "English", which
    // begins with it, is not offered. Empty or blank input offers nothing, although "pl" is just
    // two letters away from it.
    const std::vector<std::pair<std::string, std::vector<std::string>>> przypadki = {
        {"Polski-utf8 ", {"polski-utf8"}},
        {"POLSKI-UTF8.TXT", {"polski-utf8"}},
        {"polski-utf", {"polski-utf8"}},
        {"polski_utf8", {"polski-utf8"}},
        {"polsk", {"polski"}},
        {"anigelski", {"angielski"}},
        {"spacja", {"spacja "}},
        {"englsh", {"English"}},
        // Two edits away within 7 characters, three not.
        {"enlgsh", {"English"}},
        {"abcdef", {}},
        {"ENG", {"en"}},
        // The beginning of a name, when no spelling is near.
        {"angiel", {"angielski"}},
        {"polski-ut", {"polski-utf8"}},
        {"xyz", {}},
        {"", {}},
        {"  ", {}},
        {"zupelnie inny", {}}};
    for (const auto &[wpisana, podobne] : przypadki)
        EXPECT_EQ(najblizszenazwy(wpisana, lista, 5), podobne) << "[" << wpisana << "]";
    // All four names are one edit from "ab". The limit of two then keeps the first ones in the
    // order of the list.
    EXPECT_EQ(najblizszenazwy("ab", {"aa", "ac", "ad", "ae"}, 2), (std::vector<std::string>{"aa", "ac"}));
}

TEST(NazwyJezykow, ATableIsReadLineByLine)
{
    // Two lines of this text are good. The others are passed over without stopping the reading: a
    // comment, an empty line, too few fields, an empty first field, a number of zero and a number
    // that is not whole. The first good line ends in CR LF and the last one has no line end at
    // all.
    const std::vector<nazwyjezyka> t =
        czytajtabelenazw("# uwaga\n\nxx\tx1\tEx\tiks\t12\r\nzle\tdwa pola\n\tbez\tpliku\tnic\t1\n"
                         "zero\tz\tZ\tz\t0\nulamek\tu\tU\tu\t1.5\nyy\ty1\tWhy\tigrek\t7");
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].plik + "|" + t[0].kod + "|" + t[0].angielska + "|" + t[0].polska, "xx|x1|Ex|iks");
    // The carriage return after 12 must not spoil the number or cause the line to be dropped.
    EXPECT_EQ(t[0].piszacych, 12);
    EXPECT_EQ(t[1].plik + "|" + t[1].kod + "|" + t[1].angielska + "|" + t[1].polska, "yy|y1|Why|igrek");
    EXPECT_EQ(t[1].piszacych, 7);
}

// The file named for the encoding wins. Without one, the plain file is taken if the language has
// it, and otherwise the UTF-8 file: iso88591 gives "polski", but koi8r gives "rosyjski-utf8", as
// the Russian list has no plain "rosyjski".
TEST(NazwyJezykow, ALanguagesFileForEachEncoding)
{
    // Makes up the entries a folder search would give, so that the choice is tested on names
    // alone. No file has to exist under these paths.
    auto pliki = [](std::initializer_list<const char *> nazwy) {
        std::vector<znalezionyjezyk> wynik;
        for (const char *n : nazwy)
            wynik.push_back({n, std::string("dane/") + n + ".txt", "dane/"});
        return wynik;
    };
    const nazwyjezyka &polski = *jezyknazwy("pl"), &rosyjski = *jezyknazwy("ru");
    const auto polskie = pliki({"polski", "polski-cp1250", "polski-iso88592", "polski-utf8", "polski-utf8-32"});
    const auto rosyjskie = pliki({"rosyjski-cp1251", "rosyjski-utf8", "rosyjski-utf8-32"});
    // The tuples hold pointers to the lists and table entries above, which therefore have to
    // outlive this table.
    const std::vector<std::tuple<const std::vector<znalezionyjezyk> *, const nazwyjezyka *, std::string, std::string>>
        przypadki = {
            {&polskie, &polski, "utf8", "polski-utf8"},
            {&polskie, &polski, "iso88592", "polski-iso88592"},
            {&polskie, &polski, "cp1250", "polski-cp1250"},
            {&polskie, &polski, "ansix3.41968", "polski"},
            {&polskie, &polski, "iso88591", "polski"},
            {&rosyjskie, &rosyjski, "ansix3.41968", "rosyjski-utf8"},
            {&rosyjskie, &rosyjski, "cp1251", "rosyjski-cp1251"},
            {&rosyjskie, &rosyjski, "koi8r", "rosyjski-utf8"},
        };
    for (const auto &[lista, nazwy, kodowanie, plik] : przypadki)
        EXPECT_EQ(plikdlakodowania(*lista, *nazwy, kodowanie).nazwa, plik) << kodowanie;
    // With neither "polski-utf8" nor a plain file, a UTF-8 file with a further suffix is still
    // found. In the fuller list above, "polski-utf8" comes before it.
    const auto same32 = pliki({"polski-utf8-32"});
    EXPECT_EQ(plikdlakodowania(same32, polski, "utf8").nazwa, "polski-utf8-32");
}

#ifndef _WIN32
TEST(NazwyJezykow, TheEncodingIsTheEnvironmentsLocales)
{
    const char *dawny = std::getenv("LC_ALL");
    // Copied at once, because the setenv calls below may invalidate the text getenv pointed to.
    // Later the old pointer is only compared with null.
    const std::string zachowany = dawny != nullptr ? dawny : "";
    // The expected names are the locale's codeset in small letters without hyphens and
    // underscores; the dot stays. The C locale's "ANSI_X3.4-1968" thus becomes "ansix3.41968", the
    // form plikdlakodowania is given above.
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"C.UTF-8", "utf8"}, {"C", "ansix3.41968"}, {"pl_PL.ISO-8859-2", "iso88592"}};
    for (const auto &[lokal, kodowanie] : przypadki) {
        setenv("LC_ALL", lokal.c_str(), 1);
        if (std::setlocale(LC_CTYPE, lokal.c_str()) == nullptr)
            continue;  // not installed
        // Puts the process back in the "C" locale after the trial, so that the encoding found
        // below has to come from the environment and not from the locale this test has just set.
        std::setlocale(LC_CTYPE, "C");
        EXPECT_EQ(kodowanielokalu(), kodowanie) << lokal;
        // The program's own locale is left as it was.
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
    }
    // An LC_ALL that was unset is removed again rather than set to an empty string, so later tests
    // see the same environment.
    if (dawny != nullptr)
        setenv("LC_ALL", zachowany.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

namespace {

// A folder of its own with a few languages, searched alone.
class WyborJezyka : public ::testing::Test {
protected:
    // Builds the folder that the tests of this fixture expect: two Polish files, an English one,
    // one that belongs to no language, and an entry that can't be loaded. The locale is fixed as
    // well, since the choice of a language's file depends on it.
    void SetUp() override
    {
        // mkdtemp writes the real name over the six X's in place, so the template must be a
        // writable string, and wzor holds the folder's path afterwards.
        std::string wzor = (std::filesystem::temp_directory_path() / "cezar-nazwy-XXXXXX").string();
        ASSERT_NE(mkdtemp(&wzor[0]), nullptr);
        katalog = wzor + "/";
        // The files all have the same three letters with weights adding up to 10000. The tests on
        // this folder tell files apart by name, not by alphabet.
        for (const char *nazwa : {"polski", "polski-utf8", "angielski", "abc"})
            std::ofstream(katalog + nazwa + ".txt") << "a A 5000\nb B 3000\nc C 2000\n";
        // A folder with a language file's name: a search by name finds it, but it can't be read as
        // an alphabet. The tests below rely on this difference.
        std::filesystem::create_directory(katalog + "polski-iso88592.txt");
        miejsca = miejscawkatalogu(katalog);
        const char *dawny = std::getenv("LC_ALL");
        zachowany = dawny != nullptr ? std::optional<std::string>(dawny) : std::nullopt;
        // Makes "polski-utf8" the Polish file for the locale, whatever the machine's own settings
        // are.
        setenv("LC_ALL", "C.UTF-8", 1);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(katalog);
        if (zachowany)
            setenv("LC_ALL", zachowany->c_str(), 1);
        else
            unsetenv("LC_ALL");
    }

    std::string katalog;
    miejscajezykow miejsca;
    // Empty when LC_ALL was not set, which is kept apart from LC_ALL set to an empty string.
    std::optional<std::string> zachowany;
};

// Writes a choice as one string, the kind and then the file names in their order, so that a single
// comparison checks all three. Kinds other than PLIK and JEZYK come out as "brak".
std::string opis(const wyborjezyka &w)
{
    std::string wynik = w.rodzaj == rodzajwyboru::PLIK ? "plik" : w.rodzaj == rodzajwyboru::JEZYK ? "jezyk" : "brak";
    for (const znalezionyjezyk &z : w.pliki)
        wynik += " " + z.nazwa;
    return wynik;
}

} // namespace

TEST_F(WyborJezyka, AFilesNameComesFirstThenALanguagesWithItsFiles)
{
    // File names are matched with their case, language names without. "polski" is therefore the
    // file, "Polski" the language with its files, and "Polski-utf8" neither. "ru" is a known
    // language without files here, which differs from an unknown name. The folder
    // polski-iso88592.txt is still listed, as nothing has been loaded yet.
    const std::vector<std::pair<std::string, std::string>> przypadki = {
        {"polski", "plik polski"}, {" polski-utf8 ", "plik polski-utf8"}, {"polski.txt", "plik polski"},
        {"abc.txt", "plik abc"}, {"pl", "jezyk polski polski-iso88592 polski-utf8"},
        {"Polski", "jezyk polski polski-iso88592 polski-utf8"}, {"English", "jezyk angielski"},
        {"ru", "jezyk"}, {"Polski-utf8", "brak"}, {"ABC", "brak"}, {"", "brak"}};
    for (const auto &[nazwa, wybor] : przypadki)
        EXPECT_EQ(opis(wybierzjezyk(miejsca, nazwa, czytanienazwy::POLECENIE)), wybor) << "[" << nazwa << "]";
}

// The menu takes less than the command line does: "PL" and "polski.txt" are unknown there and only
// lead to suggestions. Misspelt language names are matched on the command line alone, so "Englsh"
// offers "English" there and nothing in the menu.
TEST_F(WyborJezyka, TheNamesOfferedAreFilesThatCanBeUsedAndWithLanguagesTheirNames)
{
    constexpr czytanienazwy MENU = czytanienazwy::MENU, POLECENIE = czytanienazwy::POLECENIE;
    const std::vector<std::tuple<std::string, czytanienazwy, std::vector<std::string>>> przypadki = {
        {"Polski-utf8 ", MENU, {"polski-utf8"}},
        // A language's name in the menu: its file for the locale first.
        {"polski.txt", MENU, {"polski-utf8", "polski"}},
        {"PL", MENU, {"polski-utf8"}},
        // The folder polski-iso88592.txt is refused: not offered.
        {"polski-iso8859", MENU, {}},
        {"Englsh", MENU, {}},
        {"Englsh", POLECENIE, {"English"}},
        {"ABC", POLECENIE, {"abc"}},
        // Only the names of languages that have a file here.
        {"Rusian", POLECENIE, {}}};
    for (const auto &[nazwa, jak, podobne] : przypadki) {
        const wyborjezyka w = wybierzjezyk(miejsca, nazwa, jak);
        EXPECT_EQ(w.rodzaj, rodzajwyboru::NIEZNANY) << "[" << nazwa << "]";
        EXPECT_EQ(w.podobne, podobne) << "[" << nazwa << "]";
        // The list of usable files is the same whatever was typed, and it leaves out the folder
        // that can't be loaded.
        EXPECT_EQ(w.dostepne, (std::vector<std::string>{"abc", "angielski", "polski", "polski-utf8"}))
            << "[" << nazwa << "]";
        EXPECT_EQ(w.blad, "") << "[" << nazwa << "]";
    }
    // Unasked, nothing is looked for.
    const wyborjezyka bez = wybierzjezyk(miejsca, "Englsh", MENU, false);
    EXPECT_TRUE(bez.podobne.empty() && bez.dostepne.empty());
}

// The answer is true only when the locale's file for the language is another one than the file in
// use. "polski-utf8" already is that file, "angielski" is the only English one, and "abc" has no
// language.
TEST_F(WyborJezyka, AFullerAlphabetIsTheLanguagesFileForTheLocale)
{
    znalezionyjezyk pelny;
    alfabet a;
    EXPECT_TRUE(pelniejszyalfabet(miejsca, "polski", pelny, a));
    EXPECT_EQ(pelny.nazwa, "polski-utf8");
    EXPECT_FALSE(pelniejszyalfabet(miejsca, "polski-utf8", pelny, a));
    EXPECT_FALSE(pelniejszyalfabet(miejsca, "angielski", pelny, a));
    EXPECT_FALSE(pelniejszyalfabet(miejsca, "abc", pelny, a));
    // Under the C locale the plain file is the one chosen, so the answers turn round:
    // "polski-utf8" now leads to "polski". The comparison goes by the locale's file and not by the
    // number of letters, which is equal here. TearDown puts LC_ALL back.
    setenv("LC_ALL", "C", 1);
    EXPECT_TRUE(pelniejszyalfabet(miejsca, "polski-utf8", pelny, a));
    EXPECT_EQ(pelny.nazwa, "polski");
}
#endif

TEST(PominieteLitery, TheLettersAFullerAlphabetShiftsAndTheOneUsedDoesNot)
{
    alfabet ascii{}, polski{}, polski32{}, iso{};
    stanjezyka stan;
    ASSERT_EQ(zbudujalfabet("abcdefghijklmnopqrstuvwxyz", ascii, stan), bladalfabetu::ZADEN);
    ASSERT_EQ(zbudujalfabet("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż", polski, stan), bladalfabetu::ZADEN);
    // Like the alphabet above but without q, v and x, so 32 letters instead of 35.
    ASSERT_EQ(zbudujalfabet("aąbcćdeęfghijklłmnńoóprsśtuwyzźż", polski32, stan), bladalfabetu::ZADEN);
    // The colon parts the small letters from the capitals, paired by position: byte B1 goes with
    // A1 and BF with AF. These bytes are no valid UTF-8, so the alphabet is a single-byte one.
    ASSERT_EQ(zbudujalfabet("ab\xb1\xbf:AB\xa1\xaf", iso, stan), bladalfabetu::ZADEN);  // ISO 8859-2 ą ż
    // Runs the two calls in the order they need, the pair of alphabets first and then the text,
    // and joins the forms found. They come out once each, in the order the text first shows them.
    auto formy = [](const alfabet &uzyty, const alfabet &pelny, const std::string &tekst) {
        pominiete p = zacznijpominiete(uzyty, pelny);
        dodajpominiete(p, tekst.data(), tekst.size());
        std::string wynik;
        // A form is a code point when the fuller alphabet is UTF-8 and a single byte otherwise, so
        // it has to be written back in two different ways.
        for (std::uint32_t f : p.formy)
            wynik += (wynik.empty() ? "" : " ") + (pelny.utf8 ? zakodujznak(f) : std::string(1, static_cast<char>(f)));
        return wynik;
    };
    EXPECT_EQ(formy(ascii, polski, "Zażółć gęślą jaźń"), "ż ó ł ć ę ś ą ź ń");
    // Capital and small letters are separate forms, so each of them is listed. W and w are in both
    // alphabets and are not.
    EXPECT_EQ(formy(ascii, polski, "ŻÓŁW żółw"), "Ż Ó Ł ż ó ł");
    EXPECT_EQ(formy(ascii, polski, "abc, xyz 123"), "");
    EXPECT_EQ(formy(polski32, polski, "Xawery quiz vox żółw"), "X q v x");
    EXPECT_EQ(formy(polski, polski, "Zażółć"), "");
    // Letters beyond ASCII of a single-byte alphabet, in a text of its code page.
    EXPECT_EQ(formy(ascii, iso, "a\xb1 \xbf"), "\xb1 \xbf");
    // A character of two bytes is no letter of a single-byte alphabet, even
    // one that has its first byte.
    alfabet zc5{};
    ASSERT_EQ(zbudujalfabet("ab\xc5:AB\xc6", zc5, stan), bladalfabetu::ZADEN);
    EXPECT_EQ(formy(zc5, polski, "b\xc5\xbc"), "ż");
    // A UTF-8 alphabet's text holds no single-byte letter to look for.
    EXPECT_EQ(formy(polski, iso, "a\xb1 \xbf"), "");
    // Enough for a hint, then no more.
    EXPECT_EQ(formy(ascii, polski, "ąćęłńóśźżĄĆĘŁŃÓŚŹŻ"), "ą ć ę ł ń ó ś ź ż Ą");
}

TEST(DopasowanieAlfabetu, TheFirstCandidateThatShiftsTheMostOfTheTextsLetters)
{
    alfabet ascii{}, polski{}, polski32{}, niemiecki{}, rosyjski{}, iso{};
    stanjezyka stan;
    ASSERT_EQ(zbudujalfabet("abcdefghijklmnopqrstuvwxyz", ascii, stan), bladalfabetu::ZADEN);
    ASSERT_EQ(zbudujalfabet("aąbcćdeęfghijklłmnńoópqrsśtuvwxyzźż", polski, stan), bladalfabetu::ZADEN);
    ASSERT_EQ(zbudujalfabet("aąbcćdeęfghijklłmnńoóprsśtuwyzźż", polski32, stan), bladalfabetu::ZADEN);
    ASSERT_EQ(zbudujalfabet("aäbcdefghijklmnoöpqrsßtuüvwxyz", niemiecki, stan), bladalfabetu::ZADEN);
    ASSERT_EQ(zbudujalfabet("абвгдеёжзийклмнопрстуфхцчшщъыьэюя", rosyjski, stan), bladalfabetu::ZADEN);
    ASSERT_EQ(zbudujalfabet("ab\xb1\xbf:AB\xa1\xaf", iso, stan), bladalfabetu::ZADEN);  // ISO 8859-2 ą ż
    // The order matters twice: the result is an index into this list, and of two equally good
    // candidates the earlier one wins.
    const std::vector<const alfabet *> kandydaci = {&ascii, &niemiecki, &polski32, &polski, &rosyjski};
    // wybrany is the index of the chosen candidate. The next two numbers count the letters that
    // this candidate and the current alphabet leave unshifted. liter counts the characters that at
    // least one candidate has. Repeated letters count each time.
    struct przypadek {
        std::string tekst;
        const alfabet *biezacy;
        std::size_t wybrany, pominietych, pominietychbiezacego, liter;
    };
    // The second case in numbers: the words have 6, 5, 4 and 4 letters, 19 in all. Plain ASCII
    // leaves 4, 3, 2 and 3 of them, so 12. Both Polish alphabets leave none, and index 2 comes
    // before 3. In the fourth case the Polish alphabet misses ö, ü, ß and the four Russian
    // letters, 7 in all, while the German one misses just those four.
    const std::vector<przypadek> przypadki = {
        // Every candidate shifts it: the first, however many others do.
        {"Ala ma kota, 123!", &ascii, 0, 0, 0, 9},
        // Ż, ż, ó, ł, ć, ę, ś, ą, ź, ń: only the Polish ones, the first of them.
        {"Zażółć gęślą jaźń, ŻÓŁW", &ascii, 2, 0, 12, 19},
        {"Zażółć gęślą jaźń", &polski, 2, 0, 0, 15},
        // ö and ü are German's; a word of Russian no Latin alphabet shifts.
        {"Schöne Grüße, друг", &polski, 1, 4, 7, 15},
        {"съешь же ещё", &ascii, 4, 0, 10, 10},
        // Characters no candidate has are no letters: digits, CJK, a stray byte.
        {"7 \xff 東京", &ascii, 0, 0, 0, 0},
        {"", &ascii, 0, 0, 0, 0},
        // A single-byte alphabet's forms beyond ASCII are not those of a UTF-8 text.
        {"ą\xb1", &iso, 2, 0, 1, 1},
    };
    for (const przypadek &p : przypadki) {
        const dopasowanie d = dopasujalfabet(kandydaci, *p.biezacy, p.tekst);
        EXPECT_EQ(std::make_tuple(d.wybrany, d.pominietych, d.pominietychbiezacego, d.liter),
                  std::make_tuple(p.wybrany, p.pominietych, p.pominietychbiezacego, p.liter))
            << "[" << p.tekst << "]";
    }
    // ¿ is U+00BF, which is not iso's byte BF (ż).
    EXPECT_EQ(dopasujalfabet({&iso}, iso, "\xc2\xbf").liter, std::size_t{0});
    // Without candidates nothing counts as a letter, although the current alphabet has all of
    // "Ala". The index 0 then points at no candidate, so a caller can't use it without looking at
    // the list or at liter first.
    const dopasowanie nic = dopasujalfabet({}, ascii, "Ala");
    EXPECT_EQ(std::make_tuple(nic.wybrany, nic.pominietych, nic.pominietychbiezacego, nic.liter),
              std::make_tuple(std::size_t{0}, std::size_t{0}, std::size_t{0}, std::size_t{0}));
}

// Languages are ranked first and files within each language second. For Polish, "polski-utf8"
// moves to the front and the rest keep their order from the input. Names that belong to no
// language of the table, such as "rot47", "x-utf8" and "alfabet -a", are dropped.
TEST(DopasowanieAlfabetu, CandidatesByHowManyWriteTheLanguageAndItsUtf8FileFirst)
{
    const std::vector<std::string> nazwy = {"alfabet -a", "angielski", "grecki-utf8", "polski", "polski-cp1250",
                                            "polski-utf8", "polski-utf8-32", "rosyjski-utf8", "rot47", "x-utf8"};
    EXPECT_EQ(kolejnoscdopasowania(nazwy),
              (std::vector<std::string>{"angielski", "rosyjski-utf8", "polski-utf8", "polski", "polski-cp1250",
                                        "polski-utf8-32", "grecki-utf8"}));
}
