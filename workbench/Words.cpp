// Sentences in the language of the run, from the program's catalogs.
#include "workbench/Words.h"

#include "workbench/Catalog.h"

#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>

namespace brevanta {

namespace {

constexpr char kDomain[] = "brevanta";

// The catalogs read so far, by language, kept for the whole run: the texts
// Tr hands out point into them, and a caller may hold one past a change of
// language.
std::map<std::string, Catalog, std::less<>>& ReadCatalogs()
{
    static std::map<std::string, Catalog, std::less<>> catalogs;
    return catalogs;
}

// The catalog in use. Without one, every sentence is returned as written,
// so that an English run does exactly what it did before there were
// catalogs.
const Catalog* catalogInUse = nullptr;

// A catalog file far beyond the few hundred sentences the program has is
// no catalog of ours; it is refused before it is read.
constexpr std::streamoff kLargestCatalog = 16 * 1024 * 1024;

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

std::optional<std::string> FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) return std::nullopt;
    const std::streamoff size = file.tellg();
    if (size < 0 || size > kLargestCatalog) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    file.seekg(0);
    if (!file.read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

} // namespace

const char* Tr(const char* sentence)
{
    const char* translated = catalogInUse ? catalogInUse->Find(sentence) : nullptr;
    if (translated) return translated;
    // A text marked with its place (NC_) reads as the text alone.
    const char* place = std::strchr(sentence, '\004');
    return place ? place + 1 : sentence;
}

const char* TrN(const char* singular, const char* plural, std::uint64_t n)
{
    const char* translated = catalogInUse ? catalogInUse->FindPlural(singular, n) : nullptr;
    // gettext's choice where it has no translation, so that English reads
    // the same with and without a catalog.
    if (!translated) return n == 1 ? singular : plural;
    return translated;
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

std::string_view LanguageFromPreferences(std::string_view requested, const std::vector<std::string>& preferred)
{
    if (const auto shipped = ShippedLanguage(requested); shipped && !requested.empty()) return *shipped;
    for (const std::string& language : preferred)
        if (const auto shipped = ShippedLanguage(language); shipped && !language.empty()) return *shipped;
    return kLanguages[0].code;
}

std::string CoreCatalogPath(std::string_view localeFolder, std::string_view code)
{
    return std::string(localeFolder) + "/" + std::string(code) + "/LC_MESSAGES/" + kDomain + ".mo";
}

bool UseCoreCatalogBytes(std::string_view language, std::string_view catalog)
{
    catalogInUse = nullptr;
    if (language == kLanguages[0].code) return true;
    if (!IsPlainCode(language)) return false;
    auto& catalogs = ReadCatalogs();
    // A language read before stays as it was read: texts handed out from it
    // may still be in use.
    auto found = catalogs.find(language);
    if (found == catalogs.end()) {
        std::optional<Catalog> read = Catalog::Read(catalog);
        if (!read) return false;
        found = catalogs.emplace(std::string(language), std::move(*read)).first;
    }
    catalogInUse = &found->second;
    return true;
}

bool UseCoreCatalog(std::string_view language, const std::string& localeFolder)
{
    catalogInUse = nullptr;
    if (language == kLanguages[0].code) return true;
    if (!IsPlainCode(language)) return false;
    const std::optional<std::string> bytes = FileBytes(CoreCatalogPath(localeFolder, language));
    if (!bytes || !UseCoreCatalogBytes(language, *bytes)) return false;
    // The C library translates its own messages by LANGUAGE, but only where
    // the messages' locale is not plain C; C.UTF-8 is built into the C
    // library and changes nothing else.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (!messages || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", std::string(language).c_str(), 1);
    return true;
}

} // namespace brevanta
