// The language search over folders made for each case: a folder that cannot
// be read says why instead of passing for one without languages, and the
// names in the hint after an unknown language are escaped.
#include "console/languages/katalogi.h"
#include "console/languages/podpowiedzi.h"
#include "console/languages/wyborjezyka.h"

#include <gtest/gtest.h>

#ifndef _WIN32

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// A fresh folder of its own for one case, removed after it.
class Katalogi : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string wzor = (std::filesystem::temp_directory_path() / "cezar-katalogi-XXXXXX").string();
        ASSERT_NE(mkdtemp(&wzor[0]), nullptr);
        katalog = wzor + "/";
    }
    void TearDown() override { std::filesystem::remove_all(katalog); }

    void dodajjezyk(const std::string &nazwa)
    {
        std::ofstream(katalog + nazwa + ".txt") << "a A 5000\nb B 3000\nc C 2000\n";
    }

    std::string katalog;
};

// The menu's hint after a name close to no language's.
std::string dostepnejezyki(const miejscajezykow &m)
{
    return podpowiedzmenu(wybierzjezyk(m, "zzzzzzzzzzzzzzzz", czytanienazwy::MENU));
}

std::string nieczytelny(const std::string &katalog, int blad)
{
    return katalog + ": nie mozna przeczytac katalogu jezykow: " + std::strerror(blad);
}

} // namespace

TEST_F(Katalogi, NoDescriptorLeftForTheFolderIsSaidNotTakenForNoLanguage)
{
    dodajjezyk("abc");
    const miejscajezykow m = miejscawkatalogu(katalog);
    // The lowest free descriptor as the limit: every open fails with EMFILE,
    // as for the data folder of a process that has used up its descriptors.
    const int wolny = open("/dev/null", O_RDONLY);
    ASSERT_GE(wolny, 0);
    close(wolny);
    rlimit dawny{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &dawny), 0);
    rlimit ciasny = dawny;
    ciasny.rlim_cur = static_cast<rlim_t>(wolny);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &ciasny), 0);
    std::vector<znalezionyjezyk> spis;
    std::string blad;
    const bool przeczytany = spisjezykow(m, spis, blad);
    const std::string podpowiedz = dostepnejezyki(m);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &dawny), 0);

    EXPECT_FALSE(przeczytany);
    EXPECT_TRUE(spis.empty());
    EXPECT_EQ(blad, nieczytelny(katalog, EMFILE));
    EXPECT_EQ(podpowiedz, nieczytelny(katalog, EMFILE));

    // With descriptors to spare the same folder lists its language.
    ASSERT_TRUE(spisjezykow(m, spis, blad));
    ASSERT_EQ(spis.size(), 1u);
    EXPECT_EQ(spis[0].nazwa, "abc");
    EXPECT_EQ(dostepnejezyki(m), "dostepne jezyki: abc");
}

TEST_F(Katalogi, OnlyAMissingFolderIsQuietlyLeftOut)
{
    ASSERT_EQ(symlink("petla", (katalog + "petla").c_str()), 0);
    std::ofstream(katalog + "plik") << "a A 1\n";
    const struct {
        std::string nazwa;
        bool przeczytany;
        std::string podpowiedz;
    } przypadki[] = {
        // A status that cannot be read: the folder stays, and reading it says why.
        {"petla", false, nieczytelny(katalog + "petla/", ELOOP)},
        {"brak", true, "nie znaleziono zadnego jezyka; szukano w: " + katalog + "brak/"},
        {"plik", true, "nie znaleziono zadnego jezyka; szukano w: " + katalog + "plik/"},
    };
    for (const auto &c : przypadki) {
        const miejscajezykow m = miejscawkatalogu(katalog + c.nazwa);
        std::vector<znalezionyjezyk> spis;
        std::string blad;
        EXPECT_EQ(spisjezykow(m, spis, blad), c.przeczytany) << c.nazwa;
        EXPECT_TRUE(spis.empty()) << c.nazwa;
        EXPECT_EQ(dostepnejezyki(m), c.podpowiedz) << c.nazwa;
    }
}

TEST_F(Katalogi, NamesInTheHintAreEscaped)
{
    dodajjezyk("abc");
    dodajjezyk("x\x1b" "c\r");
    EXPECT_EQ(dostepnejezyki(miejscawkatalogu(katalog)), "dostepne jezyki: abc, x\\x1Bc\\r");
}

#endif
