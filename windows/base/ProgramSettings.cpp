/*
 * Opens the settings store under fixed organisation and application names.
 */
#include "windows/base/ProgramSettings.h"

namespace brevanta {

QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("brevanta"), QStringLiteral("brevanta"));
}

} // namespace brevanta
