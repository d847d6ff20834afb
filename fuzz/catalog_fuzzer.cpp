// Feeds arbitrary bytes to the catalog reader, as a damaged or hostile .mo
// file the page fetched or the desktop found would be: either it is refused,
// or every lookup in it answers a whole string of the catalog or none, for
// counts of every size. The same bytes, read as a plural rule, are parsed
// and evaluated: refused, or evaluated without running the stack dry.

#include "Escaped.h"
#include "workbench/Catalog.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr std::uint64_t kCounts[] = {0, 1, 2, 3, 5, 11, 21, 101, 1000000, UINT64_MAX};

[[noreturn]] void Fail(std::string_view input, const std::string& what)
{
    std::fprintf(stderr, "catalog_fuzzer: for the bytes %s: %s\n", brevanta_fuzz::Escaped(input).c_str(), what.c_str());
    std::abort();
}

// A found translation is a string of the catalog's own: readable to its NUL
// (AddressSanitizer stops a read beyond what the catalog holds).
void Touch(std::string_view input, const char* text)
{
    if (text && std::strlen(text) > input.size()) Fail(input, "a translation longer than the whole file");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (const auto catalog = brevanta::Catalog::Read(input)) {
        if (catalog->PluralForms() == 0) Fail(input, "a catalog without a plural form");
        // Keys from the file itself, at every NUL-ended place, and some that
        // may not be there.
        for (std::size_t start = 0; start < input.size(); start = input.find('\0', start) + 1) {
            const std::size_t end = input.find('\0', start);
            if (end == std::string_view::npos) break;
            const std::string key(input.substr(start, end - start));
            Touch(input, catalog->Find(key));
            for (const std::uint64_t n : kCounts) Touch(input, catalog->FindPlural(key, n));
        }
        Touch(input, catalog->Find("Finished cell!"));
    }
    if (const auto rule = brevanta::PluralRule::Parse(input))
        for (const std::uint64_t n : kCounts) static_cast<void>(rule->Index(n));
    return 0;
}
