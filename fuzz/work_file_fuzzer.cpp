// Feeds arbitrary bytes to the Brevanta file reader: a text either reads as
// work within the file's limits, or is refused with a message that says on
// which line (or that the file is empty or too large), either with work in
// proportion to its length. Nothing else may come out of it. Work it reads
// is written and read again as itself, and once opened in a workbench it is
// taken back cell for cell.

#include "Escaped.h"
#include "workbench/Exceptions.h"
#include "workbench/Workbench.h"
#include "workbench/files/WorkFile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(std::string_view text, const std::string& what)
{
    std::fprintf(stderr, "work_file_fuzzer: for the text %s: %s\n", brevanta_fuzz::Escaped(text).c_str(), what.c_str());
    std::abort();
}

void CheckShape(std::string_view text, const brevanta::SavedMatrix& matrix)
{
    using brevanta::kWorkFileMaxSize;
    if (matrix.rows < 1 || matrix.rows > kWorkFileMaxSize || matrix.cols < 1 || matrix.cols > kWorkFileMaxSize)
        Fail(text, "size " + std::to_string(matrix.rows) + " by " + std::to_string(matrix.cols));
    if (matrix.cells.size() > static_cast<std::size_t>(kWorkFileMaxSize)) Fail(text, "too many rows of cells");
    for (const auto& row : matrix.cells)
        if (row.size() != matrix.cells.front().size() || row.size() > static_cast<std::size_t>(kWorkFileMaxSize))
            Fail(text, "rows of cells of other lengths");
}

std::optional<std::int32_t> CellOf(const brevanta::SavedMatrix& matrix, int col, int row)
{
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    if (r < matrix.cells.size() && c < matrix.cells[r].size()) return matrix.cells[r][c];
    return std::nullopt;
}

void CheckSameCells(std::string_view text, const brevanta::SavedMatrix& read, const brevanta::SavedMatrix& taken)
{
    if (read.rows != taken.rows || read.cols != taken.cols) Fail(text, "opened with another size");
    for (int r = 0; r < brevanta::kWorkFileMaxSize; ++r)
        for (int c = 0; c < brevanta::kWorkFileMaxSize; ++c)
            if (CellOf(read, c, r) != CellOf(taken, c, r))
                Fail(text, "cell (" + std::to_string(c) + ", " + std::to_string(r) + ") opened as another");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    brevanta::SavedWork work;
    brevanta::ReadWork counted;
    // The reader goes over the text once, and copies each name a few times
    // at most: never work out of proportion to the text.
    const auto checkWork = [&] {
        if (counted.bytes > 8 * size + 1024)
            Fail(text, "took " + std::to_string(counted.bytes) + " bytes of work for " + std::to_string(size));
    };
    try {
        work = brevanta::ReadWorkFile(text, counted);
    } catch (const brevanta::Exception& e) {
        checkWork();
        const std::string& message = e.Message();
        if (message.rfind("line ", 0) != 0 && message != "the file is empty" && message.rfind("it is ", 0) != 0)
            Fail(text, "refused without its place: " + message);
        return 0;
    } catch (const std::exception& e) {
        Fail(text, std::string("throws something other than brevanta::Exception: ") + e.what());
    }
    checkWork();
    // A NUL is no end of the text: nothing after one is left unread.
    if (text.find('\0') != std::string_view::npos) Fail(text, "read although it holds a NUL");
    CheckShape(text, work.matrix1);
    CheckShape(text, work.matrix2);

    const std::string written = brevanta::WriteWorkFile(work);
    try {
        if (brevanta::ReadWorkFile(written) != work) Fail(text, "its written form reads as other work");
    } catch (const std::exception& e) {
        Fail(text, std::string("its written form is refused: ") + e.what());
    }

    brevanta::Workbench wb;
    wb.FormCreate();
    brevanta::OpenWork(wb, work);
    const brevanta::SavedWork taken = brevanta::TakeWork(wb);
    CheckSameCells(text, work.matrix1, taken.matrix1);
    CheckSameCells(text, work.matrix2, taken.matrix2);
    return 0;
}
