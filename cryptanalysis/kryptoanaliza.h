// Breaking the shift cipher: letter profiles of a text and the search for the
// key whose decryption lies closest to the language's reference weights.
#pragma once

#include <cstdint>
#include <string>

// A profile holds one entry per letter of jezyk (N of them): first raw counts,
// then basis points. 64-bit, so that no text length overflows it.
void zerujtablice(std::int64_t *profil);
void liczlitery(std::string tekst, std::int64_t *profil);
void napunktybazowe(std::int64_t *profil);

// Tries every key from 0 to N-1, prints the agreement table to standard
// output and returns the key with the smallest distance (the lowest on a tie).
std::int32_t znajdzklucz(std::string tekst);
