// UTF-8 as the language files and the texts use it: the standard's
// well-formed sequences (shortest form, no surrogates, nothing above
// U+10FFFF); a byte that begins none of them is a unit of its own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The length (1 to 4) of the well-formed character that starts at p, where n
// >= 1 bytes are available, with its code point in kod; 0 when the byte at p
// begins no character within those n bytes.
inline int dekodujznak(const unsigned char *p, std::size_t n, std::uint32_t &kod)
{
    const std::uint32_t b0 = p[0];
    if (b0 < 0x80) {
        kod = b0;
        return 1;
    }
    auto ciag = [](unsigned char b) { return (b & 0xC0) == 0x80; };
    if (b0 < 0xC2)
        return 0;
    if (b0 < 0xE0) {
        if (n < 2 || !ciag(p[1]))
            return 0;
        kod = (b0 & 0x1F) << 6 | (p[1] & 0x3Fu);
        return 2;
    }
    if (b0 < 0xF0) {
        // E0 would be overlong below A0, ED a surrogate from A0.
        const unsigned od = b0 == 0xE0 ? 0xA0 : 0x80, doo = b0 == 0xED ? 0x9F : 0xBF;
        if (n < 3 || p[1] < od || p[1] > doo || !ciag(p[2]))
            return 0;
        kod = (b0 & 0x0F) << 12 | (p[1] & 0x3Fu) << 6 | (p[2] & 0x3Fu);
        return 3;
    }
    if (b0 < 0xF5) {
        // F0 would be overlong below 90, F4 past U+10FFFF from 90.
        const unsigned od = b0 == 0xF0 ? 0x90 : 0x80, doo = b0 == 0xF4 ? 0x8F : 0xBF;
        if (n < 4 || p[1] < od || p[1] > doo || !ciag(p[2]) || !ciag(p[3]))
            return 0;
        kod = (b0 & 0x07) << 18 | (p[1] & 0x3Fu) << 12 | (p[2] & 0x3Fu) << 6 | (p[3] & 0x3Fu);
        return 4;
    }
    return 0;
}

// True when the n bytes at p (fewer than a whole character) can still become
// a well-formed character as more bytes follow: a character cut by the end
// of a buffer.
bool urwanyznak(const unsigned char *p, std::size_t n);

// True when the n bytes are well-formed UTF-8 with at least one byte of 128
// or above. With `dalej` (more bytes follow), a character cut at the end
// counts as well formed.
bool wygladanautf8(const unsigned char *p, std::size_t n, bool dalej);

// A language or model file is UTF-8 when this much of its beginning (all of
// it when shorter) looks like UTF-8: enough to decide, without reading a
// long file to its end first.
constexpr std::size_t PROBKAUTF8 = 64 * 1024;

// The rule on a file's first n bytes (its whole length when `dalej` is
// false, else at least PROBKAUTF8 of it).
inline bool plikwutf8(const unsigned char *p, std::size_t n, bool dalej)
{
    return wygladanautf8(p, n < PROBKAUTF8 ? n : PROBKAUTF8, dalej || n > PROBKAUTF8);
}

// Whether a text is UTF-8 as a reader takes it: ASCII is, and so is one
// whose characters beyond ASCII are at least as many as the bytes that begin
// none (a cut last character, a stray byte).
bool jakutf8(const unsigned char *p, std::size_t n);

// The UTF-8 bytes of a code point (which must be a scalar value); or
// written to `bajty`, room for four, their count returned: a table of every
// character's image is built without a string for each.
std::string zakodujznak(std::uint32_t kod);
std::size_t zakodujznak(std::uint32_t kod, char *bajty);
