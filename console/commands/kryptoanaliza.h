// cezar kryptoanaliza: the key, and without -j the language, of all the
// inputs, then the inputs decrypted.
#pragma once

#include "console/languages/katalogi.h"
#include "console/languages/modelezplikow.h"
#include "console/commands/polecenia.h"
#include "console/io/wyjscie.h"

#include <vector>

// Returns the exit status; a read or a write that failed leaves its message
// in `blad`, for main to write.
int kryptoanalizuj(const polecenie &p, const miejscajezykow &m, stanwyjscia &wy, niepowodzenie &blad);

// The alphabets the command tries: the one -a gives; every file of the
// language -j names, or the one file it names (jedenplik); or every one
// found in the search folders. Those whose files are refused are left out,
// each said once. False after a message when there is none.
bool zbierzjezyki(const polecenie &p, const miejscajezykow &m, std::vector<znalezionyjezyk> &znalezione,
                  std::vector<jezykdolamania> &jezyki, bool &jedenplik);

// Each of them with the model that serves it (cryptanalysis/dobor.h), the
// models refused said on standard error; modele keeps the models read.
std::vector<jezykdolamania> dobierzmodeleplikow(const polecenie &p, const miejscajezykow &m,
                                                const std::vector<znalezionyjezyk> &znalezione,
                                                const std::vector<jezykdolamania> &jezyki, modelewczytane &modele);
