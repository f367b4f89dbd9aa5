// Reading a model file whole: a regular file only, opened so that a FIFO or a
// device cannot block, and no more of it than the size cap.
#pragma once

#include "cryptanalysis/model.h"

#include <string>

// The file's bytes in tresc when the state is WCZYTANY; else BRAK,
// NIECZYTELNY (with errno), NIEZWYKLY or ZADUZY.
wczytaniemodelu przeczytajmodel(const std::string &sciezka, std::string &tresc);
