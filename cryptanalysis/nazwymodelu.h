// Which models may serve a language of a given name.
#pragma once

#include <string>
#include <vector>

// The names of the models that may serve the language of that name, in the
// order they are tried: NAME, then the same without its last "-part", and so
// on (polski-utf8-32 is served by polski-utf8 when it has no model of its
// own).
std::vector<std::string> nazwymodelu(const std::string &nazwa);
