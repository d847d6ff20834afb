#pragma once

#include <QString>

#include <optional>

namespace brevanta {

// Where the catalogs of a language are: the core's gettext catalogs
// (<locale>/<code>/LC_MESSAGES/brevanta.mo) and the windows' Qt catalogs
// (<translations>/brevanta_<code>.qm).
struct CatalogFolders {
    QString locale;
    QString translations;
};

// The folders beside the program: installed, <prefix>/share/locale and
// <prefix>/share/brevanta/translations for <prefix>/bin/brevanta; in the
// build tree, locale/ and translations/ beside the program.
CatalogFolders ProgramCatalogFolders();

// The language of the run: the --lang code when one was given, or else the
// desktop's, from LANGUAGE, LC_ALL, LC_MESSAGES and LANG. Always the code of
// a language the program has (see kLanguages), English where in doubt.
QString RunLanguage(const std::optional<QString>& commandLine);

// Qt's own dialogs write dates in `language`: the file dialog's dates come
// from what Qt takes for the desktop's locale (QLocale::system()), which Qt
// reads from the environment once. Where the desktop's dates are in another
// language, Qt reads them as `language`'s; the desktop's numbers, measures
// and everything else stay as they are, and so does the environment itself.
// Call it before the application object is made and before anything asks
// Qt for a locale.
void PrepareSystemLocale(const QString& language);

// Every text from here on in `language`: the core's sentences, the windows'
// texts, and Qt's own (the buttons of a message box, the file and print
// dialogs), from Qt's catalogs for the same language; the locale of Qt's
// widgets (QLocale()) is the language's too, writing whole numbers plain.
// English takes the texts as written. Returns whether the program's
// catalogs were found; where they were not, the program stays in English.
// Call it with the application object made and before any window is.
bool InstallLanguage(const QString& language, const CatalogFolders& folders);

} // namespace brevanta
