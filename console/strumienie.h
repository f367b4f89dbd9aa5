// The command line's inputs and output: files opened before any is read, read
// a block at a time, and a standard output whose failed write ends the run.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct zrodlo {
    std::string nazwa;       // as given; "-" is standard input
    std::FILE *plik = nullptr;
    bool przewijalne = false; // a regular file: it can be read a second time
};

// Opens every input (standard input when the list is empty) before any is
// read, so that a missing file fails the job before it writes anything.
// False, after a message on standard error, when one cannot be opened.
bool otworzzrodla(const std::vector<std::string> &nazwy, std::vector<zrodlo> &zrodla);

// Reads up to n bytes; 0 at the end. A read error is reported and ends the
// program with status 1.
std::size_t czytajblok(zrodlo &z, char *blok, std::size_t n);

// Back to the beginning of a regular file, for a second pass.
void przewin(zrodlo &z);

// The size of a regular file, for choosing a sample of it.
std::uint64_t rozmiarzrodla(zrodlo &z);

// Reads up to n bytes from the offset of a regular file into wynik.
void czytajfragment(zrodlo &z, std::uint64_t od, std::size_t n, std::string &wynik);

void zamknijzrodla(std::vector<zrodlo> &zrodla);

// Writes to standard output; a failed write ends the program with status 1.
void zapiszwynik(const std::string &tekst);
