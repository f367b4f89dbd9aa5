// A regular file opened for reading as both loaders (language files and
// models) open it: a FIFO, a device or a socket is refused without waiting
// on it, and what was opened is the entry checked.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

// Why a path gave no regular file: the system's error (a folder counts as
// EISDIR, what reading it would give), or an entry of another kind.
enum class odmowapliku { ZADNA, BLAD, NIEZWYKLY };

struct otwarciepliku {
    odmowapliku odmowa = odmowapliku::ZADNA;
    int blad = 0;         // BLAD: the errno
    struct stat opis {};  // the file opened, when it was
};

#ifndef _WIN32
// The descriptor of the regular file at the path, in blocking mode, the
// caller's to close; -1 when o says why not. O_NONBLOCK lets a FIFO open at
// once, and the descriptor itself is then checked, so that nothing put in
// the entry's place in between is read.
int otworzzwykly(const std::string &sciezka, otwarciepliku &o);

// read(2), and pread(2) at the offset od, asked again while a signal cuts
// them short before they read anything: what they return then.
long czytajbezprzerwy(int plik, void *gdzie, std::size_t ile);
long czytajodbezprzerwy(int plik, void *gdzie, std::size_t ile, std::uint64_t od);
#endif

// The same as a stream read in binary; nullptr when o says why not. Where
// nothing opens without waiting (Windows), the entry is looked at first.
std::FILE *otworzzwyklyplik(const std::string &sciezka, otwarciepliku &o);
