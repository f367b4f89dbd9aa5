// The one rule from a language's name to its files: NAME.txt in a folder of
// the search, and the model that serves it.
#pragma once

#include "cryptanalysis/nazwymodelu.h"

#include <string>
#include <vector>

// True unless the name, as typed, could lead anywhere but to a file directly
// in a folder.
bool dobranazwa(const std::string &nazwa);

// The language file of the name in a folder that ends in "/": the folder,
// the name as typed (blanks included) and ".txt". For the menu's folder
// "dane/" that is "dane/" + name + ".txt".
std::string sciezkajezyka(const std::string &katalog, const std::string &nazwa);

// The model files that may serve the language of that name, in the order
// they are tried: NAME.ngramy, then the same without its last "-part", and
// so on (polski-utf8-32 is served by polski-utf8.ngramy when it has no
// model of its own).
std::vector<std::string> sciezkimodelu(const std::string &katalog, const std::string &nazwa);
// The file of one model (its names in that order: nazwymodelu).
std::string sciezkamodelu(const std::string &katalog, const std::string &nazwa);
