// "Did you mean": the names most likely meant by one typed that names
// nothing (a language, a command, an option, a method), as a question.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// At most this many names are offered.
constexpr std::size_t ILEPODPOWIEDZI = 5;

// "czy chodzi o: a, b?" for those names.
std::string pytanieonazwe(const std::vector<std::string> &nazwy);

// That question for the names of the list closest to the typed one, by the
// rule of najblizszenazwy (language/nazwy.h), in the list's order; empty
// when none is close.
std::string zapytajonazwe(const std::string &wpisana, const std::vector<std::string> &nazwy);
