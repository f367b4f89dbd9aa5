// cezar: encrypts, decrypts and breaks shift ciphers from a Polish menu.
#include "menu.h"

#include <cstdio>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

int main()
{
#ifdef _WIN32
    // Bytes in and out exactly as typed and as computed: no CR LF translation.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    int status = prowadzmenu();
    std::fflush(stdout);
    return status;
}
