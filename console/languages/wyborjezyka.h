// What a language's name on the command line names: a language file by its
// name, else a language by its code, English or Polish name (language/nazwy.h)
// with its files that the search finds; which of them fits the locale's
// encoding; and the names to offer for a name that names nothing.
#pragma once

#include "console/languages/katalogi.h"
#include "language/jezyk.h"
#include "language/nazwy.h"
#include "language/pominiete.h"

#include <string>
#include <vector>

enum class rodzajwyboru {
    PLIK,      // a file's name, exactly, or with blanks around it or .txt after it
    JEZYK,     // a language's name; pliki holds its files found (none, perhaps)
    NIEZNANY,  // neither
    BLAD,      // a folder of the search could not be read: blad says why
};

struct wyborjezyka {
    rodzajwyboru rodzaj = rodzajwyboru::NIEZNANY;
    const nazwyjezyka *jezyk = nullptr;   // JEZYK
    std::vector<znalezionyjezyk> pliki;   // PLIK: the file; JEZYK: the language's, by name
    std::string blad;
};

// A file's name comes first, as the menu takes it; a name changed only by
// the blanks around it or a ".txt" after it is still that file's. Only then
// is it read as a language's name.
wyborjezyka wybierzjezyk(const std::string &nazwa);

// The files of the language among those found, by name.
std::vector<znalezionyjezyk> plikijezyka(const std::vector<znalezionyjezyk> &spis, const nazwyjezyka &j);

// The locale's character encoding as the suffixes of language files write it,
// in lowercase without '-' or '_': "utf8", "iso88592", "cp1250"; for the C
// locale "ansi_x3.4-1968" becomes "ansix3.41968", which no file has.
std::string kodowanielokalu();

// Of a language's files (not empty), the one for texts in that encoding:
// NAME-ENCODING, else the plain NAME (whose letters every ASCII-based
// encoding holds), else NAME-utf8, else the first.
const znalezionyjezyk &plikdlakodowania(const std::vector<znalezionyjezyk> &pliki, const nazwyjezyka &j,
                                        const std::string &kodowanie);

// The language's file for the locale's encoding when it is another file than
// the one given, loaded into a; false when there is none, or it is refused.
bool pelniejszyalfabet(const std::string &nazwapliku, znalezionyjezyk &pelny, alfabet &a);

// The names most likely meant by one that names nothing, as shown in
// messages: files found that can be used and, with `jezyki`, the codes,
// English and Polish names of the languages that have such a file; first
// the locale's file of a language the name names. Empty when nothing is
// close, or when the search fails (then blad says why).
std::vector<std::string> podobnejezyki(const std::string &nazwa, bool jezyki, std::string &blad);

// For the hint after a text shifted with the file `uzyty`: the letters found
// that it left as they were, and the fuller alphabet that shifts them.
std::string opispominietych(const std::string &uzyty, const pominiete &p, const std::string &pelny);

// Whether standard error is a terminal: someone there reads a hint.
bool bledyterminalem();
