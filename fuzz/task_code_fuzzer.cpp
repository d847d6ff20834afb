// Feeds arbitrary bytes to the task code reader: every text either gives a
// task whose code is the text itself, in capitals and without the white
// space around it, or is refused with a message for the student. Nothing
// else may happen.

#include "Escaped.h"
#include "workbench/CharacterNames.h"
#include "workbench/TaskCode.h"
#include "workbench/practice/Practice.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using brevanta_fuzz::Escaped;

// Prints the input in escaped form with the reason, then aborts so the fuzzer keeps the input as a
// crashing case.
[[noreturn]] void Fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "task_code_fuzzer: for the code %s: %s\n", Escaped(text).c_str(), what.c_str());
    std::abort();
}

// Raises only ASCII letters a to z; every other byte stays as it is.
std::string Capitals(std::string_view text)
{
    std::string upper(text);
    for (char& ch : upper)
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return upper;
}

void CheckTask(std::string_view code, const brevanta::TaskSpec& spec)
{
    using namespace brevanta;
    // Each of the three dimensions must lie in 1 to kMaxSize, whatever the code held.
    for (const int size : {spec.rows1, spec.inner, spec.cols2})
        if (size < 1 || size > TaskSpec::kMaxSize) Fail(code, "a size of " + std::to_string(size));
    if (spec.seed >= kSeedCount) Fail(code, "the seed " + std::to_string(spec.seed));
    const std::string again = EncodeTaskCode(spec);
    // The spec must encode back to the input after trimming and raising, so each task is accepted
    // under one spelling only, up to case and the space around it.
    if (again != Capitals(brevanta::TrimmedInvisibleSpace(code))) Fail(code, "its task encodes as " + again);

    const Task task = MakeTask(spec);
    const auto inRange = [&](std::int32_t entry) {
        return entry >= LowestEntry(spec.range) && entry <= HighestEntry(spec.range);
    };
    for (const auto* entries : {&task.factor1, &task.factor2})
        for (const std::int32_t entry : *entries)
            if (!inRange(entry)) Fail(code, "the entry " + std::to_string(entry));
    // For rows1 by inner times inner by cols2 the sizes must match: for example 2, 3 and 4 give 6,
    // 12 and 8 entries. Only the two factors were checked for range above; the product is checked
    // for size only.
    if (task.factor1.size() != static_cast<std::size_t>(spec.rows1 * spec.inner)
        || task.factor2.size() != static_cast<std::size_t>(spec.inner * spec.cols2)
        || task.product.size() != static_cast<std::size_t>(spec.rows1 * spec.cols2))
        Fail(code, "matrices of the wrong size");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view code(reinterpret_cast<const char*>(data), size);
    brevanta::TaskSpec spec;
    try {
        // Only ETaskCode is caught; any other exception escapes and ends the run as a failure.
        spec = brevanta::DecodeTaskCode(code);
    } catch (const brevanta::ETaskCode& e) {
        if (e.Message().empty()) Fail(code, "refused without a message");
        return 0;
    }
    CheckTask(code, spec);
    return 0;
}
