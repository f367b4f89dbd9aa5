// The jobs the command line asks for; each returns the exit status.
#pragma once

#include "console/commands/polecenia.h"
#include "console/io/wyjscie.h"

// Runs the job, writing through `wy`. A read, a write or the spool that
// failed ends it at once, with the message in `blad` for main to write
// (output already written stays written).
int wykonajpolecenie(const polecenie &p, stanwyjscia &wy, niepowodzenie &blad);
