// Why a job stops short: a read, a write or the spool failed. The helper that
// finds it fills it in and returns; it travels up to main, which writes the
// message and ends the program with the status.
#pragma once

#include <string>

struct niepowodzenie {
    std::string komunikat; // for standard error, without "cezar: "
    int status = 1;
};
