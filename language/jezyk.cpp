// The global alphabet table. The program starts with an empty alphabet.
#include "jezyk.h"

alfabet jezyk = {};
