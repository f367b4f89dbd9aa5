// What the loader found in a language file, in the words of the messages:
// why the file is refused, what it is warned of, and the letters of a text
// that it leaves as they were.
#pragma once

#include "language/jezyk.h"
#include "language/pominiete.h"

#include <string>
#include <vector>

// A form as its file writes it, quoted, with control bytes escaped.
std::string pokazforme(std::uint32_t forma, bool utf8);

// Why the file is refused (stan.odmowa is not ZADNA), without "cezar: NAME: ";
// utf8 is the alphabet's, for showing a form.
std::string opisodmowy(const stanjezyka &stan, bool utf8);

// Why the letters of -a are refused (stan.odmowa is not ZADNA), each letter
// named by its place among them, and how to write a ring that can be used;
// a, as zbudujalfabet left it; podzielony: a ':' in the middle divided
// male:DUZE; dwukropek: the argument holds a ':'.
std::string opisodmowyliter(const stanjezyka &stan, const alfabet &a, bool podzielony, bool dwukropek);

// Each warning of a file that is used, the same way.
std::vector<std::string> opisyuwag(const stanjezyka &stan, bool utf8);

// "cezar: PATH: why" on standard error, the path shown escaped; dopisek, when
// not empty, follows after "; ".
void zglosodmowe(const std::string &sciezka, const stanjezyka &stan, bool utf8,
                 const std::string &dopisek = "");

// For the hint after a text shifted with the file `uzyty`: the letters found
// that it left as they were, and the fuller alphabet that shifts them.
std::string opispominietych(const std::string &uzyty, const pominiete &p, const std::string &pelny);
