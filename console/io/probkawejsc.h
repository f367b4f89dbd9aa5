// The part of a long input that the n-gram score reads: the whole input when
// it is short, else pieces spread evenly over it.
#pragma once

#include "console/io/schowek.h"
#include "console/io/strumienie.h"

#include <string>
#include <vector>

// Up to PROBKA bytes of the inputs as their first reading gave them (the
// spool holds those that cannot be read again): all of them when they are no
// longer, else KAWALKI pieces from evenly spaced places, each from a blank to
// a blank, joined by line ends, into `probka`. A file is opened for its
// pieces alone. False when one cannot be read again.
bool wybierzprobke(std::vector<plikwejsciowy> &zrodla, schowek &s, std::string &probka, niepowodzenie &blad);
