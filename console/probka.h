// The part of a long input that the n-gram score reads: the whole input when
// it is short, else pieces spread evenly over it.
#pragma once

#include "console/strumienie.h"

#include <string>
#include <vector>

// Up to PROBKA bytes of the inputs (zapamietane holds what could not be read
// again): all of them when they are no longer, else KAWALKI pieces from
// evenly spaced places, each from a blank to a blank, joined by line ends.
// Leaves every file at its start.
std::string wybierzprobke(std::vector<zrodlo> &zrodla, const std::vector<std::string> &zapamietane);
