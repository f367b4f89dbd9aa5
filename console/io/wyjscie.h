// Writing to the console: every text goes to standard output as bytes. A
// write that fails ends the job with status 1 and a message, whatever mode
// it runs in.
#pragma once

#include "console/io/niepowodzenie.h"
#include "console/io/system.h"

#include <cstdint>
#include <string>
#include <string_view>

// Standard output as the program has written it so far, made once by main
// and handed to whatever writes.
struct stanwyjscia {
    // In a terminal the line editor shows the prompt itself, so that it can
    // redraw it: with `wstrzymany`, the text after the last line end waits
    // in `zacheta` until then.
    bool wstrzymany = false;
    std::string zacheta;
    // The cause of the first write that failed: stdio keeps only that one
    // failed, and errno is gone by the time the failure is reported.
    int bladzapisu = 0;
    // A Windows console, shown UTF-8 text; the bytes of a character cut at
    // the end of a write wait in `urwany` for the rest of it.
    bool konsola = jestkonsola(1);
    std::string urwany;
    // A block written filled a pipe, and standard output's (if it is one)
    // was made larger.
    bool powiekszony = false;
    // Once a check has found that a write failed, its message: nothing more
    // is written, and every later check fails with it again.
    std::string awaria;
};

void wypisz(stanwyjscia &w, std::string_view tekst);
void wypiszliczbe(stanwyjscia &w, std::int32_t liczba);

// From now on the text after the last line end is held back as the prompt,
// for the line editor to show.
void wstrzymujzachete(stanwyjscia &w);

// The prompt held back, which the caller is to show; it is forgotten here.
std::string wezzachete(stanwyjscia &w);

// Writes the prompt held back, if any.
void wypiszzachete(stanwyjscia &w);

// Writes the bytes to standard output as they are (a Windows console is
// shown them as UTF-8 text, console/io/system.h), keeping the cause of a
// write that fails for sprawdzwyjscie.
void zapiszbajty(stanwyjscia &w, std::string_view tekst);

// Flushes standard output; false, with the message in `blad`, when a write
// has failed.
bool sprawdzwyjscie(stanwyjscia &w, niepowodzenie &blad);

// The end of the output: a character left cut on a Windows console is
// shown as its bytes.
void zakonczwyjscie(stanwyjscia &w);
