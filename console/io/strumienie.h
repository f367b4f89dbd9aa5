// The command line's inputs and output: every input checked before any is
// read, then each opened in its turn and read a block at a time, and a
// standard output whose failed write ends the run. What fails returns false
// with the message ("NAME: reason") in `blad`.
#pragma once

#include "console/io/niepowodzenie.h"
#include "console/io/wyjscie.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// An input of the command line: a file named, or "-" for standard input.
struct plikwejsciowy {
    std::string nazwa;          // as given; "-" is standard input
    std::FILE *plik = nullptr;  // open during its turn; a FIFO from its check on
    bool przewijalne = false;   // it can be read again, from poczatek
    std::uint64_t poczatek = 0; // where its bytes begin: in the file, or in the spool
    std::uint64_t dlugosc = 0;  // the bytes its first reading gave
    bool powiekszony = false;   // a read filled it, and its pipe (if it is one) was made larger
};

// Checks every input (standard input when the list is empty) before any is
// read, so that a missing file fails the job before it writes anything: it
// opens, and is no folder. Each is closed again, so that any number of files
// can be given, but a FIFO: its writer would see the reader go away. False
// when one cannot be read.
bool sprawdzzrodla(const std::vector<std::string> &nazwy, std::vector<plikwejsciowy> &zrodla, niepowodzenie &blad);

// Opens the input for its turn, if it is not open; false when the file can
// no longer be opened (it vanished after the check).
bool otworzzrodlo(plikwejsciowy &z, niepowodzenie &blad);

// Sets przewijalne and poczatek of an input just opened: a regular file
// whose size is not 0, read again by its offsets (a file of /proc or sysfs
// that says 0 has content all the same, and is read as a pipe is); standard
// input too when it is such a file, from where it stands now.
bool zbadajzrodlo(plikwejsciowy &z, niepowodzenie &blad);

// Closes the input after its turn; standard input stays open.
void zamknijzrodlo(plikwejsciowy &z);

void zamknijzrodla(std::vector<plikwejsciowy> &zrodla);

// Reads up to n bytes into blok, their count into ile; 0 at the end. False
// at a read error.
bool czytajblok(plikwejsciowy &z, char *blok, std::size_t n, std::size_t &ile, niepowodzenie &blad);

// To the offset od of the bytes of an open input that can be read again.
bool przewin(plikwejsciowy &z, std::uint64_t od, niepowodzenie &blad);

// Appends up to n bytes from the offset od of an input that can be read
// again to wynik, opening it for that when it is closed.
bool czytajfragment(plikwejsciowy &z, std::uint64_t od, std::size_t n, std::string &wynik, niepowodzenie &blad);

// Writes to standard output and flushes it; false when a write has failed.
bool zapiszwynik(stanwyjscia &wy, std::string_view tekst, niepowodzenie &blad);

// Whether standard output is a terminal: someone reads each line as it comes.
bool wyjscieterminalem();

// Whether standard error is the file standard output is (2>&1): what goes
// to either lands in one file, in the order written.
bool bledytamgdziewyjscie();

// Whether reading the open input now would wait for data: a pipe or a
// terminal with nothing ready. Where that cannot be told, true.
bool czytaniezaczeka(const plikwejsciowy &z);
