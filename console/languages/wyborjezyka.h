// What a language's name names, walked once: a language file by its name,
// else (on the command line) a language by its code, English or Polish name
// (language/nazwy.h) with its files that the search finds; for a name that
// names nothing, the names to offer, from the same list of files.
#pragma once

#include "console/languages/katalogi.h"
#include "language/jezyk.h"
#include "language/nazwy.h"

#include <string>
#include <vector>

// How a name is read. The menu takes a file's name exactly as typed and
// offers files' names; the command line takes a file's name changed only by
// the blanks around it or a ".txt" after it too, then a language's name, and
// offers languages' names besides.
enum class czytanienazwy { MENU, POLECENIE };

enum class rodzajwyboru {
    PLIK,      // a file's name (pliki holds the file)
    JEZYK,     // a language's name; pliki holds its files found (none, perhaps)
    NIEZNANY,  // neither: podobne, dostepne and blad say what to offer
    BLAD,      // a folder of the search could not be read: blad says why
};

struct wyborjezyka {
    rodzajwyboru rodzaj = rodzajwyboru::NIEZNANY;
    const nazwyjezyka *jezyk = nullptr;   // JEZYK
    std::vector<znalezionyjezyk> pliki;   // PLIK: the file; JEZYK: the language's, by name
    // NIEZNANY, when asked for: the names most likely meant, as shown in
    // messages, first the locale's file of a language the name names; the
    // names of the files found that can be used; and, when there is none or
    // the search failed, why (for a message, without "cezar: ").
    std::vector<std::string> podobne, dostepne;
    std::string blad;
};

// The name read as `jak` says against the files of the search folders: a
// file's name first, as the menu takes it, then a language's. The folders are
// listed once, and only when the name is no file's: for a language's files,
// or, with `podpowiedzi`, for the names to offer.
wyborjezyka wybierzjezyk(const miejscajezykow &m, const std::string &nazwa, czytanienazwy jak,
                         bool podpowiedzi = true);

// Of a language's files (not empty), the one for texts in that encoding
// (console/languages/kodowanie.h): NAME-ENCODING, else the plain NAME (whose
// letters every ASCII-based encoding holds), else NAME-utf8, else the first.
const znalezionyjezyk &plikdlakodowania(const std::vector<znalezionyjezyk> &pliki, const nazwyjezyka &j,
                                        const std::string &kodowanie);

// The language's file for the locale's encoding when it is another file than
// the one given, loaded into a; false when there is none, or it is refused.
bool pelniejszyalfabet(const miejscajezykow &m, const std::string &nazwapliku, znalezionyjezyk &pelny,
                       alfabet &a);
