// The path of a language's file, built from the name the user typed.
#pragma once

#include <string>

// Sets sciezka to "dane/" + nazwa + ".txt" and returns true, unless the name
// could lead anywhere but to a file directly in dane/; then returns false.
bool zbudujsciezke(const std::string &nazwa, std::string &sciezka);
