// The menu loop of the program.
#pragma once

#include "console/io/wejscie.h"
#include "console/io/wyjscie.h"

// Runs the menu, reading `wejscie` and writing `wyjscie`, until the user
// chooses 0 or the input ends; returns the exit status.
int prowadzmenu(stanwejscia &wejscie, stanwyjscia &wyjscie);
