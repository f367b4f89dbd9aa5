// Where the languages are found: dane/ in the current folder, then the folder
// that CEZAR_DANE names, then the installed data folder beside the program;
// or the one folder that -d names. The folders are fixed once, from the
// command line and the environment, and handed to every search: the menu,
// the commands and `cezar jezyki` share this one search.
#pragma once

#include <string>
#include <vector>

// The search folders, in order, each ending in "/", every one named (some
// may be missing).
struct miejscajezykow {
    std::vector<std::string> katalogi;
};

// The folders searched without -d.
miejscajezykow miejscadomyslne();
// This one folder instead (the -d option).
miejscajezykow miejscawkatalogu(const std::string &katalog);

// The folders a search reads, in order: only those that may be folders now;
// a name that is missing or names something else is left out, one whose
// status cannot be read stays, so that reading it says why.
std::vector<std::string> katalogiszukania(const miejscajezykow &m);

// For a message: no language was found, and where the search looked.
std::string brakjezykow(const miejscajezykow &m);
// Where the search looks, every folder, for a message.
std::string miejscaszukania(const miejscajezykow &m);

struct znalezionyjezyk {
    std::string nazwa, sciezka, katalog;
};

// The file of the language named nazwa, as typed, in the first folder that
// has it; false when no folder has it or the name could lead out of a
// folder.
bool znajdzjezyk(const miejscajezykow &m, const std::string &nazwa, znalezionyjezyk &znaleziony);

// Every language found, by name; a name found in two folders counts where
// the search finds it first. False when a folder of the search cannot be
// read, with blad saying which and why (for a message, without "cezar: "):
// a list without that folder's languages could name the wrong one.
bool spisjezykow(const miejscajezykow &m, std::vector<znalezionyjezyk> &spis, std::string &blad);
