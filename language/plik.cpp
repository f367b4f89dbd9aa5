// The opening of a regular file that cannot block, and reads that a signal
// does not cut short.
#include "language/plik.h"

#include <cerrno>

#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Turns a path into a readable regular file or a recorded reason for refusal. Each opener resets o
// first, so the reason belongs to that call alone. The POSIX stream opener is built on the
// descriptor opener, and so refuses the same entries.
bool zwykly(otwarciepliku &o)
{
    if (S_ISREG(o.opis.st_mode))
        return true;
    if (S_ISDIR(o.opis.st_mode)) {
        o.odmowa = odmowapliku::BLAD;
        o.blad = EISDIR;
    } else {
        o.odmowa = odmowapliku::NIEZWYKLY;
    }
    return false;
}

void blad(otwarciepliku &o, int numer)
{
    o.odmowa = odmowapliku::BLAD;
    o.blad = numer;
}

} // namespace

#ifndef _WIN32

int otworzzwykly(const std::string &sciezka, otwarciepliku &o)
{
    o = otwarciepliku{};
    // O_NOCTTY keeps a terminal at the path from becoming the controlling one, and O_CLOEXEC keeps
    // the descriptor from programs started by exec.
    const int plik = open(sciezka.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (plik < 0) {
        blad(o, errno);
        return -1;
    }
    // Back to blocking: F_SETFL sets only the status flags (O_APPEND,
    // O_NONBLOCK and the like), and none but O_NONBLOCK was asked for.
    if (fstat(plik, &o.opis) != 0)
        blad(o, errno);
    else if (zwykly(o) && fcntl(plik, F_SETFL, 0) == -1)
        blad(o, errno);
    if (o.odmowa == odmowapliku::ZADNA)
        return plik;
    // The caller gets -1 and could not close it.
    close(plik);
    return -1;
}

// Only an interrupted call is repeated. A count below ile, or 0 at the end of the file, is
// returned as it is, so a caller that needs all the bytes must loop.
long czytajbezprzerwy(int plik, void *gdzie, std::size_t ile)
{
    ssize_t n;
    while ((n = read(plik, gdzie, ile)) < 0 && errno == EINTR) {
    }
    return static_cast<long>(n);
}

// Leaves the descriptor's own file position where it was.
long czytajodbezprzerwy(int plik, void *gdzie, std::size_t ile, std::uint64_t od)
{
    ssize_t n;
    while ((n = pread(plik, gdzie, ile, static_cast<off_t>(od))) < 0 && errno == EINTR) {
    }
    return static_cast<long>(n);
}

std::FILE *otworzzwyklyplik(const std::string &sciezka, otwarciepliku &o)
{
    const int plik = otworzzwykly(sciezka, o);
    if (plik < 0)
        return nullptr;
    // From here the stream owns the descriptor, and fclose closes both. If fdopen fails the
    // descriptor is still ours, and errno is saved before close can change it.
    std::FILE *strumien = fdopen(plik, "rb");
    if (strumien == nullptr) {
        blad(o, errno);
        close(plik);
    }
    return strumien;
}

#else

std::FILE *otworzzwyklyplik(const std::string &sciezka, otwarciepliku &o)
{
    o = otwarciepliku{};
    if (stat(sciezka.c_str(), &o.opis) != 0) {
        blad(o, errno);
        return nullptr;
    }
    if (!zwykly(o))
        return nullptr;
    std::FILE *strumien = std::fopen(sciezka.c_str(), "rb");
    if (strumien == nullptr)
        blad(o, errno);
    return strumien;
}

#endif
