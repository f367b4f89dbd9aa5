// Counting the UTF-8 characters beyond ASCII of a text at the speed of a
// byte loop: sixteen bytes of ASCII are skipped in one test, sixteen of ASCII
// and two-byte characters counted by the mask of their first bytes, the rest a unit at a time.
#pragma once

#include "language/utf8.h"

#include <cstddef>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

// Adds one to dwubajtowe[kod] for each character of two bytes (kod < 0x800) and calls inne(kod) for each longer
// one. A character cut by the end is left unless `ostatni`; returns the
// bytes used.
template <typename F>
std::size_t policzznakiutf8(const unsigned char *p, std::size_t n, bool ostatni,
                            std::int64_t *dwubajtowe, F inne)
{
    std::size_t i = 0;
    while (i < n) {
#ifdef __SSE2__
        if (i > 0) {
            const __m128i minus63 = _mm_set1_epi8(-63), minus32 = _mm_set1_epi8(-32),
                          minus64 = _mm_set1_epi8(-64), minus1 = _mm_set1_epi8(-1);
            for (; i + 17 <= n; i += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
                if (_mm_movemask_epi8(x) == 0)
                    continue;
                const __m128i przed = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i - 1));
                const __m128i po = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i + 1));
                auto wiodacy = [&](__m128i v) {
                    return _mm_and_si128(_mm_cmpgt_epi8(v, minus63), _mm_cmplt_epi8(v, minus32));
                };
                auto dalszy = [&](__m128i v) { return _mm_cmplt_epi8(v, minus64); };
                const __m128i pary = _mm_and_si128(wiodacy(x), dalszy(po));
                const __m128i dobre = _mm_or_si128(
                    _mm_cmpgt_epi8(x, minus1),
                    _mm_or_si128(pary, _mm_and_si128(dalszy(x), wiodacy(przed))));
                if (_mm_movemask_epi8(dobre) != 0xFFFF)
                    break;
                // Only the first bytes of the characters are visited, one
                // bit of the mask each.
                for (unsigned bity = static_cast<unsigned>(_mm_movemask_epi8(pary)); bity != 0;
                     bity &= bity - 1) {
                    const std::size_t j = i + static_cast<std::size_t>(__builtin_ctz(bity));
                    ++dwubajtowe[(p[j] & 0x1Fu) << 6 | (p[j + 1] & 0x3Fu)];
                }
            }
            // A character whose first byte ended the last sixteen is
            // counted; its second byte, next, is passed over as a unit that
            // begins none.
            if (i == n)
                break;
        }
#endif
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
        if (d == 2)
            ++dwubajtowe[kod];
        else
            inne(kod);
        i += static_cast<std::size_t>(d);
    }
    return i;
}
