// kryptoanaliza -l: each line of the inputs broken on its own, with the
// alphabets and models loaded once for all of them.
#pragma once

#include "console/languages/modelezplikow.h"
#include "console/commands/polecenia.h"
#include "console/io/strumienie.h"
#include "cryptanalysis/lamanie.h"

#include <vector>

// Reads the inputs as one stream, a line at a time (a line longer than
// memory holds is spooled), and writes each line decrypted with its own
// alphabet and key, its line end as it was, to standard output; its key,
// after "wiersz N: " and, with `mowjezyk`, its alphabet, to standard error. A line
// with no letter of any alphabet tried is written as it is, and said nothing
// of (when some alphabet has case, only the letters of those with case count).
// Returns the exit status: 3 when nothing fits some line, which its line on
// standard error then says. A model of modele that loses its tables is said
// after the line that needed them.
// A read or a write that fails ends it at once, its message in `blad`.
int lamwiersze(stanwyjscia &wy, const polecenie &p, const std::vector<jezykdolamania> &jezyki,
               std::vector<plikwejsciowy> &zrodla, bool mowjezyk, modelewczytane &modele, niepowodzenie &blad);
