// The command line's help and its refusals, in the language of the run.
#include "workbench/CommandLineHelp.h"

namespace brevanta {

std::string ZoomOptionHelp(std::string_view levels)
{
    // TRANSLATORS: PERCENT is the name of the option's value in the help:
    // keep it as it is.
    return Format(Tr("Shows the windows at PERCENT of their size for this run: %1."), levels);
}

std::string LanguageOptionHelp(std::string_view languages)
{
    // TRANSLATORS: LANGUAGE is the name of the option's value in the help:
    // keep it as it is.
    return Format(Tr("Shows the program in LANGUAGE for this run, in place of the desktop's language: %1."), languages);
}

std::string LanguageList()
{
    std::string list;
    for (std::size_t i = 0; i < std::size(kLanguages); ++i) {
        // TRANSLATORS: a language in the help: its code and its own name,
        // "de (Deutsch)".
        const std::string language = Format(Tr("%1 (%2)"), kLanguages[i].code, kLanguages[i].name);
        if (i == 0) list = language;
        else if (i + 1 < std::size(kLanguages)) list = Format(Tr("%1, %2"), list, language);
        else list = Format(Tr("%1 and %2"), list, language);
    }
    return list;
}

std::string CommandLineMistake(std::string_view program, std::string_view what)
{
    // As command-line tools say it: the program's name first, in no language.
    std::string said = std::string(program) + ": " + std::string(what) + "\n";
    // TRANSLATORS: the line under a mistake on the command line; %1 is the
    // program's name, --help stays as it is.
    return said + Format(Tr("Try '%1 --help' for more information."), program) + "\n";
}

std::string MissingValue(std::string_view option)
{
    return Format(Tr("Missing value after '%1'."), option);
}

std::string QtOptionMiswritten(std::string_view name)
{
    return Format(Tr("Qt's option '%1' is not written as Qt takes it."), name);
}

std::string SecondFile(std::string_view argument, std::string_view program)
{
    return Format(Tr("Unexpected argument '%1': %2 opens one file at a time."), argument, program);
}

std::string WorksheetOpensNoFile(std::string_view argument)
{
    return Format(Tr("--worksheet opens no file: '%1' is not one of its options."), argument);
}

std::string UnknownLanguage(std::string_view value)
{
    return Format(Tr("Unknown language '%1'; the languages are %2."), value, LanguageList());
}

} // namespace brevanta
