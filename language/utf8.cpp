// UTF-8 helpers that are not on the hot path: the check that decides whether
// a language file is UTF-8, and the encoding of one code point.
#include "language/utf8.h"

// Judges whether bytes are UTF-8, strictly or by majority, and writes code points as UTF-8. Both
// judgements step through the bytes with dekodujznak and pass over ASCII; the strict one stops at
// the first failure and asks urwanyznak whether the end merely cut a character.
bool urwanyznak(const unsigned char *p, std::size_t n)
{
    if (n == 0 || p[0] < 0xC2 || p[0] > 0xF4)
        return false;
    const std::size_t dlugosc = p[0] < 0xE0 ? 2 : p[0] < 0xF0 ? 3 : 4;
    if (n >= dlugosc)
        return false;
    for (std::size_t i = 1; i < n; ++i) {
        unsigned od = 0x80, doo = 0xBF;
        // Only the second byte's range depends on the first: E0 9F is refused at once, since no
        // third byte could complete it, while E0 A0 may still grow.
        if (i == 1) {
            if (p[0] == 0xE0)
                od = 0xA0;
            else if (p[0] == 0xED)
                doo = 0x9F;
            else if (p[0] == 0xF0)
                od = 0x90;
            else if (p[0] == 0xF4)
                doo = 0x8F;
        }
        if (p[i] < od || p[i] > doo)
            return false;
    }
    return true;
}

bool wygladanautf8(const unsigned char *p, std::size_t n, bool dalej)
{
    bool wysoki = false;
    std::size_t i = 0;
    while (i < n) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        wysoki = true;
        std::uint32_t kod;
        const int dlugosc = dekodujznak(p + i, n - i, kod);
        if (dlugosc == 0)
            return dalej && urwanyznak(p + i, n - i);
        i += static_cast<std::size_t>(dlugosc);
    }
    // Pure ASCII and empty input give false here, but true in jakutf8.
    return wysoki;
}

bool jakutf8(const unsigned char *p, std::size_t n)
{
    std::size_t dobre = 0, zle = 0;
    for (std::size_t i = 0; i < n;) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t kod;
        const int dlugosc = dekodujznak(p + i, n - i, kod);
        if (dlugosc == 0) {
            ++zle;
            // Steps a single byte, so a character right after a bad one still counts: C3 41 C4 85
            // gives one bad and one good, which passes.
            ++i;
        } else {
            ++dobre;
            i += static_cast<std::size_t>(dlugosc);
        }
    }
    return zle == 0 || dobre >= zle;
}

std::size_t zakodujznak(std::uint32_t kod, char *bajty)
{
    auto bajt = [](std::uint32_t b) { return static_cast<char>(b); };
    if (kod < 0x80) {
        bajty[0] = bajt(kod);
        return 1;
    }
    if (kod < 0x800) {
        // For U+0105, 0x105 >> 6 is 4, giving C4; the low six bits, 5, give 85.
        bajty[0] = bajt(0xC0 | kod >> 6);
        bajty[1] = bajt(0x80 | (kod & 0x3F));
        return 2;
    }
    if (kod < 0x10000) {
        bajty[0] = bajt(0xE0 | kod >> 12);
        bajty[1] = bajt(0x80 | (kod >> 6 & 0x3F));
        bajty[2] = bajt(0x80 | (kod & 0x3F));
        return 3;
    }
    bajty[0] = bajt(0xF0 | kod >> 18);
    bajty[1] = bajt(0x80 | (kod >> 12 & 0x3F));
    bajty[2] = bajt(0x80 | (kod >> 6 & 0x3F));
    bajty[3] = bajt(0x80 | (kod & 0x3F));
    return 4;
}

std::string zakodujznak(std::uint32_t kod)
{
    char bajty[4];
    return std::string(bajty, zakodujznak(kod, bajty));
}
