// Breaking the shift cipher: letter profiles of a text and the search for the
// key whose decryption lies closest to the language's reference weights.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// A profile holds one entry per letter of jezyk (N of them): first raw counts,
// then basis points. 64-bit, so that no text length overflows it.
void zerujtablice(std::int64_t *profil);
void liczlitery(std::string tekst, std::int64_t *profil);
void napunktybazowe(std::int64_t *profil);

// For each key k from 0 to N-1, the distance between the reference weights
// and the basis-point profile of the text decrypted with k: the same numbers
// as decrypting and counting anew for every key.
std::vector<std::int64_t> policzodleglosci(std::string tekst);

// The key of the smallest distance below 20000, the lowest on a tie; 0 when
// none is below.
std::int32_t najblizszyklucz(const std::vector<std::int64_t> &odleglosci);

// The agreement of a distance in percent, as the table shows it.
inline std::int64_t zgodnosc(std::int64_t odleglosc)
{
    return 100 - odleglosc / 200;
}

// The agreement table of the distances: a header and one row per key.
void wypisztabele(std::FILE *strumien, const std::vector<std::int64_t> &odleglosci);

// Prints the agreement table of every key to standard output and returns
// the key that najblizszyklucz picks.
std::int32_t znajdzklucz(std::string tekst);
