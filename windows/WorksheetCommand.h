#pragma once

namespace brevanta {

struct CommandLine;

// Runs a worksheet's command line (`brevanta --worksheet ...`): writes the
// sheet its options ask for to the --output file, whole or not at all, and
// prints the sheet code on standard output. Opens no window and needs no
// display. Returns the exit status: 0 when the file is written, 1 when it
// cannot be (the system's reason on standard error), 2 for a value the
// options cannot take (what is wrong on standard error).
int RunWorksheetCommand(const CommandLine& line);

} // namespace brevanta
