// How an answer names its readings and languages: by their files' names, or
// in English for an English interface (the command line's and the page's).
#pragma once

#include "cryptanalysis/lamanie.h"
#include "language/nazwy.h"

#include <string>

// A language of the table: its English name when poangielsku, else the
// name its files begin with (angielski).
std::string nazwajezyka(const nazwyjezyka &j, bool poangielsku);

// A language by its code (ISO 639-1), as nazwajezyka names it; the code
// itself when the table has none.
std::string nazwakodu(const std::string &kod, bool poangielsku);

// The alphabet a reading is of: its name, as "rot47 (angielski)" when a
// model of another language reads it. In English a file of a language of
// the table is its language, with the file's name after it when that is
// more than the language's plain one ("Polish (polski-utf8)"), and the
// language of the model that reads another's alphabet is named in English
// ("rot47 (English)"); an alphabet of no language (rot47, a file of the
// user's, -a) keeps its name.
std::string nazwaodczytu(const jezykdolamania &j, bool poangielsku);
