// The n-gram model beside a language's alphabet for the key search, and the
// warning when a file stands there but cannot serve as its model.
#pragma once

#include "cryptanalysis/model.h"

#include <string>

// True when the model at the path is read. A missing file is false without a
// word; any other failure is false after "cezar: PATH: why; ..." on standard
// error, and the letter frequencies decide for the language.
bool wczytajmodeljezyka(const std::string &sciezka, modeljezyka &model);
