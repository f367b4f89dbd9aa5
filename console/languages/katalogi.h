// Where the languages are found: dane/ in the current folder, then the folder
// that CEZAR_DANE names, then the installed data folder beside the program.
// The menu, the commands and `cezar jezyki` share this one search.
#pragma once

#include <string>
#include <vector>

// The folders searched, in order, each ending in "/"; unless `wszystkie`,
// only those that may be folders: a name that is missing or names something
// else is left out, one whose status cannot be read stays, so that reading
// it says why.
std::vector<std::string> katalogijezykow(bool wszystkie = false);

// For a message: no language was found, and where the search looked.
std::string brakjezykow();
// Where the search looks, every folder, for a message.
std::string miejscaszukania();

// Searches this one folder instead (the -d option).
void ustawkatalog(const std::string &katalog);

struct znalezionyjezyk {
    std::string nazwa, sciezka, katalog;
};

// The file of the language named nazwa, as typed, in the first folder that
// has it; false when no folder has it or the name could lead out of a
// folder.
bool znajdzjezyk(const std::string &nazwa, znalezionyjezyk &znaleziony);

// Every language found, by name; a name found in two folders counts where
// the search finds it first. False when a folder of the search cannot be
// read, with blad saying which and why (for a message, without "cezar: "):
// a list without that folder's languages could name the wrong one.
bool spisjezykow(std::vector<znalezionyjezyk> &spis, std::string &blad);

// For the hint after an unknown language: "dostepne jezyki: " and the names
// found of the languages that can be used, or why there are none
// (brakjezykow, or the folder that cannot be read). Names are shown as
// widocznanazwa shows them.
std::string dostepnejezyki();
