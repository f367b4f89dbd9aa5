// A model's tables built from counts: a model file's text, read and parsed
// whole, or an alphabet's weights, for a language without a model file.
#pragma once

#include "cryptanalysis/model.h"
#include "language/jezyk.h"

#include <string>

// The model from the text at the path alone, whatever lies beside it, its
// tables with it. The model is set only when the file is read. A file is
// UTF-8 as a language file is (language-files.md); malformed lines are left
// out.
wczytaniemodelu wczytajtekstmodelu(const std::string &sciezka, modeljezyka &model);

// A model of single letters from an alphabet's weights: one boundary for
// every KROKSLOWA letters.
modeljezyka modelzwag(const alfabet &a);
