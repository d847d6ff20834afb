// Feeds arbitrary bytes to the clipboard reader: every text reads as a matrix
// of 1 to 9 rows of equal length, each entry plain decimal that the program's
// integer conversion gives back unchanged, or it is refused with an
// EConvertError that has a message. Nothing else may come out of it. A matrix
// it reads goes back through the tab-separated form Copy writes and must read
// as itself again.

#include "Escaped.h"
#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"
#include "workbench/transfer/MatrixText.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "matrix_text_fuzzer: for the text %s: %s\n", brevanta_fuzz::Escaped(text).c_str(),
                 what.c_str());
    std::abort();
}

void CheckShape(std::string_view text, const brevanta::MatrixRows& matrix)
{
    if (matrix.empty() || matrix.size() > brevanta::kMaxMatrixSize)
        Fail(text, "rows: " + std::to_string(matrix.size()));
    const std::size_t cols = matrix.front().size();
    if (cols == 0 || cols > brevanta::kMaxMatrixSize) Fail(text, "columns: " + std::to_string(cols));
    for (const auto& row : matrix) {
        if (row.size() != cols) Fail(text, "rows of different lengths");
        for (const std::string& entry : row) {
            const auto value = brevanta::TryStrToInt(entry);
            if (!value || brevanta::IntToStr(*value) != entry) Fail(text, "entry " + brevanta_fuzz::Escaped(entry));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    brevanta::MatrixRows matrix;
    try {
        matrix = brevanta::ReadMatrixText(text);
    } catch (const brevanta::EConvertError& e) {
        if (e.Message().empty()) Fail(text, "refused without a message");
        return 0;
    } catch (const std::exception& e) {
        Fail(text, std::string("throws something other than EConvertError: ") + e.what());
    }
    CheckShape(text, matrix);
    const std::string copied = brevanta::TabSeparatedText(matrix);
    try {
        if (brevanta::ReadMatrixText(copied) != matrix) Fail(text, "its copy reads as another matrix");
    } catch (const std::exception& e) {
        Fail(text, std::string("its copy is refused: ") + e.what());
    }
    return 0;
}
