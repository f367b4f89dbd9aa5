// Where the languages are found: dane/ in the current folder, then the folder
// that CEZAR_DANE names, then the installed data folder beside the program.
// The menu, the commands and `cezar jezyki` share this one search.
#pragma once

#include <string>
#include <vector>

// The folders searched, in order, each ending in "/"; only those that exist,
// unless `wszystkie`.
std::vector<std::string> katalogijezykow(bool wszystkie = false);

// For a message: no language was found, and where the search looked.
std::string brakjezykow();

// Searches this one folder instead (the -d option).
void ustawkatalog(const std::string &katalog);

// The path of the file of the language named nazwa, as typed, in the first
// folder that has it; false when no folder has it or the name could lead
// out of a folder.
bool znajdzjezyk(const std::string &nazwa, std::string &sciezka);

struct znalezionyjezyk {
    std::string nazwa, sciezka, katalog;
};

// Every language found, by name; a name found in two folders counts where
// the search finds it first.
std::vector<znalezionyjezyk> spisjezykow();

// The names of the languages found that can be used, joined by ", " (for
// messages and hints).
std::string nazwyjezykow();
