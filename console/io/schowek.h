// What kryptoanaliza read of the inputs that cannot be read twice (a pipe, a
// terminal, a file whose size says 0), kept for its second pass: the first
// MiB in memory, the rest in an unnamed temporary file.
#pragma once

#include <cstdint>
#include <string>

struct schowek {
    std::string pamiec;
    int plik = -1; // the temporary file, made once the memory is full
    std::uint64_t rozmiar = 0;
};

// Appends the bytes. A temporary file that cannot be made or written is
// reported and ends the program with status 1.
void dopiszdoschowka(schowek &s, const char *dane, std::size_t n);

// Up to n of the bytes kept from the offset od; fewer at the end.
std::size_t czytajzeschowka(schowek &s, std::uint64_t od, char *dane, std::size_t n);

void zamknijschowek(schowek &s);
