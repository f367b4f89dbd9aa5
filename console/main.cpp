// cezar: encrypts, decrypts and breaks shift ciphers, from a Polish menu or,
// given arguments, as a filter on the command line.
#include "console/polecenia.h"
#include "console/zadania.h"

#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main(int argc, char **argv)
{
#ifdef _WIN32
    // Piped bytes in and all bytes out exactly as they are: no CR LF
    // translation, and no end of input at a ^Z byte. A console keeps its
    // text mode, where ^Z at the start of a line ends the input. Messages
    // end their lines with LF alone, as everywhere.
    if (!_isatty(_fileno(stdin)))
        _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    const std::vector<std::string> argumenty(argv + (argc > 0 ? 1 : 0), argv + argc);
    polecenie p;
    const std::string blad = rozpoznajpolecenie(argumenty, p);
    if (!blad.empty()) {
        std::fprintf(stderr, "cezar: %s\ncezar: zob. cezar --help\n", blad.c_str());
        return 2;
    }
    return wykonajpolecenie(p);
}
