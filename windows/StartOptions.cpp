#include "windows/StartOptions.h"

#include "workbench/Words.h"

#include "windows/base/Announcer.h"
#include "windows/base/FailureReport.h"
#include "windows/base/ProgramSettings.h"
#include "windows/view/WindowZoom.h"
#include "workbench/Exceptions.h"
#include "workbench/view/Zoom.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevanta {

namespace {

const QString kZoomKey = QStringLiteral("view/zoom");

// The options every Qt program takes, as Qt reads them: with one dash or
// two, the value as the next argument, or for a few after "=". Qt takes
// them out of the command line when it opens the display; they are listed
// here so that the program's own options can be read before that, without
// a display, and so that --help-all shows them.
struct QtOption {
    const char* name;
    const char* value; // nullptr: a switch
    bool equalsForm; // also "-name=value"
    bool separateValue; // the value as the next argument
    const char* description;
};
constexpr QtOption kQtOptions[] = {
    {"platform", "platformName[:options]", false, true, "The window system plugin, such as xcb, wayland or offscreen."},
    {"platformpluginpath", "path", false, true, "Where to look for window system plugins."},
    {"platformtheme", "theme", false, true, "The desktop theme plugin."},
    {"plugin", "plugin", false, true, "A further plugin to load; may be given more than once."},
    {"qwindowgeometry", "geometry", false, true, "Size and place of the main window, as 677x453+50+50."},
    {"qwindowicon", "icon", false, true, "The windows' icon."},
    {"qwindowtitle", "title", false, true, "The title of the first window."},
    {"reverse", nullptr, false, false, "Lays the windows out from right to left."},
    {"session", "session", false, true, "Restores an earlier session of the desktop."},
    {"style", "style", true, true, "The widget style, such as fusion."},
    {"stylesheet", "file", true, true, "A Qt style sheet to apply."},
    {"widgetcount", nullptr, false, false, "Prints how many widgets were left at the end."},
    {"qmljsdebugger", "value", true, false, "QML/JS debugger settings (given as -qmljsdebugger=value)."},
    // X11's own, through the xcb plugin.
    {"display", "display", false, true, "The X display to open, in place of $DISPLAY."},
    {"name", "name", false, true, "The instance name of the windows for the X window manager."},
    {"visual", "id", false, true, "The X visual to use."},
    {"nograb", nullptr, false, false, "Never grabs the mouse (for debuggers)."},
    {"dograb", nullptr, false, false, "Grabs the mouse even in a debugger."},
    {"geometry", "geometry", false, true, "As -qwindowgeometry, on X11."},
    {"icon", "icon", false, true, "As -qwindowicon, on X11."},
    {"title", "title", false, true, "As -qwindowtitle, on X11."},
};

const QtOption* QtOptionNamed(QStringView name)
{
    for (const QtOption& option : kQtOptions)
        if (name == QLatin1String(option.name)) return &option;
    return nullptr;
}

QString ProgramName(const QStringList& arguments)
{
    const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
    return name.isEmpty() ? QStringLiteral("brevanta") : name;
}

const QString kHelp = QStringLiteral("help");
const QString kHelpAll = QStringLiteral("help-all");
const QString kVersion = QStringLiteral("version");
const QString kZoom = QStringLiteral("zoom");
const QString kLang = QStringLiteral("lang");

// "en (English), de (Deutsch) and es (Español)": the languages --lang takes.
QString LanguageList()
{
    QStringList names;
    for (const Language& language : kLanguages)
        names << QStringLiteral("%1 (%2)").arg(QLatin1String(language.code.data()),
                                               QString::fromUtf8(language.name.data(), language.name.size()));
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

const QString kWorksheet = QStringLiteral("worksheet");
// X11's window title option, and with --worksheet the sheet's title.
const QString kTitle = QStringLiteral("title");

// "--tasks" and the like, written with the value as the next argument: the
// value is the program's, even where it looks like an option of Qt's
// ("--title -display").
bool TakesNextArgument(const QString& argument, bool worksheet)
{
    if (!argument.startsWith(QLatin1String("--"))) return false;
    const QStringView name = QStringView(argument).mid(2);
    if (name == kZoom || name == kLang) return true;
    if (name == kTitle) return worksheet;
    for (const WorksheetOptionHelp& option : kWorksheetOptionHelp)
        if (!option.value.empty()
            && name == QLatin1String(option.name.data(), static_cast<qsizetype>(option.name.size())))
            return true;
    return false;
}

// The program's own options; Qt's are there for the help text only, shown
// by --help-all.
void AddOptions(QCommandLineParser& parser, bool qtOptionsShown)
{
    parser.setApplicationDescription(QStringLiteral("Multiplies integer matrices step by step."));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}, QStringLiteral("Shows the options and ends.")));
    parser.addOption(
        QCommandLineOption(kHelpAll, QStringLiteral("Shows the options, Qt's standard options too, and ends.")));
    parser.addOption(
        QCommandLineOption(QStringList{QStringLiteral("v"), kVersion}, QStringLiteral("Shows the version and ends.")));
    parser.addOption(QCommandLineOption(kZoom,
                                        QStringLiteral("Shows the windows at PERCENT of their size for this run: %1.")
                                            .arg(QString::fromStdString(ZoomLevelList())),
                                        QStringLiteral("PERCENT")));
    parser.addOption(QCommandLineOption(kLang,
                                        QStringLiteral("Shows the program in LANGUAGE for this run, in place of the "
                                                       "desktop's language: %1.")
                                            .arg(LanguageList()),
                                        QStringLiteral("LANGUAGE")));
    for (const WorksheetOptionHelp& help : kWorksheetOptionHelp) {
        const auto text = [](std::string_view words) {
            return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
        };
        QCommandLineOption option(text(help.name), text(help.description));
        if (!help.value.empty()) option.setValueName(text(help.value));
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A Brevanta file to open."),
                                 QStringLiteral("[FILE]"));
    for (const QtOption& qt : kQtOptions) {
        // Listed with the worksheet's options, whose --title takes its place
        // in a worksheet's command line.
        if (QLatin1String(qt.name) == kTitle) continue;
        QCommandLineOption option(QLatin1String(qt.name), QLatin1String(qt.description));
        if (qt.value) option.setValueName(QLatin1String(qt.value));
        if (!qtOptionsShown) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString HelpText(const QString& program, bool qtOptionsShown)
{
    QCommandLineParser parser;
    AddOptions(parser, qtOptionsShown);
    // Read before any application object exists, which is where the parser
    // would take the program's name from.
    QString text = parser.helpText();
    text.replace(QStringLiteral("<executable_name>"), program);
    if (!qtOptionsShown)
        text += QStringLiteral("\nQt's standard options (-platform, -style, -display, ...) are taken too; "
                               "--help-all lists them.\n");
    return text;
}

CommandLine Mistake(const QString& program, const QString& what)
{
    CommandLine line;
    line.ask = CommandLine::Ask::Mistake;
    line.err = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, what);
    return line;
}

// Tells the user that the zoom level will not be kept, and goes on. Said as
// the report is shown, once the event at hand is over: at the start, the
// window is on screen by then, and a screen reader hears it.
void SayNotKept(const QString& sentence, Announcer* announcer)
{
    RunHandler([&] { throw Exception(sentence.toStdString()); });
    if (announcer) QTimer::singleShot(0, announcer, [announcer, sentence] { announcer->Say(sentence); });
}

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The system's reason why `file` cannot be read, as its own calls give it
// (QFile only says "Unknown error" for a folder, for one); empty when the
// file reads.
QString ReadProblem(const QString& file)
{
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return SystemReason(errno);
    char byte;
    const bool reads = ::read(fd, &byte, 1) >= 0;
    const int error = errno;
    ::close(fd);
    return reads ? QString() : SystemReason(error);
}

// The system's reason why `file` cannot be written as QSettings writes it:
// the folder made where it is missing, a new file written beside the old
// one and put in its place. Probes with a file of its own, removed at once.
QString WriteProblem(const QString& file)
{
    const QFileInfo info(file);
    if (info.isDir()) return SystemReason(EISDIR);
    // QSettings keeps nothing it could not read first.
    if (info.exists())
        if (QString reason = ReadProblem(file); !reason.isEmpty()) return reason;
    QString folder = info.absolutePath();
    QString missing;
    while (!QFileInfo::exists(folder)) {
        missing = folder;
        folder = QFileInfo(folder).absolutePath();
    }
    if (!QFileInfo(folder).isDir()) return SystemReason(ENOTDIR);
    if (!missing.isEmpty()) {
        if (::mkdir(QFile::encodeName(missing).constData(), 0700) != 0) return SystemReason(errno);
        ::rmdir(QFile::encodeName(missing).constData());
        return {};
    }
    QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.brevanta-probe-XXXXXX"));
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return SystemReason(errno);
    ::close(fd);
    ::unlink(probe.constData());
    return {};
}

// Why the settings file failed, in the system's words: QSettings only says
// that it failed.
QString NotKeptText(const QSettings& settings, SettingsFault fault)
{
    const QString file = settings.fileName();
    const QString reason = settings.status() == QSettings::FormatError
        ? QString::fromUtf8(Tr(kNotInSettingsFormat).data())
        : fault == SettingsFault::CannotRead ? ReadProblem(file)
                                             : WriteProblem(file);
    return QString::fromStdString(ZoomNotKeptText(fault, file.toStdString(), reason.toStdString()));
}

void KeepZoom(Zoom& zoom, Announcer* announcer, std::shared_ptr<bool> told)
{
    QObject::connect(&zoom, &Zoom::LevelChanged, &zoom, [announcer = QPointer<Announcer>(announcer), told](int level) {
        QSettings settings = ProgramSettings();
        settings.setValue(kZoomKey, level);
        settings.sync();
        if (settings.status() == QSettings::NoError || *told) return;
        *told = true;
        SayNotKept(NotKeptText(settings, SettingsFault::CannotWrite), announcer);
    });
}

} // namespace

CommandLine ReadCommandLine(const QStringList& arguments)
{
    const QString program = ProgramName(arguments);
    // A worksheet's command line opens no window: its --title is the
    // sheet's, not Qt's.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const bool worksheet = arguments.mid(0, end).contains(QStringLiteral("--") + kWorksheet);
    // Qt's options out first: "-platform" would otherwise read as the short
    // options p, l, a, t, f, o, r and m.
    QStringList own{arguments.isEmpty() ? program : arguments.first()};
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            own += arguments.mid(i);
            break;
        }
        if (TakesNextArgument(argument, worksheet)) {
            own << argument;
            if (i + 1 < arguments.size()) own << arguments[++i];
            continue;
        }
        if (argument.size() < 2 || !argument.startsWith(u'-')) {
            own << argument;
            continue;
        }
        const QStringView bare = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = bare.indexOf(u'=');
        if (equals >= 0) {
            const QtOption* qt = QtOptionNamed(bare.left(equals));
            if (qt && qt->equalsForm) continue;
        } else if (const QtOption* qt = QtOptionNamed(bare)) {
            if (qt->separateValue) {
                if (i + 1 == arguments.size())
                    return Mistake(program, QStringLiteral("Missing value after '%1'.").arg(argument));
                ++i;
            }
            if (qt->value == nullptr || qt->separateValue) continue;
        }
        own << argument;
    }

    QCommandLineParser parser;
    AddOptions(parser, false);
    if (!parser.parse(own)) return Mistake(program, parser.errorText());
    for (const QtOption& qt : kQtOptions)
        if (parser.isSet(QLatin1String(qt.name)) && !(worksheet && QLatin1String(qt.name) == kTitle))
            // A Qt option in a form Qt does not take: "--style" at the end, or
            // "-platform=xcb".
            return Mistake(program, QStringLiteral("Qt's option '%1' is not written as Qt takes it.").arg(qt.name));
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Mistake(program,
                       QStringLiteral("Unexpected argument '%1': %2 opens one file at a time.").arg(files[1], program));

    CommandLine line;
    if (parser.isSet(kVersion))
        line.out += program + QLatin1Char(' ') + QStringLiteral(BREVANTA_VERSION) + QLatin1Char('\n');
    if (parser.isSet(kHelpAll)) line.out += HelpText(program, true);
    else if (parser.isSet(kHelp)) line.out += HelpText(program, false);
    if (!line.out.isEmpty()) line.ask = CommandLine::Ask::Answer;
    if (parser.isSet(kZoom)) line.zoom = parser.value(kZoom);
    if (!files.isEmpty()) {
        if (worksheet)
            return Mistake(
                program,
                QStringLiteral("--worksheet opens no file: '%1' is not one of its options.").arg(files.first()));
        line.file = files.first();
    }
    if (parser.isSet(kLang)) {
        // Only a code of the list is taken: the value never reaches a path.
        const QString value = parser.value(kLang);
        const auto shipped = ShippedLanguage(value.toStdString());
        if (!shipped)
            return Mistake(program,
                           QStringLiteral("Unknown language '%1'; the languages are %2.").arg(value, LanguageList()));
        line.language = QString::fromLatin1(shipped->data(), static_cast<qsizetype>(shipped->size()));
    }
    if (!worksheet) {
        for (const WorksheetOptionHelp& option : kWorksheetOptionHelp) {
            const QString name = QString::fromLatin1(option.name.data(), static_cast<qsizetype>(option.name.size()));
            if (name != kTitle && parser.isSet(name))
                return Mistake(program, QString::fromStdString(WorksheetOptionAlone(option.name)));
        }
        return line;
    }
    WorksheetOptionTexts& texts = line.worksheet;
    const auto value = [&](const QString& name) -> std::optional<std::string> {
        if (!parser.isSet(name)) return std::nullopt;
        return parser.value(name).toStdString();
    };
    texts.tasks = value(QStringLiteral("tasks"));
    texts.size = value(QStringLiteral("size"));
    texts.entries = value(QStringLiteral("entries"));
    texts.title = value(kTitle);
    texts.code = value(QStringLiteral("code"));
    texts.output = value(QStringLiteral("output"));
    texts.noKey = parser.isSet(QStringLiteral("no-key"));
    if (line.ask == CommandLine::Ask::Run) line.ask = CommandLine::Ask::Worksheet;
    return line;
}

StartOptions ReadStartOptions(const CommandLine& commandLine)
{
    StartOptions options;
    options.file = commandLine.file;
    if (commandLine.zoom) {
        options.zoomForThisRun = true;
        std::string error;
        if (const auto level = ParseZoomLevel(commandLine.zoom->toStdString(), error)) options.zoom = *level;
        else options.warning = QString::fromStdString(ZoomRefusedAtStart(error));
        return options;
    }
    QSettings settings = ProgramSettings();
    const QString kept = settings.value(kZoomKey, kActualSize).toString();
    if (settings.status() != QSettings::NoError) {
        options.settingsProblem = NotKeptText(settings, SettingsFault::CannotRead);
        return options;
    }
    // A level that is no level any more (an edited file) is passed over, as
    // is one with anything after its digits: a NUL too, where Qt's own
    // conversion to a number would stop reading and take the digits before.
    std::string notALevel;
    if (const auto level = ParseZoomLevel(kept.toStdString(), notALevel)) options.zoom = *level;
    return options;
}

StartOptions ReadStartOptions(const QStringList& arguments)
{
    return ReadStartOptions(ReadCommandLine(arguments));
}

void RememberZoom(Zoom& zoom, Announcer* announcer)
{
    KeepZoom(zoom, announcer, std::make_shared<bool>(false));
}

void StartZoom(Zoom& zoom, const StartOptions& options, Announcer* announcer)
{
    // Said once a run: at the start when the settings cannot be read, or at
    // the first level that cannot be written.
    auto told = std::make_shared<bool>(false);
    if (!options.settingsProblem.isEmpty()) {
        SayNotKept(options.settingsProblem, announcer);
        *told = true;
    }
    if (!options.zoomForThisRun) {
        KeepZoom(zoom, announcer, told);
        if (options.zoom != zoom.Level()) zoom.SetLevel(options.zoom);
        return;
    }
    // Kept from here on, whether or not the level for this run fits.
    try {
        if (options.zoom != zoom.Level()) zoom.SetLevel(options.zoom);
    } catch (...) {
        KeepZoom(zoom, announcer, told);
        throw;
    }
    KeepZoom(zoom, announcer, told);
}

} // namespace brevanta
