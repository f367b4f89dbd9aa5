// The existence test for language files: any entry counts, a directory too.
#include "language/jezyk.h"

#include <sys/stat.h>

bool fileExists(const char *sciezka)
{
    struct stat stan;
    return stat(sciezka, &stan) == 0;
}
