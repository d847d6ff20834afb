#pragma once

namespace brevanta {

struct CommandLine;

// Runs a worksheet's command line (`brevanta --worksheet ...`): writes the
// sheet its options ask for to the --output file, whole or not at all, and
// then prints the sheet code on standard output. Opens no window and needs
// no display, but a QGuiApplication (on any platform) and the run's language
// installed. Returns the exit status: 0 when the file is written and the
// code printed; 1 when the file cannot be written (the system's reason on
// standard error, nothing left behind) or the code cannot be printed (the
// file stays, and standard error says so); 2 for a value the options cannot
// take (what is wrong on standard error).
int RunWorksheetCommand(const CommandLine& line);

} // namespace brevanta
