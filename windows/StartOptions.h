#pragma once

#include <QString>
#include <QStringList>

namespace brevanta {

class Zoom;

// What a run starts with, from its command line and the user's settings.
struct StartOptions {
    int zoom = 100;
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

} // namespace brevanta
