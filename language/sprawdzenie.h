// The checks of an alphabet just read: the forms that would make the shift
// impossible to undo, and the slips that load but were likely not meant.
#pragma once

#include "language/jezyk.h"

// Where the letters stand in the file: the line of each letter's lowercase
// and uppercase form, and the letter whose uppercase form the file lacks
// (the last one read, when its entry broke off), or -1.
struct miejscaliter {
    int male[MAKSLITER];
    int duze[MAKSLITER];
    int bezduzej = -1;
};

// Refuses in stan a repeated form or a ring of letters of one form and of
// two (either would make the shift impossible to undo), or adds the
// warnings on the forms that are no letters and on the weights' sum. a
// holds at least two letters.
void sprawdzalfabet(const alfabet &a, const miejscaliter &miejsca, stanjezyka &stan);
