// The menu loop of the program.
#pragma once

#include "console/languages/katalogi.h"

// Runs the menu until the user chooses 0 or the input ends, its languages
// found in the folders m; returns the exit status.
int prowadzmenu(const miejscajezykow &m);
