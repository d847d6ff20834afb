#pragma once

#include <QString>
#include <QStringList>

namespace brevanta {

class Zoom;

// What a run starts with, from its command line and the user's settings.
struct StartOptions {
    int zoom = 100;
    // Whether the level was given on the command line, for this run only,
    // rather than kept from the last run.
    bool zoomForThisRun = false;
    // For the user: a command-line value the program could not take.
    QString warning;
};

// Reads the command line (`--zoom=PERCENT`; `--help` and `--version` are
// answered on standard output and end the program; an unknown option is
// reported and ends it) and, where the command line says nothing, the
// settings kept from the last run. A --zoom value that is no level gives a
// warning and the designed size.
StartOptions ReadStartOptions(const QStringList& arguments);

// Whether the command line asks only for text (--help, --version), which
// is answered without opening any window, so also without a display.
bool AsksOnlyForText(int argc, char* argv[]);

// From now on the level the user zooms to is kept in the settings for the
// next start. A level given on the command line is for its run only and is
// not kept.
void RememberZoom(Zoom& zoom);

// Zooms to the level a run starts with and from then on keeps the levels the
// user chooses. A kept level that the screen has no room for is kept as the
// level that fits, so that the next start does not say so again; a level for
// this run only is never kept. Throws as Zoom::SetLevel does when the level
// does not fit.
void StartZoom(Zoom& zoom, const StartOptions& options);

} // namespace brevanta
