// What is offered after a name that names no language (console/languages/
// wyborjezyka.h), in the words of the messages.
#pragma once

#include "console/languages/wyborjezyka.h"

#include <string>

// The menu's hint: the names most likely meant, as a question; else why none
// can be offered; else "dostepne jezyki: " and every file that can be used.
// Names are shown as widocznanazwa shows them.
std::string podpowiedzmenu(const wyborjezyka &w);

// The command line's line after "nieznany jezyk": the names most likely
// meant, as a question; else why none can be offered; else the command that
// lists the languages.
std::string podpowiedzpolecenia(const wyborjezyka &w);
