// The global alphabet table, which the program starts with empty, and the
// existence test for language files: any entry counts, a directory too.
#include "language/jezyk.h"

#include <sys/stat.h>

alfabet jezyk = {};

bool fileExists(const char *sciezka)
{
    struct stat stan;
    return stat(sciezka, &stan) == 0;
}
