// What kryptoanaliza read of the inputs that cannot be read twice (a pipe, a
// terminal, a file whose size says 0), kept for its second pass: the first
// MiB in memory, the rest in an unnamed temporary file.
#pragma once

#include "console/io/niepowodzenie.h"

#include <cstdint>
#include <string>

struct schowek {
    std::string pamiec;
    int plik = -1; // the temporary file, made once the memory is full
    std::uint64_t rozmiar = 0;
};

// Appends the bytes; false when the temporary file cannot be made or
// written, `blad` then naming its folder and the reason.
bool dopiszdoschowka(schowek &s, const char *dane, std::size_t n, niepowodzenie &blad);

// Up to n of the bytes kept from the offset od, their count into ile; fewer
// at the end. False when the temporary file cannot be read.
bool czytajzeschowka(schowek &s, std::uint64_t od, char *dane, std::size_t n, std::size_t &ile,
                     niepowodzenie &blad);

void zamknijschowek(schowek &s);
