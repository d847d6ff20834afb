#include "windows/StartOptions.h"

#include "windows/view/WindowZoom.h"
#include "workbench/view/Zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSettings>

namespace brevanta {

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

// Under the user's XDG config folder: brevanta/brevanta.conf. Named here
// rather than through the application's name, which other parts of the
// desktop read.
QSettings ProgramSettings()
{
    return QSettings(QStringLiteral("brevanta"), QStringLiteral("brevanta"));
}

} // namespace

StartOptions ReadStartOptions(const QStringList& arguments)
{
    QCoreApplication::setApplicationVersion(QStringLiteral(BREVANTA_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Multiplies integer matrices step by step."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption zoomOption(
        QStringLiteral("zoom"),
        QStringLiteral("Shows the windows at PERCENT of their size for this run: %1.")
            .arg(QString::fromStdString(ZoomLevelList())),
        QStringLiteral("PERCENT"));
    parser.addOption(zoomOption);
    parser.process(arguments);

    StartOptions options;
    if (parser.isSet(zoomOption)) {
        options.zoomForThisRun = true;
        std::string error;
        const QString given = parser.value(zoomOption);
        if (const auto level = ParseZoomLevel(given.toStdString(), error)) options.zoom = *level;
        else options.warning = QString::fromStdString(error) + QStringLiteral("; starting at 100 %.");
        return options;
    }
    bool number = false;
    const int kept = ProgramSettings().value(kZoomKey, kActualSize).toInt(&number);
    // A level that is no level any more (an edited file) is passed over.
    if (number && IsZoomLevel(kept)) options.zoom = kept;
    return options;
}

bool AsksOnlyForText(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--")) break;
        for (const char* text : {"-h", "-?", "--help", "--help-all", "-v", "--version"})
            if (argument == QLatin1String(text)) return true;
    }
    return false;
}

void RememberZoom(Zoom& zoom)
{
    QObject::connect(&zoom, &Zoom::LevelChanged, &zoom, [](int level) {
        QSettings settings = ProgramSettings();
        settings.setValue(kZoomKey, level);
    });
}

void StartZoom(Zoom& zoom, const StartOptions& options)
{
    if (!options.zoomForThisRun) {
        RememberZoom(zoom);
        if (options.zoom != zoom.Level()) zoom.SetLevel(options.zoom);
        return;
    }
    // Kept from here on, whether or not the level for this run fits.
    try {
        if (options.zoom != zoom.Level()) zoom.SetLevel(options.zoom);
    } catch (...) {
        RememberZoom(zoom);
        throw;
    }
    RememberZoom(zoom);
}

} // namespace brevanta
