// kryptoanaliza -w: every candidate (alphabet, key) on a line of its own,
// best first, for reading in a terminal.
#pragma once

#include "cryptanalysis/lamanie.h"

#include <string>
#include <vector>

// Writes to standard output, one line each: the key, the alphabet's name,
// the confidence (a dash where the letter frequencies decided) and the start
// of the sample decrypted with that key, its line ends and tabs as blanks and
// other control characters escaped, cut at whole characters so that a line
// fits the terminal (60 characters when standard output is none).
void wypiszkandydatow(const std::vector<jezykdolamania> &jezyki, const std::vector<kandydat> &lista,
                      const std::string &probka);
