// The test of sixteen bytes of UTF-8 in an SSE2 register that the cipher's
// loop and the count of characters share: whether each byte is ASCII or one
// of a two-byte character that lies whole among them and the bytes beside
// them, which bytes begin such a character, and each byte's place.
#pragma once

#ifdef __SSE2__
#include <emmintrin.h>

struct szesnascieutf8 {
    __m128i po;        // the sixteen bytes one further on
    unsigned pierwsze; // bit j: byte j begins a two-byte character
    bool proste;       // every byte is ASCII or of such a character
};

// The sixteen bytes x at p; p[-1] and p[16] must be readable.
inline szesnascieutf8 zbadajutf8(const unsigned char *p, __m128i x)
{
    // As signed bytes a first byte of two (0xC2..0xDF) is -62..-33, a
    // continuation (0x80..0xBF) below -64, ASCII not negative.
    const __m128i minus63 = _mm_set1_epi8(-63), minus32 = _mm_set1_epi8(-32), minus64 = _mm_set1_epi8(-64),
                  minus1 = _mm_set1_epi8(-1);
    auto wiodacy = [&](__m128i v) { return _mm_and_si128(_mm_cmpgt_epi8(v, minus63), _mm_cmplt_epi8(v, minus32)); };
    auto dalszy = [&](__m128i v) { return _mm_cmplt_epi8(v, minus64); };
    const __m128i przed = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p - 1));
    szesnascieutf8 w;
    w.po = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + 1));
    const __m128i pary = _mm_and_si128(wiodacy(x), dalszy(w.po));
    const __m128i dobre =
        _mm_or_si128(_mm_cmpgt_epi8(x, minus1), _mm_or_si128(pary, _mm_and_si128(dalszy(x), wiodacy(przed))));
    w.pierwsze = static_cast<unsigned>(_mm_movemask_epi8(pary));
    w.proste = _mm_movemask_epi8(dobre) == 0xFFFF;
    return w;
}

// The place of each byte of sixteen that zbadajutf8 found simple, in 16-bit
// lanes of the bytes b and those after them c (each half unpacked): a first
// byte's is 256 + its character's code point, any other byte's the byte.
// The loop's images and the count's tables are laid out by it.
inline __m128i miejscabajtow(__m128i b, __m128i c)
{
    const __m128i m1f = _mm_set1_epi16(0x1F), m3f = _mm_set1_epi16(0x3F), c256 = _mm_set1_epi16(256),
                  cbf = _mm_set1_epi16(0xBF);
    const __m128i para =
        _mm_add_epi16(_mm_or_si128(_mm_slli_epi16(_mm_and_si128(b, m1f), 6), _mm_and_si128(c, m3f)), c256);
    return _mm_xor_si128(b, _mm_and_si128(_mm_xor_si128(b, para), _mm_cmpgt_epi16(b, cbf)));
}
#endif
