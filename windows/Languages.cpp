#include "windows/Languages.h"

#include "workbench/Words.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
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

bool InstallLanguage(const QString& language, const CatalogFolders& folders)
{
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
