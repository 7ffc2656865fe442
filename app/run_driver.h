// The run driver: starts the run in its fixed order, settles switches that
// do not go together, and processes the editions one after another.
#pragma once

// Runs the program with the process's arguments; returns the exit status.
int run(int argc, char** argv);
