// The alphabet table, the loaded one that the cipher and the key search share,
// and the language file loader with what it found in the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Room for this many letters; a file with more is cut after the last that fits.
constexpr int MAKSLITER = 99;

// A letter form is a byte (0..255) of a single-byte file, or a code point of
// a UTF-8 file; in a UTF-8 file's texts a byte that begins no character is a
// unit that no letter form equals.
struct alfabet {
    std::uint32_t male[MAKSLITER];  // lowercase form of letter i
    std::uint32_t duze[MAKSLITER];  // uppercase form of letter i
    std::int32_t punkty[MAKSLITER]; // reference frequency in basis points
    std::int32_t ile;               // N, letters loaded; only 0..N-1 mean anything
    bool utf8;                      // the file, and so the texts, are UTF-8
};

extern alfabet jezyk;

// True when a status query on the path succeeds, whatever the entry is.
bool fileExists(const char *sciezka);

// Why a language file cannot be used. Each of these would make the cipher
// leak the plaintext or write what nobody can decrypt.
enum class odmowajezyka {
    ZADNA,
    ODCZYT,        // cannot be opened or read; bladodczytu says why (errno)
    NIEZWYKLY,     // not a regular file: a FIFO, a device, a socket
    BEZLITER,      // not one letter
    JEDNALITERA,   // one letter: every shift would leave every text as it is
    POWTORZENIE,   // a form stands twice: the shift could not be undone
    WIELKOSC,      // a letter of one form among letters of two, or the other
                   // way round: the shift would take two forms to one
};

// What the loader's rule takes but a user most likely did not mean.
enum class rodzajuwagi {
    BRAKDUZEJ,     // the file ends after a lowercase form
    ZLADUZA,       // in a UTF-8 file, an uppercase form that is no character
    BRAKWAGI,      // the file ends before the weight
    ZLAWAGA,       // a weight that is no 32-bit integer
    ZLAMALA,       // in a UTF-8 file, a lowercase form that is no character
    NADMIAR,       // more than MAKSLITER letters
    SUMAWAG,       // weights summing far from 10000
    NIELITERA,     // a digit, punctuation or a control character as a form
};

struct uwagajezyka {
    rodzajuwagi rodzaj;
    int wiersz = 0;            // line of the file (1 is the first); 0 for SUMAWAG
    std::uint32_t forma = 0;   // NIELITERA: the first such form
    std::int64_t liczba = 0;   // SUMAWAG: the sum; NIELITERA: letters with such a form
};

// Weights outside this band are reported: hand-rounding up to 99 weights
// moves the sum by less than 99, while weights in percent, per mille or raw
// counts miss it by far.
constexpr std::int64_t NAJMNIEJWAG = 9000, NAJWIECEJWAG = 11000;

struct stanjezyka {
    odmowajezyka odmowa = odmowajezyka::ZADNA;
    int bladodczytu = 0;                  // ODCZYT: the errno
    // POWTORZENIE: the form, the line where it stands again, and the line
    // and column of where it stood first. WIELKOSC: the lowercase form of
    // the letter that differs from the rest and its line, and the first
    // letter of the others (inna) and its line.
    std::uint32_t forma = 0, inna = 0;
    int wiersz = 0, wierszpierwszej = 0;
    bool pierwszamala = false;
    bool jednaforma = false;              // WIELKOSC: the letter named has one form
    std::vector<uwagajezyka> uwagi;       // in file order, SUMAWAG last
};

// Loads the language file at the path into a and says what it found. Only a
// regular file is read, and a FIFO or a device is refused without waiting on
// it. The alphabet holds whatever was read even when the file is refused;
// it is then not to be used.
stanjezyka wczytajalfabet(const std::string &sciezka, alfabet &a);

// Loads the file into jezyk as wczytajalfabet does, for callers that have
// already decided the file is to be used; what was found is dropped.
void wczytajjezyk(std::string sciezka);
