// The locale's character encoding, as the names of language files write it.
#pragma once

#include <string>

// The encoding in lowercase without '-' or '_': "utf8", "iso88592",
// "cp1250"; for the C locale "ansi_x3.4-1968" becomes "ansix3.41968", which
// no file has.
std::string kodowanielokalu();
