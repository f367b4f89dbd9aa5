// The global alphabet table. The program starts with an empty alphabet.
#include "language/jezyk.h"

alfabet jezyk = {};
