// The menu's key search: the agreement table of every key on standard output
// and the key of the smallest distance, over the loaded alphabet, jezyk.
#pragma once

#include "cryptanalysis/histogram.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The agreement table of the distances: a header and one row per key.
void wypisztabele(std::FILE *strumien, const std::vector<std::int64_t> &odleglosci);

// Its rows alone, under a header that the command line translates.
void wypiszwierszetabeli(std::FILE *strumien, const std::vector<std::int64_t> &odleglosci);

// Prints the agreement table of every key to standard output and returns
// the key that najblizszyklucz picks.
std::int32_t znajdzklucz(const std::string &tekst);

// The same from the text's histogram, ended (zakonczhistogram): for a text
// counted while it was read.
std::int32_t znajdzklucz(const histogramtekstu &h);
