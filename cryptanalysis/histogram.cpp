// The byte and character histogram of an input read in blocks.
#include "cryptanalysis/histogram.h"

#include "language/utf8.h"
#include "language/utf8sse2.h"

namespace {

// A byte's place in the one pass: the byte, or 256 + the code point for the
// first byte of a two-byte character; its second byte is counted as itself.
constexpr std::size_t MIEJSC = 256 + 0x800;

// The bytes and the characters of [p, p+n) in one pass: dodaj(j, place) for
// every byte, j its place in a step of sixteen, and each character of three
// or four bytes to h.znaki. A character cut by the end is left unless
// `ostatni`; returns the bytes used.
template <typename F>
std::size_t policzjednostki(histogramtekstu &h, const unsigned char *p, std::size_t n, bool ostatni, F dodaj)
{
    std::size_t i = 0;
    while (i < n) {
#ifdef __SSE2__
        if (i > 0) {
            const __m128i zero = _mm_setzero_si128();
            for (; i + 17 <= n; i += 16) {
                const unsigned char *z = p + i;
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(z));
                if (_mm_movemask_epi8(x) == 0) {
                    for (unsigned j = 0; j < 16; ++j)
                        dodaj(j, z[j]);
                    continue;
                }
                const szesnascieutf8 badanie = zbadajutf8(z, x);
                if (!badanie.proste)
                    break;
                alignas(16) std::uint16_t miejsca[16];
                _mm_store_si128(reinterpret_cast<__m128i *>(miejsca),
                                miejscabajtow(_mm_unpacklo_epi8(x, zero), _mm_unpacklo_epi8(badanie.po, zero)));
                _mm_store_si128(reinterpret_cast<__m128i *>(miejsca + 8),
                                miejscabajtow(_mm_unpackhi_epi8(x, zero), _mm_unpackhi_epi8(badanie.po, zero)));
                for (unsigned j = 0; j < 16; ++j)
                    dodaj(j, miejsca[j]);
            }
            // A character whose first byte ended the last sixteen is
            // counted; its second byte, next, is a unit of its own.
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
        if (d == 2) {
            dodaj(0, 256 + kod);
            dodaj(0, p[i + 1]);
        } else {
            for (int k = 0; k < d; ++k)
                dodaj(0, p[i + static_cast<std::size_t>(k)]);
            ++h.znaki[kod];
        }
        i += static_cast<std::size_t>(d);
    }
    return i;
}

std::size_t policzznaki(histogramtekstu &h, const unsigned char *p, std::size_t n, bool ostatni)
{
    if (n < 4096 && h.pasy.empty()) {
        // A short text is not worth the four tables.
        return policzjednostki(h, p, n, ostatni, [&h](unsigned, std::size_t m) {
            if (m < 256)
                ++h.bajty[m];
            else
                ++h.dwubajtowe[m - 256];
        });
    }
    if (h.pasy.empty())
        h.pasy.assign(4 * MIEJSC, 0);
    std::int64_t *pasy = h.pasy.data();
    return policzjednostki(h, p, n, ostatni,
                           [pasy](unsigned j, std::size_t m) { ++pasy[(j & 3) * MIEJSC + m]; });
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
    for (std::size_t pas = 0; pas < h.pasy.size(); pas += MIEJSC) {
        for (std::size_t b = 0; b < 256; ++b)
            h.bajty[b] += h.pasy[pas + b];
        for (std::size_t kod = 0; kod < 0x800; ++kod)
            h.dwubajtowe[kod] += h.pasy[pas + 256 + kod];
    }
    h.pasy.clear();
    for (std::uint32_t kod = 0x80; kod < 0x800; ++kod)
        if (h.dwubajtowe[kod] != 0) {
            h.bajty[0xC0 | kod >> 6] += h.dwubajtowe[kod];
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
