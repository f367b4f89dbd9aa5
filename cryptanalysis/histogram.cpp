// The byte and character histogram of an input read in blocks.
#include "cryptanalysis/histogram.h"

#include "language/utf8.h"
#include "language/utf8sse2.h"

namespace {

// The tables of a long count: four of the 256 bytes side by side, each byte
// of a step to the next, so that a run of one byte does not wait on one
// counter.
constexpr std::size_t PASY = 4;

#ifdef __SSE2__
// The two-byte characters whose first bytes are the bits of `pierwsze`, bit
// k for okno[k].
inline void policzpierwsze(std::int64_t *dwubajtowe, const unsigned char *okno, std::uint64_t pierwsze)
{
    for (; pierwsze != 0; pierwsze &= pierwsze - 1) {
        const auto k = static_cast<std::size_t>(__builtin_ctzll(pierwsze));
        ++dwubajtowe[(okno[k] & 0x1Fu) << 6 | (okno[k + 1] & 0x3Fu)];
    }
}
#endif

// The bytes and the characters of [p, p+n) in one pass: dodaj(j, byte) for
// every byte, j its place in a step of sixteen, each character of two bytes
// to h.dwubajtowe and each of three or four to h.znaki. A character cut by
// the end is left unless `ostatni`; returns the bytes used.
template <typename F>
std::size_t policzjednostki(histogramtekstu &h, const unsigned char *p, std::size_t n, bool ostatni, F dodaj)
{
    std::int64_t *dwubajtowe = h.dwubajtowe.data();
    std::size_t i = 0;
    while (i < n) {
#ifdef __SSE2__
        if (i > 0) {
            // Each step is tested whether or not it has a byte beyond ASCII
            // (a branch on that is foreseen no better than a coin in prose
            // with a few such letters), and its characters of two bytes are
            // kept as bits for four steps at a time: their loop ends
            // mispredicted once a window rather than once a step.
            std::uint64_t pierwsze = 0;
            unsigned przesuniecie = 0;
            const unsigned char *okno = p + i;
            for (; i + 17 <= n; i += 16) {
                const unsigned char *z = p + i;
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z));
                const szesnascieutf8 badanie = zbadajutf8(z, x);
                if (!badanie.proste)
                    break;
                pierwsze |= std::uint64_t{badanie.pierwsze} << przesuniecie;
                for (unsigned j = 0; j < 16; ++j)
                    dodaj(j, z[j]);
                przesuniecie += 16;
                if (przesuniecie == 64) {
                    policzpierwsze(dwubajtowe, okno, pierwsze);
                    pierwsze = 0;
                    przesuniecie = 0;
                    okno = z + 16;
                }
            }
            policzpierwsze(dwubajtowe, okno, pierwsze);
            // A character whose first byte ended the last sixteen is
            // counted; its second byte, next, is counted as a byte alone.
            if (i == n)
                break;
        }
#endif
        const unsigned char b = p[i];
        std::uint32_t kod = 0;
        const int d = b < 0x80 ? 1 : dekodujznak(p + i, n - i, kod);
        if (d == 0 && !ostatni && urwanyznak(p + i, n - i))
            return i;
        if (d <= 1) {
            dodaj(0, b);
            ++i;
            continue;
        }
        for (int k = 0; k < d; ++k)
            dodaj(0, p[i + static_cast<std::size_t>(k)]);
        if (d == 2)
            ++dwubajtowe[kod];
        else
            ++h.znaki[kod];
        i += static_cast<std::size_t>(d);
    }
    return i;
}

std::size_t policzznaki(histogramtekstu &h, const unsigned char *p, std::size_t n, bool ostatni)
{
    if (n < 4096 && h.pasy.empty()) {
        // A short text is not worth the four tables.
        return policzjednostki(h, p, n, ostatni, [&h](unsigned, unsigned char b) { ++h.bajty[b]; });
    }
    if (h.pasy.empty())
        h.pasy.assign(PASY * 256, 0);
    std::int64_t *pasy = h.pasy.data();
    return policzjednostki(h, p, n, ostatni,
                           [pasy](unsigned j, unsigned char b) { ++pasy[(j % PASY) * 256 + b]; });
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
    for (std::size_t b = 0; b < h.pasy.size(); ++b)
        h.bajty[b % 256] += h.pasy[b];
    h.pasy.clear();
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
