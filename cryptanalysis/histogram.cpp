// The byte and character histogram of an input read in blocks.
#include "cryptanalysis/histogram.h"

#include "cryptanalysis/znakiutf8.h"

namespace {

std::size_t policzznaki(histogramtekstu &h, const unsigned char *p, std::size_t n, bool ostatni)
{
    return policzznakiutf8(p, n, ostatni, h.dwubajtowe.data(), [&](std::uint32_t kod) { ++h.znaki[kod]; });
}

} // namespace

void policzbajty(const unsigned char *p, std::size_t n, std::int64_t *ile)
{
    if (n < 4096) {
        // A short text is not worth clearing the four tables for.
        for (std::size_t i = 0; i < n; ++i)
            ++ile[p[i]];
        return;
    }
    // Four tables, so that a run of one byte does not wait on one counter.
    std::int64_t pasy[4][256] = {};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++pasy[0][p[i]];
        ++pasy[1][p[i + 1]];
        ++pasy[2][p[i + 2]];
        ++pasy[3][p[i + 3]];
    }
    for (; i < n; ++i)
        ++pasy[0][p[i]];
    for (std::size_t b = 0; b < 256; ++b)
        ile[b] += pasy[0][b] + pasy[1][b] + pasy[2][b] + pasy[3][b];
}

void dodajdohistogramu(histogramtekstu &h, const char *blok, std::size_t n)
{
    const auto *p = reinterpret_cast<const unsigned char *>(blok);
    policzbajty(p, n, h.bajty.data());
    if (h.urwany.empty()) {
        const std::size_t uzyte = policzznaki(h, p, n, false);
        h.urwany.assign(blok + uzyte, n - uzyte);
        return;
    }
    // Rarely needed, so a copy: the cut character's first bytes and the block.
    const std::string razem = h.urwany + std::string(blok, n);
    const std::size_t uzyte =
        policzznaki(h, reinterpret_cast<const unsigned char *>(razem.data()), razem.size(), false);
    h.urwany = razem.substr(uzyte);
}

void zakonczhistogram(histogramtekstu &h)
{
    const std::string reszta = h.urwany;
    h.urwany.clear();
    policzznaki(h, reinterpret_cast<const unsigned char *>(reszta.data()), reszta.size(), true);
    for (std::uint32_t kod = 0x80; kod < 0x800; ++kod)
        if (h.dwubajtowe[kod] != 0) {
            h.znaki[kod] += h.dwubajtowe[kod];
            h.dwubajtowe[kod] = 0;
        }
}

std::vector<std::int64_t> formyzhistogramu(const histogramtekstu &h, const zbiorliter &zbior)
{
    std::vector<std::int64_t> ile(zbior.formy.size(), 0);
    for (std::size_t f = 0; f < zbior.formy.size(); ++f) {
        const std::uint32_t forma = zbior.formy[f];
        if (!zbior.utf8 || forma < 0x80) {
            ile[f] = forma < 256 ? h.bajty[forma] : 0;
        } else {
            const auto znak = h.znaki.find(forma);
            ile[f] = znak == h.znaki.end() ? 0 : znak->second;
        }
    }
    return ile;
}
