// The shift cipher over an alphabet: letters move along the alphabet order
// within their own column, every other byte passes unchanged. szyfruj and
// odszyfruj shift over the loaded alphabet, jezyk.
#pragma once

#include "language/jezyk.h"

#include <cstdint>
#include <string>

std::string szyfrujtekst(const alfabet &a, std::string tekst, std::int32_t klucz);
std::string odszyfrujtekst(const alfabet &a, std::string tekst, std::int32_t klucz);

std::string szyfruj(std::string tekst, std::int32_t klucz);
std::string odszyfruj(std::string tekst, std::int32_t klucz);
