// The switches: each argument, led by "/" or "-", changes the run settings.
// A bad argument ends the run with the banner, a message and an exit code.
#pragma once

// Applies the switches of argv[1] to argv[argc - 1], in order.
void command_line(int argc, char** argv);
