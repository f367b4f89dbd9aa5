// The byte and character histogram of an input read in blocks.
#include "cryptanalysis/histogram.h"

#include "language/utf8.h"

namespace {

// Counts the characters of p[0..n) beyond ASCII; returns the bytes used,
// leaving a character cut by the end unless `ostatni`.
std::size_t policzznaki(histogramtekstu &h, const unsigned char *p, std::size_t n, bool ostatni)
{
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t kod;
        const int d = dekodujznak(p + i, n - i, kod);
        if (d == 0) {
            if (!ostatni && urwanyznak(p + i, n - i))
                return i;
            ++i;
            continue;
        }
        ++h.znaki[kod];
        i += static_cast<std::size_t>(d);
    }
    return i;
}

} // namespace

void dodajdohistogramu(histogramtekstu &h, const char *blok, std::size_t n)
{
    const auto *p = reinterpret_cast<const unsigned char *>(blok);
    for (std::size_t i = 0; i < n; ++i)
        ++h.bajty[p[i]];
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
