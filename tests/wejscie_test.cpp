// The menu's line reader on a file: the pieces it hands over while a line is
// read make up exactly the line it returns, however the line lies across
// the reader's blocks and whatever CR stands at the end.
#include "console/io/wejscie.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>

namespace {

// The lines that wczytajwiersz returns for the input, each with the bytes
// its pieces gave, in order.
struct odczyt {
    std::vector<std::string> wiersze, kawalki;
};

odczyt wczytajwszystkie(const std::string &wejscie)
{
    std::FILE *plik = std::tmpfile();
    std::fwrite(wejscie.data(), 1, wejscie.size(), plik);
    std::fflush(plik);
    std::rewind(plik);
    stanwejscia we;
    stanwyjscia wy;
    ustawwejscie(we, fileno(plik));
    odczyt o;
    std::string wiersz, kawalki;
    while (wczytajwiersz(we, wy, wiersz, [&](const char *p, std::size_t n) { kawalki.append(p, n); })) {
        o.wiersze.push_back(wiersz);
        o.kawalki.push_back(kawalki);
        kawalki.clear();
    }
    std::fclose(plik);
    return o;
}

TEST(Wejscie, KawalkiSkladajaSieNaWiersz)
{
    // The reader's block is 64 KiB; a line begins two bytes into it.
    const std::size_t BLOK = 1 << 16;
    const std::string dlugi(3 * BLOK + 5, 'x'), zcr = std::string(BLOK - 3, 'y') + "\r";
    const struct {
        const char *opis;
        std::string wejscie;
        std::vector<std::string> wiersze;
    } przypadki[] = {
        {"short lines, CRLF and LF", "1\nab\r\ncd\n", {"1", "ab", "cd"}},
        {"a line over several blocks", "1\n" + dlugi + "\r\nz\n", {"1", dlugi, "z"}},
        // The CR ends the first block, its LF begins the next.
        {"a CR at a block's end before its LF", "1\n" + zcr + "\nz", {"1", zcr.substr(0, zcr.size() - 1), "z"}},
        {"a CR at a block's end inside the line", "1\n" + zcr + "q\n", {"1", zcr + "q"}},
        {"a last line without LF keeps its CR", "1\n" + dlugi + "\r", {"1", dlugi + "\r"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const odczyt o = wczytajwszystkie(p.wejscie);
        EXPECT_EQ(o.wiersze, p.wiersze);
        EXPECT_EQ(o.kawalki, p.wiersze);
    }
}

} // namespace
#endif
