// Counting the UTF-8 characters beyond ASCII of a text at the speed of a
// byte loop: sixteen bytes of ASCII are skipped in one test, sixteen of ASCII
// and two-byte characters counted by the mask of their first bytes, the rest a unit at a time.
#pragma once

#include "language/utf8.h"
#include "language/utf8sse2.h"

#include <cstddef>
#include <cstdint>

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
            for (; i + 17 <= n; i += 16) {
                const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
                if (_mm_movemask_epi8(x) == 0)
                    continue;
                const szesnascieutf8 badanie = zbadajutf8(p + i, x);
                if (!badanie.proste)
                    break;
                // Only the first bytes of the characters are visited, one
                // bit of the mask each.
                for (unsigned bity = badanie.pierwsze; bity != 0; bity &= bity - 1) {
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
