// The steps of the menu's key search by name, over the loaded alphabet,
// jezyk: a letter profile (one entry per letter, N of them; first raw counts,
// then basis points; 64-bit, so that no text length overflows it) cleared,
// counted and scaled, each a plain scan. znajdzklucz itself takes every
// key's distance from one count (odleglosci.h); the tests and fuzz_tablice
// hold its numbers to these steps run key by key.
#pragma once

#include <cstdint>
#include <string>

void zerujtablice(std::int64_t *profil);
void liczlitery(std::string tekst, std::int64_t *profil);
void napunktybazowe(std::int64_t *profil);
