// Reading a model file whole: a regular file only, opened so that a FIFO or a
// device cannot block, and no more of it than the size cap.
#pragma once

#include "cryptanalysis/model.h"

#include <cstdint>
#include <string>

// The file's bytes in tresc when the state is WCZYTANY; else BRAK,
// NIECZYTELNY (with errno), NIEZWYKLY or ZADUZY.
wczytaniemodelu przeczytajmodel(const std::string &sciezka, std::string &tresc);

#ifndef _WIN32
// The file opened for reading as przeczytajmodel opens and checks it, what
// fstat said of it and the size it says; the descriptor is the caller's to
// close when the state is WCZYTANY.
wczytaniemodelu otworzmodel(const std::string &sciezka, int &plik, struct stat &opis, std::uint64_t &rozmiar);
#endif
