#include "windows/StartOptions.h"

#include "windows/base/Announcer.h"
#include "windows/base/FailureReport.h"
#include "windows/base/ProgramSettings.h"
#include "windows/view/WindowZoom.h"
#include "workbench/CommandLineHelp.h"
#include "workbench/Exceptions.h"
#include "workbench/Words.h"
#include "workbench/view/Zoom.h"

#include <QCommandLineParser>
#include <QCoreApplication>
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

QString Text(std::string_view words)
{
    return QString::fromUtf8(words.data(), static_cast<qsizetype>(words.size()));
}

const QtOptionHelp* QtOptionNamed(QStringView name)
{
    for (const QtOptionHelp& option : kQtOptionHelp)
        if (name == Text(option.name)) return &option;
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
// by --help-all. The descriptions are in the language of the run; the
// names of the options and their values stay as they are.
void AddOptions(QCommandLineParser& parser, bool qtOptionsShown)
{
    const auto words = [](std::string_view marked) { return Text(Tr(marked)); };
    parser.setApplicationDescription(words(kProgramHelp));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), kHelp}, words(kHelpOptionHelp)));
    parser.addOption(QCommandLineOption(kHelpAll, words(kHelpAllOptionHelp)));
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("v"), kVersion}, words(kVersionOptionHelp)));
    parser.addOption(QCommandLineOption(kZoom, Text(ZoomOptionHelp(ZoomLevelList())), QStringLiteral("PERCENT")));
    parser.addOption(QCommandLineOption(kLang, Text(LanguageOptionHelp(LanguageList())), QStringLiteral("LANGUAGE")));
    for (const WorksheetOptionHelp& help : kWorksheetOptionHelp) {
        QCommandLineOption option(Text(help.name), Text(Format(Tr(help.description), kMaxTitleLength)));
        if (!help.value.empty()) option.setValueName(Text(help.value));
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("file"), words(kFileArgumentHelp), QStringLiteral("[FILE]"));
    for (const QtOptionHelp& qt : kQtOptionHelp) {
        // Listed with the worksheet's options, whose --title takes its place
        // in a worksheet's command line.
        if (Text(qt.name) == kTitle) continue;
        QCommandLineOption option(Text(qt.name), words(qt.description));
        if (!qt.value.empty()) option.setValueName(Text(qt.value));
        if (!qtOptionsShown) option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString HelpText(const QString& program, bool qtOptionsShown)
{
    QCommandLineParser parser;
    AddOptions(parser, qtOptionsShown);
    // The usage line names the program as the application object was
    // started, or with a placeholder when there is none: either way, by the
    // name it was called by.
    QString text = parser.helpText();
    const QString started = QCoreApplication::instance() ? QCoreApplication::arguments().value(0)
                                                         : QStringLiteral("<executable_name>");
    if (const qsizetype at = started.isEmpty() ? -1 : text.indexOf(started); at >= 0)
        text.replace(at, started.size(), program);
    if (!qtOptionsShown) text += QLatin1Char('\n') + Text(Tr(kQtOptionsTakenToo)) + QLatin1Char('\n');
    return text;
}

CommandLine Mistake(const QString& program, const QString& what, std::optional<QString> language)
{
    CommandLine line;
    line.ask = CommandLine::Ask::Mistake;
    line.err = Text(CommandLineMistake(program.toStdString(), what.toStdString()));
    line.language = std::move(language);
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
        ? QString::fromStdString(NotInSettingsFormatReason())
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

CommandLine ReadCommandLine(const QStringList& arguments, const std::vector<std::string>& bytes)
{
    const QString program = ProgramName(arguments);
    // A worksheet's command line opens no window: its --title is the
    // sheet's, not Qt's.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const bool worksheet = arguments.mid(0, end).contains(QStringLiteral("--") + kWorksheet);
    // Qt's options out first: "-platform" would otherwise read as the short
    // options p, l, a, t, f, o, r and m.
    QStringList own{arguments.isEmpty() ? program : arguments.first()};
    QString missing; // a Qt option at the end, without its value
    // Where the worksheet's title stands: its argument and where in it the
    // title starts ("--title=..."), for its bytes as they were given.
    qsizetype titleAt = -1;
    std::size_t titleFrom = 0;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == QLatin1String("--")) {
            own += arguments.mid(i);
            break;
        }
        if (TakesNextArgument(argument, worksheet)) {
            own << argument;
            if (argument == QLatin1String("--") + kTitle) {
                titleAt = i + 1;
                titleFrom = 0;
            }
            if (i + 1 < arguments.size()) own << arguments[++i];
            continue;
        }
        if (worksheet && argument.startsWith(QLatin1String("--") + kTitle + u'=')) {
            titleAt = i;
            titleFrom = static_cast<std::size_t>(kTitle.size()) + 3;
        }
        if (argument.size() < 2 || !argument.startsWith(u'-')) {
            own << argument;
            continue;
        }
        const QStringView bare = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = bare.indexOf(u'=');
        if (equals >= 0) {
            const QtOptionHelp* qt = QtOptionNamed(bare.left(equals));
            if (qt && qt->equalsForm) continue;
        } else if (const QtOptionHelp* qt = QtOptionNamed(bare)) {
            if (qt->separateValue) {
                if (i + 1 == arguments.size()) {
                    missing = argument;
                    break;
                }
                ++i;
            }
            if (qt->value.empty() || qt->separateValue) continue;
        }
        own << argument;
    }

    QCommandLineParser parser;
    AddOptions(parser, false);
    const bool parsed = parser.parse(own);
    // The language first, whatever else is wrong: everything the program
    // says about its command line is said in it.
    CommandLine line;
    if (parser.isSet(kLang)) {
        // Only a code of the list is taken: the value never reaches a path.
        const QString value = parser.value(kLang);
        const auto shipped = ShippedLanguage(value.toStdString());
        if (!shipped) return Mistake(program, Text(UnknownLanguage(value.toStdString())), std::nullopt);
        line.language = QString::fromLatin1(shipped->data(), static_cast<qsizetype>(shipped->size()));
    }
    if (!missing.isEmpty()) return Mistake(program, Text(MissingValue(missing.toStdString())), line.language);
    if (!parsed) return Mistake(program, parser.errorText(), line.language);
    for (const QtOptionHelp& qt : kQtOptionHelp)
        if (parser.isSet(Text(qt.name)) && !(worksheet && Text(qt.name) == kTitle))
            // A Qt option in a form Qt does not take: "--style" at the end, or
            // "-platform=xcb".
            return Mistake(program, Text(QtOptionMiswritten(qt.name)), line.language);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return Mistake(program, Text(SecondFile(files[1].toStdString(), program.toStdString())), line.language);

    if (parser.isSet(kVersion))
        line.out += program + QLatin1Char(' ') + QStringLiteral(BREVANTA_VERSION) + QLatin1Char('\n');
    if (parser.isSet(kHelpAll)) line.out += HelpText(program, true);
    else if (parser.isSet(kHelp)) line.out += HelpText(program, false);
    if (!line.out.isEmpty()) line.ask = CommandLine::Ask::Answer;
    if (parser.isSet(kZoom)) line.zoom = parser.value(kZoom);
    if (!files.isEmpty()) {
        if (worksheet) return Mistake(program, Text(WorksheetOpensNoFile(files.first().toStdString())), line.language);
        line.file = files.first();
    }
    if (!worksheet) {
        for (const WorksheetOptionHelp& option : kWorksheetOptionHelp)
            if (Text(option.name) != kTitle && parser.isSet(Text(option.name)))
                return Mistake(program, Text(WorksheetOptionAlone(option.name)), line.language);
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
    // The title as its bytes were given, where they are at hand: a byte that
    // is not UTF-8 is refused by name, not printed as a stand-in.
    if (texts.title && titleAt >= 0 && static_cast<std::size_t>(titleAt) < bytes.size()
        && bytes[static_cast<std::size_t>(titleAt)].size() >= titleFrom)
        texts.title = bytes[static_cast<std::size_t>(titleAt)].substr(titleFrom);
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
    return ReadStartOptions(ReadCommandLine(arguments, {}));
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
