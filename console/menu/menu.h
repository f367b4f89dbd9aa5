// The menu loop of the program.
#pragma once

// Runs the menu until the user chooses 0 or the input ends; returns the exit
// status.
int prowadzmenu();
