// The menu loop of the program.
#pragma once

#include "console/io/wejscie.h"
#include "console/io/wyjscie.h"
#include "console/languages/katalogi.h"

// Runs the menu, its languages found in the folders m, reading `wejscie` and
// writing `wyjscie`, until the user chooses 0 or the input ends; returns the
// exit status.
int prowadzmenu(const miejscajezykow &m, stanwejscia &wejscie, stanwyjscia &wyjscie);
