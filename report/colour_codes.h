// Colour codes and the line prefix. Every coloured piece of text asks here
// for its code; whether that is an ANSI escape, a PCBoard @X code or nothing
// is decided only here, from the run settings.
#pragma once

// Code text of colour number x (1-16 colours, 17 clear screen); y is 1 for
// report text, which may take PCBoard codes, and 0 for console text.
const char* ansi(int x, int y);
// The prefix that begins every line of report text: ";" in logoff-script form.
const char* Pcb_blt();
