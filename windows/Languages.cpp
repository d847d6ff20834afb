#include "windows/Languages.h"

#include "workbench/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace brevanta {

namespace {

// The translators installed by the last InstallLanguage, taken out by the
// next one.
std::vector<QTranslator*>& Installed()
{
    static std::vector<QTranslator*> translators;
    return translators;
}

const char* Environment(const char* name)
{
    return std::getenv(name);
}

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Whether `localeName` ("de_AT.UTF-8", "C") is of `language`.
bool OfLanguage(const std::string& localeName, const QString& language)
{
    const auto shipped = ShippedLanguage(localeName);
    return shipped && QLatin1String(shipped->data(), static_cast<qsizetype>(shipped->size())) == language;
}

// The locale categories Qt reads from the environment beside LC_ALL.
constexpr const char* kCategories[] = {"LC_NUMERIC",  "LC_TIME",        "LC_MONETARY",
                                       "LC_MESSAGES", "LC_MEASUREMENT", "LC_COLLATE"};

} // namespace

CatalogFolders ProgramCatalogFolders()
{
    const QDir program(QCoreApplication::applicationDirPath());
    const QString installed = program.absoluteFilePath(QStringLiteral("../share/locale"));
    if (QFileInfo(program.absoluteFilePath(QStringLiteral("../share/brevanta/translations"))).isDir())
        return {QDir::cleanPath(installed),
                QDir::cleanPath(program.absoluteFilePath(QStringLiteral("../share/brevanta/translations")))};
    return {program.absoluteFilePath(QStringLiteral("locale")),
            program.absoluteFilePath(QStringLiteral("translations"))};
}

QString RunLanguage(const std::optional<QString>& commandLine)
{
    if (commandLine)
        if (const auto shipped = ShippedLanguage(commandLine->toStdString()))
            return QString::fromLatin1(shipped->data(), static_cast<qsizetype>(shipped->size()));
    const std::string_view code = LanguageFromEnvironment(&Environment);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

void PrepareSystemLocale(const QString& language)
{
    // The desktop's dates as Qt finds them: LC_ALL, else LC_TIME, else LANG.
    const std::string all = Variable("LC_ALL");
    std::string time = all.empty() ? Variable("LC_TIME") : all;
    if (time.empty()) time = Variable("LANG");
    if (OfLanguage(time.empty() ? "C" : time, language)) return;

    std::vector<std::pair<const char*, std::optional<std::string>>> kept;
    const auto keep = [&kept](const char* name) {
        const char* value = std::getenv(name);
        kept.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    };
    keep("LC_ALL");
    for (const char* category : kCategories) keep(category);
    // For the moment Qt reads them: LC_ALL, which would hold the dates to
    // the desktop's language, handed on to every other category, and the
    // dates in the language of the run.
    if (!all.empty()) {
        unsetenv("LC_ALL");
        for (const char* category : kCategories) setenv(category, all.c_str(), 1);
    }
    setenv("LC_TIME", language.toLatin1().constData(), 1);
    (void)QLocale::system();
    // Then the environment as it was, for the C library and for every
    // program started from here.
    for (const auto& [name, value] : kept) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
}

bool InstallLanguage(const QString& language, const CatalogFolders& folders)
{
    // Qt's widgets write dates and numbers in the run's locale: the
    // desktop's where it is of this language (its own formats), else the
    // language's. Whole numbers stay plain, as the program writes them
    // everywhere else.
    QLocale locale = OfLanguage(QLocale::system().name().toStdString(), language) ? QLocale::system()
                                                                                  : QLocale(language);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(locale);

    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();

    const bool core = UseCoreCatalog(language.toStdString(), folders.locale.toStdString());
    if (language == QLatin1String(kLanguages[0].code.data())) return true;

    const auto install = [](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (!translator->load(name, folder)) {
            delete translator;
            return false;
        }
        QCoreApplication::installTranslator(translator);
        Installed().push_back(translator);
        return true;
    };
    const bool windows = install(QStringLiteral("brevanta_") + language, folders.translations);
    // Qt's own dialogs and buttons; Debian ships their catalogs apart
    // (qt6-translations-l10n), and without them they stay in English.
    install(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return core && windows;
}

} // namespace brevanta
