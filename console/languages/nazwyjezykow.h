// Languages as the command line's messages name them: in English in an
// English interface, else by the names of their files, as they always were.
#pragma once

#include "cryptanalysis/lamanie.h"
#include "language/nazwy.h"

#include <string>

// A language of the table: its English name in English, else the name its
// files begin with (angielski).
std::string nazwajezyka(const nazwyjezyka &j);

// A language by its code (ISO 639-1), as nazwajezyka names it; the code
// itself when the table has none.
std::string nazwakodu(const std::string &kod);

// The alphabet a reading is of, for the verdict, -l and -w, named as
// cryptanalysis/nazwyodczytow.h says for the messages' language.
std::string nazwaodczytu(const jezykdolamania &j);
