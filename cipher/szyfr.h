// The shift cipher over the loaded alphabet: letters move along the alphabet
// order within their own column, every other byte passes unchanged.
#pragma once

#include <cstdint>
#include <string>

std::string szyfruj(std::string tekst, std::int32_t klucz);
std::string odszyfruj(std::string tekst, std::int32_t klucz);
