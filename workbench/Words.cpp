// Sentences in the language of the run, through GNU gettext.
#include "workbench/Words.h"

#include <libintl.h>

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace brevanta {

namespace {

constexpr char kDomain[] = "brevanta";

// Whether a catalog is in use. Without one, every sentence is returned as
// written without asking gettext, so that an English run does exactly what
// it did before there were catalogs, whatever the locale says.
bool catalogInUse = false;

char Lower(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// A code that can stand as one folder name: letters only. Nothing else of
// the environment or the command line is put into a path.
bool IsPlainCode(std::string_view code)
{
    return !code.empty() && code.size() <= 16
        && std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'a' && ch <= 'z'; });
}

} // namespace

const char* Tr(const char* sentence)
{
    return catalogInUse ? dgettext(kDomain, sentence) : sentence;
}

const char* TrN(const char* singular, const char* plural, std::uint64_t n)
{
    // gettext's own choice when it has no catalog, so that English reads the
    // same with and without one.
    if (!catalogInUse) return n == 1 ? singular : plural;
    return dngettext(kDomain, singular, plural, static_cast<unsigned long>(n));
}

std::string FormatList(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::size_t size = pattern.size();
    for (std::string_view argument : arguments) size += argument.size();
    std::string text;
    text.reserve(size);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char ch = pattern[i];
        if (ch == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (index < arguments.size()) {
                text += arguments.begin()[index];
                ++i;
                continue;
            }
        }
        text += ch;
    }
    return text;
}

std::optional<std::string_view> ShippedLanguage(std::string_view localeName)
{
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_-.@"));
    if (language == "C" || language == "POSIX") return kLanguages[0].code;
    for (const Language& shipped : kLanguages) {
        if (shipped.code.size() != language.size()) continue;
        if (std::equal(language.begin(), language.end(), shipped.code.begin(),
                       [](char a, char b) { return Lower(a) == b; }))
            return shipped.code;
    }
    return std::nullopt;
}

std::string_view LanguageFromEnvironment(const char* (*getValue)(const char* name))
{
    // LANGUAGE is a list of preferences: the first the program has counts.
    // Set, it is the whole choice, as for gettext: a list of languages
    // without a catalog leaves the program in English.
    if (const char* list = getValue("LANGUAGE"); list && *list) {
        std::string_view rest = list;
        bool named = false;
        while (!rest.empty()) {
            const std::size_t colon = rest.find(':');
            const std::string_view entry = rest.substr(0, colon);
            rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
            if (entry.empty()) continue;
            named = true;
            if (const auto shipped = ShippedLanguage(entry)) return *shipped;
        }
        if (named) return kLanguages[0].code;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = getValue(name);
        if (!value || !*value) continue;
        return ShippedLanguage(value).value_or(kLanguages[0].code);
    }
    return kLanguages[0].code;
}

bool UseCoreCatalog(std::string_view language, const std::string& localeFolder)
{
    catalogInUse = false;
    if (language == kLanguages[0].code || !IsPlainCode(language)) return language == kLanguages[0].code;
    const std::string code(language);
    std::error_code error;
    if (!std::filesystem::is_regular_file(localeFolder + "/" + code + "/LC_MESSAGES/" + kDomain + ".mo", error))
        return false;
    // gettext reads LANGUAGE only where the messages' locale is not plain C;
    // C.UTF-8 is built into the C library and changes nothing else.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        if (!std::setlocale(LC_MESSAGES, "C.UTF-8")) return false;
    if (!bindtextdomain(kDomain, localeFolder.c_str()) || !bind_textdomain_codeset(kDomain, "UTF-8")) return false;
    setenv("LANGUAGE", code.c_str(), 1);
    // gettext keeps what it has looked up; setting the domain again, even to
    // the one it is, tells it that the language may have changed.
    textdomain(textdomain(nullptr));
    catalogInUse = true;
    return true;
}

} // namespace brevanta
