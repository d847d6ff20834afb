#pragma once

#include <QStringList>

#include <string>
#include <vector>

namespace brevanta {

struct CommandLine;

// A command line that opens no window: the help, the version, a mistake of
// use, or a worksheet written to a file. `first` is the command line as
// read before any language was chosen; it is read again once the run's
// language is in (the --lang code, else the desktop's), so that all of it is
// said in that language. Needs no display. `program` is the name the
// program was started by (argv[0]); `arguments` and `bytes` the whole
// command line as ReadCommandLine takes it. Returns the exit status: 0, 2
// for a mistake of use, or the worksheet's (RunWorksheetCommand).
int RunWithoutWindows(const char* program, const QStringList& arguments, const std::vector<std::string>& bytes,
                      const CommandLine& first);

} // namespace brevanta
