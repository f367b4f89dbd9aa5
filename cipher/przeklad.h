// The image of every unit of a text under one shift of an alphabet, built
// once per call, and its application to a text in pieces: what szyfruj and
// odszyfruj do, for callers that read a long input a block at a time.
#pragma once

#include "cipher/wektor.h"
#include "language/litery.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The bytes that one unit becomes.
struct obrazjednostki {
    char bajty[4];
    std::uint8_t dlugosc;
};

struct przeklad {
    zbiorliter zbior;
    std::array<unsigned char, 256> bajty;  // single-byte alphabet: byte -> byte
    std::vector<obrazjednostki> obrazy;     // UTF-8 alphabet: form number -> its image
    std::array<obrazjednostki, 128> ascii; // UTF-8 alphabet: ASCII byte -> its image
    // The shift 0..25 when the bytes (in UTF-8, the ASCII bytes) move as
    // a-z and A-Z by one shift and no other byte moves: the vector path's
    // case. -1 otherwise.
    int obrot = -1;
    // UTF-8 alphabet: an ASCII byte whose image is one byte -> that byte;
    // 0x100 and above for every other byte, which needs the unit's own step.
    std::array<std::uint16_t, 256> krok;
    std::vector<std::int16_t> dwubajtowe; // UTF-8: code point 0x80..0x7FF -> form number, -1
    // UTF-8: the image of a unit as its bytes in the low four bytes and
    // their count above: an ASCII byte's at the byte, none at a second byte
    // 0x80..0xBF, a two-byte character's at 256 + its last 11 bits.
    std::vector<std::uint64_t> pary;
    tabliceutf8wektor wektor{}; // UTF-8: the vector paths' look-ups
    tablicebajtowwektor wektorbajtow{}; // single-byte: the vector paths' look-ups
    std::size_t wzrost = 1;     // the most bytes of image per byte of text
};

// For each form of zbior, by number, the letter form that a shift by
// `klucz` forward (encryption) or back (decryption) takes it to: the map
// that the cipher's tables and the key search's trial decryptions share.
// zbior is the alphabet's own (zbierzlitery).
std::vector<std::uint32_t> obrazyform(const alfabet &a, const zbiorliter &zbior, std::int32_t klucz,
                                      bool wstecz);

// The table of a shift of the alphabet by `klucz` forward (encryption) or
// back (decryption); and, by `cyfry`, of the digits 0-9 that are no letters
// of it in their own ring of ten, as other tools shift them (ROT18: ROT13
// and ROT5).
przeklad zbudujprzeklad(const alfabet &a, std::int32_t klucz, bool wstecz, std::int32_t cyfry = 0);

// Appends the image of the bytes [tekst, tekst+n) to wynik and returns how
// many it took: all of them when `ostatni`, else a UTF-8 character cut by the
// end is left for the next call, which is to begin with it.
std::size_t przeloz(const przeklad &tablica, const char *tekst, std::size_t n, bool ostatni,
                    std::string &wynik);

// The room that przelozdo needs for n bytes of text.
inline std::size_t miejscenaobraz(const przeklad &tablica, std::size_t n)
{
    return tablica.wzrost * n + 8;
}

// przeloz into a buffer of at least miejscenaobraz(tablica, n) bytes, which
// must not overlap the text: the image's length goes to zapisane.
std::size_t przelozdo(const przeklad &tablica, const char *tekst, std::size_t n, bool ostatni,
                      char *do_, std::size_t &zapisane);

// Whether the CPU has a path of the UTF-8 loop, and the best it has, asked
// once: przelozdo takes that one.
bool masciezke(sciezkautf8 sciezka);
sciezkautf8 najlepszasciezka();

// przelozdo by a path the CPU has (masciezke): the same bytes by each.
std::size_t przelozdosciezka(sciezkautf8 sciezka, const przeklad &tablica, const char *tekst, std::size_t n,
                             bool ostatni, char *do_, std::size_t &zapisane);

// A single-byte alphabet's image of the n bytes, written over them.
void przelozwmiejscu(const przeklad &tablica, char *tekst, std::size_t n);
