#pragma once

#include <QSettings>

namespace brevanta {

// The settings kept from run to run, under the user's XDG config folder:
// brevanta/brevanta.conf. Named here rather than through the application's
// name, which other parts of the desktop read.
QSettings ProgramSettings();

} // namespace brevanta
