// The folder of the running program, from which an install that was moved,
// or an unpacked zip, finds its data and its messages.
#pragma once

#include <string>

// The folder of the program's file, ending in "/", or an empty text when the
// system does not say.
std::string katalogprogramu();

// A folder given relative to the program's (CMake's relative path from bin/
// to it), normalised and ending in "/"; empty when the program's folder is
// not known.
std::string katalogobokprogramu(const std::string &wzgledny);
