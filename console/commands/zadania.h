// The jobs the command line asks for; each returns the exit status.
#pragma once

#include "console/commands/polecenia.h"
#include "console/io/wyjscie.h"

int wykonajpolecenie(const polecenie &p, stanwyjscia &wy);
