// The histogram of an input read in blocks: however the blocks cut its
// characters, it counts what a plain decoding of the whole input counts.
#include "alfabet_testowy.h"
#include "cryptanalysis/formy.h"
#include "cryptanalysis/histogram.h"
#include "language/jezyk.h"
#include "skany.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using znakiwgkodu = std::map<std::uint32_t, std::int64_t>;

// What the histogram must hold for a whole text, by the definition of a
// character (skany.h): bytes and characters beyond ASCII.
struct oczekiwane {
    std::array<std::int64_t, 256> bajty{};
    znakiwgkodu znaki;
};

oczekiwane policzcalosc(const std::string &tekst)
{
    oczekiwane o;
    for (unsigned char b : tekst)
        ++o.bajty[b];
    ustawalfabet("", "", {}, true);
    for (const jednostkaskanu &u : jednostkiskanem(tekst)) {
        if (u.znak && u.kod >= 0x80)
            ++o.znaki[u.kod];
    }
    return o;
}

// The text given block by block, cut where `ciecia` says (ascending offsets).
histogramtekstu policzwblokach(const std::string &tekst, const std::vector<std::size_t> &ciecia)
{
    histogramtekstu h;
    std::size_t od = 0;
    for (std::size_t doo : ciecia) {
        dodajdohistogramu(h, tekst.data() + od, doo - od);
        od = doo;
    }
    dodajdohistogramu(h, tekst.data() + od, tekst.size() - od);
    zakonczhistogram(h);
    return h;
}

void porownaj(const std::string &tekst, const std::vector<std::size_t> &ciecia)
{
    const oczekiwane o = policzcalosc(tekst);
    const histogramtekstu h = policzwblokach(tekst, ciecia);
    std::string gdzie;
    for (std::size_t c : ciecia)
        gdzie += " " + std::to_string(c);
    SCOPED_TRACE("cut at" + gdzie);
    EXPECT_EQ(h.bajty, o.bajty);
    EXPECT_EQ(znakiwgkodu(h.znaki.begin(), h.znaki.end()), o.znaki);
}

const struct {
    const char *opis;
    std::string tekst;
} TEKSTY[] = {
    {"Polish, two-byte characters", "Zażółć gęślą jaźń"},
    {"three and four bytes", "a€b\xf0\x9f\x98\x80" "c\xf0\x9f\x98\x80"},
    {"a character cut by the end of the input", "ą\xc4"},
    {"four bytes cut by the end after three", "x\xf0\x9f\x98"},
    {"a lead byte followed by ASCII", "\xc4" "a\xe2\x82" "b"},
    {"stray continuation and invalid bytes", "\x85\xff" "ą\xfe"},
    {"a surrogate and an overlong form", "\xed\xa0\x80 \xc0\xaf \xe0\x80\x80"},
};

// Every cut into two blocks and into three: a character of four bytes is
// cut twice, so that its first bytes wait across a block that completes
// none of it.
TEST(Histogram, BlokiCietePrzezZnakDajaToSamoCoCalosc)
{
    for (const auto &t : TEKSTY) {
        SCOPED_TRACE(t.opis);
        const std::size_t n = t.tekst.size();
        porownaj(t.tekst, {});
        for (std::size_t a = 0; a <= n; ++a)
            for (std::size_t b = a; b <= n; ++b)
                porownaj(t.tekst, {a, b});
        std::vector<std::size_t> pobajcie;
        for (std::size_t i = 1; i < n; ++i)
            pobajcie.push_back(i);
        porownaj(t.tekst, pobajcie);
    }
}

// Random texts of whole, cut and invalid sequences, in random blocks.
TEST(Histogram, LosoweBlokiDajaToSamoCoCalosc)
{
    const std::vector<std::string> kawalki = {"a", " ", "ą", "Ź", "€", "\xf0\x9f\x98\x80", "\xc4",
                                              "\x85", "\xff", "\xf0\x9f", "\xe2\x82", "\xed\xa0\x80"};
    std::mt19937 los(13);
    for (int proba = 0; proba < 2000; ++proba) {
        std::string tekst;
        for (std::size_t i = 0, n = los() % 24; i < n; ++i)
            tekst += kawalki[los() % kawalki.size()];
        std::vector<std::size_t> ciecia;
        for (std::size_t c = 0; c < tekst.size();) {
            c += 1 + los() % 5;
            if (c < tekst.size())
                ciecia.push_back(c);
        }
        SCOPED_TRACE(testing::PrintToString(tekst));
        porownaj(tekst, ciecia);
    }
}

// Long texts, mostly ASCII and two-byte characters as prose is, among the
// rest, in blocks of up to 6000 bytes: the counts sixteen bytes a step and
// the four byte tables of a long block; and the count of a whole text by an
// alphabet's forms, which shares the step, against the units one by one.
std::string dlugitekst(std::mt19937 &los, std::size_t bajty)
{
    const std::vector<std::string> kawalki = {"a", "n", " ", "ą", "Ź", "é", "\xdf\xbf", "€",
                                              "\xf0\x9f\x98\x80", "\xc4", "\x85", "\xe2\x82",
                                              "ab", "xyz", "to jest"};
    std::string tekst;
    while (tekst.size() < bajty)
        tekst += kawalki[los() % 4 == 0 ? los() % kawalki.size() : los() % 5];
    return tekst;
}

TEST(Histogram, DlugieTekstyWDuzychBlokach)
{
    std::mt19937 los(17);
    for (int proba = 0; proba < 60; ++proba) {
        const std::string tekst = dlugitekst(los, los() % 20000);
        std::vector<std::size_t> ciecia;
        for (std::size_t c = 0; c < tekst.size();) {
            c += 1 + los() % 6000;
            if (c < tekst.size())
                ciecia.push_back(c);
        }
        porownaj(tekst, ciecia);
    }
}

TEST(Histogram, PoliczformyJakJednostkiPoKolei)
{
    ustawalfabet("aąbcćdeęfghijklłmnńoóprsśtuwyzźż", "AĄBCĆDEĘFGHIJKLŁMNŃOÓPRSŚTUWYZŹŻ", {}, true);
    const zbiorliter zbior = zbierzlitery(jezyk);
    std::mt19937 los(19);
    for (int proba = 0; proba < 200; ++proba) {
        const std::string tekst = dlugitekst(los, los() % 400);
        std::vector<std::int64_t> oczekiwane(zbior.formy.size(), 0);
        for (const jednostkaskanu &u : jednostkiskanem(tekst)) {
            const int forma = u.znak ? numerformy(zbior, u.kod) : -1;
            if (forma >= 0)
                ++oczekiwane[static_cast<std::size_t>(forma)];
        }
        EXPECT_EQ(policzformy(tekst, zbior), oczekiwane) << testing::PrintToString(tekst);
    }
}

} // namespace
