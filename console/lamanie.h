// cezar kryptoanaliza: the key, and without -j the language, of all the
// inputs, then the inputs decrypted.
#pragma once

#include "console/polecenia.h"

int kryptoanalizuj(const polecenie &p);
