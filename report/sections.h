// Report sections: the six category lists of one edition, or of the compiled
// list, written to output as headed sections in the order of print_order.
#pragma once

#include "library/date_list.h"

// Writes the sections of the six lists to output.
void output_data(DATE* highlight, DATE* birthday, DATE* event, DATE* rember, DATE* deaths,
                 DATE* religion);
// Writes the entries of one list that has at least one entry.
void print_dates(DATE* head);
// Display name of edition letter x for the headings; "" for E and unknown letters.
const char* Edition_Name(char x);
