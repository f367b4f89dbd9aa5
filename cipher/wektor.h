// The tables of the loops' vector paths (SSSE3, AVX2), built once per
// alphabet and key with the rest of its shift, and the paths' entry points.
// Plain data and plain functions only: the AVX2 file must instantiate
// nothing that code run before the CPU check could share.
#pragma once

#include <cstddef>
#include <cstdint>

// pshufb look-ups of sixteen entries. An ASCII byte b of a group (its high
// nibble) becomes b ^ asciilo and, when its image has two bytes, the second
// asciihi. A two-byte character whose lead is one of the (at most three)
// leads with letters, its continuation in one of the four sixteens of
// continuations (a pair of lead and sixteen), becomes lead ^ parylo and
// continuation ^ paryhi (0 when its image has one byte). Groups and pairs
// whose every entry is 0 (nothing in them moves) are left out. An image of
// three bytes or more turns the first byte to 0xFF, which no image has, and
// sends its unit to the plain loop.
struct tabliceutf8wektor {
    alignas(16) unsigned char asciilo[8][16];
    alignas(16) unsigned char asciihi[8][16];
    alignas(16) unsigned char parylo[12][16];
    alignas(16) unsigned char paryhi[12][16];
    // By a lead's low nibble: its page's code (0x00, 0x40, 0x80) and the
    // lead itself, 0xFF where no lead with letters has it.
    alignas(16) unsigned char strony[16];
    alignas(16) unsigned char wiodace[16];
    // The same entries whole, for the AVX-512 look-ups of 64 and 128 bytes:
    // every ASCII byte's, and each page's by its continuation's low six
    // bits (zeros where no letter is).
    alignas(64) unsigned char calyasciilo[128];
    alignas(64) unsigned char calyasciihi[128];
    alignas(64) unsigned char calestronylo[3][64];
    alignas(64) unsigned char calestronyhi[3][64];
    unsigned char grupy[8]; // each group's high nibble, as g << 4
    unsigned char pary[12]; // each pair's code: page * 4 + sixteen, << 4
    std::uint8_t ilegrup, ilepar;
    bool jest; // false: the alphabet's letters do not fit the tables
};

// pshufb look-ups of a single-byte alphabet's table: a byte b whose high
// nibble is a group's becomes b ^ roznice[that group][b & 15]. Groups where
// no byte moves are left out; those of bytes below 0x80 come first, so that
// a step of ASCII bytes looks at them alone.
struct tablicebajtowwektor {
    alignas(16) unsigned char roznice[16][16];
    unsigned char grupy[16]; // each group's high nibble, as g << 4
    std::uint8_t ilegrup, ileascii;
};

// The loops' paths: the plain one, and the vector ones, the best the
// CPU has chosen at run time.
enum class sciezkautf8 { zwykla, ssse3, avx2, avx512 };

// The vector loop over p[i..n): while 32 (AVX2, AVX-512) or 16 (SSSE3) bytes before
// n - 1 are ASCII bytes and whole two-byte characters, their images go to
// do_ + poz. i must be at least 1 and begin a unit; on return i and poz are
// moved past what was written, and the result is the first byte at or
// after i that the vector loop cannot take (n when none stopped it).
std::size_t przelozutf8avx512(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &i,
                              std::size_t n, char *do_, std::size_t &poz);
std::size_t przelozutf8avx2(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &i,
                            std::size_t n, char *do_, std::size_t &poz);
std::size_t przelozutf8ssse3(const tabliceutf8wektor &t, const unsigned char *p, std::size_t &i,
                             std::size_t n, char *do_, std::size_t &poz);

// The vector loop of a single-byte alphabet over z[0..n) to do_ (which may
// be z): the whole steps of 32 (AVX2) or 16 (SSSE3) bytes, their count the
// result.
std::size_t przelozbajtyavx2(const tablicebajtowwektor &t, const unsigned char *z, unsigned char *do_,
                             std::size_t n);
std::size_t przelozbajtyssse3(const tablicebajtowwektor &t, const unsigned char *z, unsigned char *do_,
                              std::size_t n);
