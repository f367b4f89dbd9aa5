// cezar: encrypts, decrypts and breaks shift ciphers from a Polish menu.
#include "console/menu.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#ifdef _WIN32
    // Piped bytes in and all bytes out exactly as they are: no CR LF
    // translation, and no end of input at a ^Z byte. A console keeps its
    // text mode, where ^Z at the start of a line ends the input.
    if (!_isatty(_fileno(stdin)))
        _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    int status = prowadzmenu();
    std::fflush(stdout);
    return status;
}
