// The colour configuration file QEL.CFG: tokens that set the colour numbers
// of the five coloured elements of a report. A missing file changes nothing.
#pragma once

// Reads QEL.CFG from the current directory, if there is one.
void config_file();
