// Unicode's simple case mapping as alphabets given on the command line and
// the models use it: one character to one, and none where Unicode gives none;
// and the base letter a letter with diacritics folds to.
#include "language/skladanie.h"
#include "language/wielkosc.h"

#include <gtest/gtest.h>

TEST(Wielkosc, SimpleCaseMappingOfOneCharacter)
{
    const struct {
        std::uint32_t kod, wielka, mala;
    } przypadki[] = {
        {U'a', U'A', U'a'},
        {U'A', U'A', U'a'},
        {U'ą', U'Ą', U'ą'},
        {U'Ż', U'Ż', U'ż'},
        {U'ё', U'Ё', U'ё'},
        {U'ς', U'Σ', U'ς'},  // final sigma's capital is sigma's
        {U'Σ', U'Σ', U'σ'},
        {U'ß', U'ß', U'ß'},  // its full uppercase is SS: no single character
        {U'ẞ', U'ẞ', U'ß'},
        {U'ǅ', U'Ǆ', U'ǆ'},  // a titlecase letter
        {U'ı', U'I', U'ı'},
        {U'5', U'5', U'5'},
        {U'!', U'!', U'!'},
        {0x10FFFF, 0x10FFFF, 0x10FFFF},
    };
    for (const auto &c : przypadki) {
        EXPECT_EQ(wielkaforma(c.kod), c.wielka) << std::hex << c.kod;
        EXPECT_EQ(malaforma(c.kod), c.mala) << std::hex << c.kod;
    }
}

TEST(Wielkosc, TablesAreSortedForTheBinarySearch)
{
    for (const auto &[tablica, ile] : {std::pair{TABLICAWIELKICH, ILEWIELKICH}, std::pair{TABLICAMALYCH, ILEMALYCH}}) {
        ASSERT_GT(ile, 1000u);
        for (std::size_t i = 1; i < ile; ++i)
            ASSERT_LT(tablica[i - 1].kod, tablica[i].kod) << i;
    }
}

// ASCII is answered without the tables: as they would answer it, for each
// code below 0x80, and for the base letters too (none).
TEST(Wielkosc, AsciiAsTheTablesHaveIt)
{
    auto obraz = [](const paraznakow *tablica, std::size_t ile, std::uint32_t kod, std::uint32_t brak) {
        for (std::size_t i = 0; i < ile; ++i)
            if (tablica[i].kod == kod)
                return tablica[i].obraz;
        return brak;
    };
    for (std::uint32_t kod = 0; kod < 0x80; ++kod) {
        EXPECT_EQ(wielkaforma(kod), obraz(TABLICAWIELKICH, ILEWIELKICH, kod, kod)) << kod;
        EXPECT_EQ(malaforma(kod), obraz(TABLICAMALYCH, ILEMALYCH, kod, kod)) << kod;
        EXPECT_EQ(literabazowa(kod), obraz(TABLICABAZOWYCH, ILEBAZOWYCH, kod, 0)) << kod;
    }
}

// As tools/jezyki.py folds the ASCII models' items: to one ASCII letter of
// the same case, by decomposition or by its own table (ł, ø, đ, ı); none for
// a letter that folds to two, another script's, or ASCII itself.
TEST(Skladanie, EachLetterWithDiacriticsToItsBaseLetter)
{
    const struct {
        std::uint32_t kod, baza;
    } przypadki[] = {
        {U'ą', U'a'}, {U'Ą', U'A'}, {U'ł', U'l'}, {U'Ł', U'L'}, {U'é', U'e'}, {U'ñ', U'n'}, {U'Ř', U'R'},
        {U'ǅ', 0},    {U'ø', U'o'}, {U'ı', U'i'}, {U'ß', 0},    {U'æ', 0},    {U'ж', 0},    {U'a', 0},
        {U'5', 0},    {0x1E9E, 0},
    };
    for (const auto &c : przypadki)
        EXPECT_EQ(literabazowa(c.kod), c.baza) << std::hex << c.kod;
    ASSERT_GT(ILEBAZOWYCH, 300u);
    for (std::size_t i = 1; i < ILEBAZOWYCH; ++i)
        ASSERT_LT(TABLICABAZOWYCH[i - 1].kod, TABLICABAZOWYCH[i].kod) << i;
}
