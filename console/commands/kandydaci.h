// kryptoanaliza -w: every decryption once, the likeliest first, with the
// readings (key and alphabet) that write it, for reading in a terminal.
#pragma once

#include "console/io/wyjscie.h"
#include "cryptanalysis/odpowiedz.h"

#include <string>
#include <vector>

// Writes to standard output, for each decryption, a line of its
// probability (a dash where the letter frequencies decided) and the start
// of the sample decrypted, its line ends and tabs as blanks and other
// control characters escaped, cut at whole characters to fit the terminal
// (60 characters when standard output is none); then an indented line of its
// readings, best first, "KEY NAME" each (KEY+D where the digits were
// shifted by D too), as many as fit. False when a write fails.
bool wypiszodszyfrowania(stanwyjscia &wy, const std::vector<jezykdolamania> &jezyki,
                         const std::vector<odszyfrowanie> &lista, const std::string &probka, niepowodzenie &blad);
