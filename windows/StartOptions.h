#pragma once

#include "workbench/worksheet/WorksheetOptions.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace brevanta {

class Announcer;
class Zoom;

// What the command line asks of a run. It is read before any window system
// is opened, so that help, the version and a mistake of use are answered
// with no display at all.
struct CommandLine {
    enum class Ask {
        Run, // open the windows
        Answer, // print `out`, end with status 0
        Mistake, // print `err`, end with status 2
        Worksheet, // write the worksheet `worksheet` asks for, open no window
    };
    Ask ask = Ask::Run;
    QString out;
    QString err;
    // The --zoom value as given, when given.
    std::optional<QString> zoom;
    // With --worksheet: its options as given.
    WorksheetOptionTexts worksheet;
    // The --lang code, when given: always one of a language the program has.
    // Set on a mistake too, where the code was good.
    std::optional<QString> language;
    // The file to open, as given; empty when none is.
    QString file;
};

// Reads the program's arguments, the program's name first: its own options
// (`--zoom=PERCENT`, `--lang=CODE`, `-h`/`--help`, `--help-all`, `-v`/`--version`, short
// ones also run together as in `-hv`; `--worksheet` and the options that
// belong to it, whose values are read later) and Qt's standard options, in the
// forms Qt takes them (`-platform offscreen`, `--platform offscreen`,
// `-style=fusion`, ...), which are left to Qt; and one argument, the file to
// open. Anything else is a mistake: an unknown option, an option without its
// value, or a second argument. `bytes`, when given, are the same arguments
// as the system handed them over: the worksheet's title is taken from there,
// so that a byte that is not UTF-8 is seen as such.
//
// What it says (the help, a mistake) is worded in the language installed at
// the time (InstallLanguage); `language` is read first and set on a mistake
// too, so that a command line read once without a language tells the
// language to read it again in.
CommandLine ReadCommandLine(const QStringList& arguments, const std::vector<std::string>& bytes = {});

// What a run starts with, from its command line and the user's settings.
struct StartOptions {
    int zoom = 100;
    // Whether the level was given on the command line, for this run only,
    // rather than kept from the last run.
    bool zoomForThisRun = false;
    // The file to open at the start; empty for none.
    QString file;
    // For the user: a command-line value the program could not take.
    QString warning;
    // For the user: the settings kept from the last run could not be read,
    // and why; said once the windows are open.
    QString settingsProblem;
};

// The zoom of a run that opens its windows: the --zoom value of the command
// line or, where it says nothing, the level kept from the last run. A
// --zoom value that is no level gives a warning and the designed size.
StartOptions ReadStartOptions(const CommandLine& commandLine);
// The same from the program's arguments, the program's name first; a
// command line that is no run's starts as one without options.
StartOptions ReadStartOptions(const QStringList& arguments);

// From now on the level the user zooms to is kept in the settings for the
// next start. A level given on the command line is for its run only and is
// not kept. When the settings cannot be written, the user is told once,
// through the error report and `announcer` (if any), and the zoom goes on.
void RememberZoom(Zoom& zoom, Announcer* announcer = nullptr);

// Zooms to the level a run starts with and from then on keeps the levels the
// user chooses. A kept level that the screen has no room for is kept as the
// level that fits, so that the next start does not say so again; a level for
// this run only is never kept. Settings that could not be read are said
// here, and then not again when they cannot be written either. Throws as
// Zoom::SetLevel does when the level does not fit.
void StartZoom(Zoom& zoom, const StartOptions& options, Announcer* announcer = nullptr);

} // namespace brevanta
