// Letter profiles of the loaded alphabet, jezyk, as the menu's key search
// builds them: one entry per letter (N of them), first raw counts, then basis
// points. 64-bit, so that no text length overflows it.
#pragma once

#include <cstdint>
#include <string>

void zerujtablice(std::int64_t *profil);
void liczlitery(std::string tekst, std::int64_t *profil);
void napunktybazowe(std::int64_t *profil);
