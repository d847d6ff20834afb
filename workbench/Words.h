#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// Every sentence of the core is written in English and looked up in the
// language of the run, in GNU gettext's catalogs (domain "brevanta",
// catalogs in po/, built into .mo files that Catalog reads). How to mark a
// sentence:
//
//   Tr("Finished cell!")                               a sentence as it is
//   Format(Tr("Now at row %1, col %2"), r, c)          with its arguments
//   Format(TrN("%1 cell", "%1 cells", n), n)           a count: the catalog's
//                                                      plural rule picks the form
//   inline constexpr std::string_view kX = N_("...");  a constant, looked up
//                                                      where it is used: Tr(kX)
//
// A sentence is always marked whole, its arguments numbered %1 to %9 in the
// order a translator may change, never glued from translated pieces: the
// pieces of one language do not fit another's grammar, nor another's
// direction of writing.
#define N_(text) text
// A text marked with the place it is shown in, for a word that one place
// words differently from another in some language ("Entries" of the
// worksheet window and of the practice window): NC_("WorksheetWindow",
// "Entries"). It is one literal, the place and the text joined by the
// separator gettext puts between a msgctxt and its msgid, so that Tr finds
// it as gettext does; without a translation Tr gives the text alone.
#define NC_(context, text) context "\004" text

// The sentence in the language of the run, or as written where there is no
// catalog or no entry for it (without its place, for one marked with NC_).
// Tr(std::string_view) takes only the constants marked with N_ or NC_,
// which are whole literals (and so end in a NUL).
const char* Tr(const char* sentence);
inline std::string_view Tr(std::string_view marked)
{
    return Tr(marked.data());
}
// The form for n of a sentence with a count, by the catalog's plural rule;
// without a catalog, the singular for 1 and the plural otherwise.
const char* TrN(const char* singular, const char* plural, std::uint64_t n);

// `pattern` with %1 ... %9 replaced by the arguments, in any order and as
// often as the pattern names them. A "%" not followed by the number of an
// argument stays as it is.
std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> arguments);

namespace detail {
inline std::string_view Argument(std::string_view text)
{
    return text;
}
inline std::string_view Argument(const std::string& text)
{
    return text;
}
inline std::string_view Argument(const char* text)
{
    return text;
}
template <std::integral Number>
requires(!std::same_as<Number, char> && !std::same_as<Number, bool>) std::string Argument(Number number)
{
    return std::to_string(number);
}
} // namespace detail

// Format(Tr("row %1, column %2"), 2, 3): numbers in plain decimal with "-",
// as the program writes every number, whatever the language.
template <typename... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments)
{
    return [&](const auto&... texts) {
        return FormatList(pattern, {std::string_view(texts)...});
    }(detail::Argument(arguments)...);
}

// The languages the program has catalogs for, English (the source) first:
// their codes and their own names.
struct Language {
    std::string_view code;
    std::string_view name;
};
inline constexpr Language kLanguages[] = {{"en", "English"}, {"de", "Deutsch"}, {"es", "Espa\xC3\xB1ol"}};

// The language of a catalog the program has for a code or a locale name
// ("de", "de_AT.UTF-8@euro", "es-MX"): its code, or none for a language
// without a catalog. "C" and "POSIX" are English.
std::optional<std::string_view> ShippedLanguage(std::string_view localeName);

// The language of the run from the environment, in the usual order: the
// first entry of LANGUAGE (a list such as "fr:de") that the program has,
// then the first of LC_ALL, LC_MESSAGES and LANG that is set. English when
// that says nothing or names a language without a catalog. Unlike gettext's
// own lookup, LANGUAGE holds under the C locale too: the windows show UTF-8
// whatever the locale says.
std::string_view LanguageFromEnvironment(const char* (*getValue)(const char* name));

// The language a page is shown in: `requested` (the page's ?lang=) when the
// program has it, else the first of the browser's `preferred` languages
// ("de-AT", "es") that it has, else English.
std::string_view LanguageFromPreferences(std::string_view requested, const std::vector<std::string>& preferred);

// Where a language's catalog lies under a locale folder, as gettext lays
// them out: <folder>/<code>/LC_MESSAGES/brevanta.mo.
std::string CoreCatalogPath(std::string_view localeFolder, std::string_view code);

// Looks the core's sentences up in `language` from here on, in the catalogs
// under `localeFolder` (CoreCatalogPath). English, or any code the program
// has no catalog for, leaves every sentence as written. Returns whether the
// catalog was found and read. Only codes of letters ever reach the file
// system; "pseudo" is the test build's catalog. The C library's own
// messages (the system's reason a file cannot be written) follow the
// language too, where its catalogs have it.
bool UseCoreCatalog(std::string_view language, const std::string& localeFolder);

// The same with the catalog's bytes, as the page fetches them: a catalog
// that cannot be read leaves the run in English and answers false.
bool UseCoreCatalogBytes(std::string_view language, std::string_view catalog);

} // namespace brevanta
