// Feeds arbitrary bytes to the Brevanta file reader: a text either reads as
// work within the file's limits, or is refused with a message that says on
// which line (or that the file is empty or too large), either with work in
// proportion to its length. Nothing else may come out of it. Work it reads
// is written and read again as itself, and once opened in a workbench it is
// taken back cell for cell. The same bytes are read as work a browser
// kept, by the same rules: whatever a file holds reads as the same kept
// work, and kept work comes back text for text.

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

// The text read as kept work: refused with its place, or read in proportion
// to its length and coming back text for text. Returns what it read.
std::optional<brevanta::KeptWork> CheckKept(std::string_view text)
{
    brevanta::ReadWork counted;
    brevanta::KeptWork kept;
    try {
        kept = brevanta::ReadKeptWork(text, counted);
    } catch (const brevanta::Exception& e) {
        if (counted.bytes > 8 * text.size() + 1024) Fail(text, "kept: out of proportion to the text");
        const std::string& message = e.Message();
        if (message.rfind("line ", 0) != 0 && message != "the file is empty" && message.rfind("it is ", 0) != 0)
            Fail(text, "kept: refused without its place: " + message);
        return std::nullopt;
    } catch (const std::exception& e) {
        Fail(text, std::string("kept: throws something other than brevanta::Exception: ") + e.what());
    }
    if (counted.bytes > 8 * text.size() + 1024) Fail(text, "kept: out of proportion to the text");
    if (kept.changed && kept.file.empty()) Fail(text, "kept: changes of no file");
    brevanta::Workbench wb;
    wb.FormCreate();
    brevanta::ShowKeptWork(wb, kept);
    brevanta::KeptWork taken = brevanta::TakeKeptWork(wb);
    taken.file = kept.file;
    taken.changed = kept.changed;
    // Taken back, the block reaches at least as far as the sizes: compare
    // every cell a grid holds.
    for (int m = 0; m < 2; ++m) {
        const brevanta::KeptMatrix& a = m == 0 ? kept.matrix1 : kept.matrix2;
        const brevanta::KeptMatrix& b = m == 0 ? taken.matrix1 : taken.matrix2;
        if (a.rows != b.rows || a.cols != b.cols) Fail(text, "kept: shown with another size");
        const auto cell = [](const brevanta::KeptMatrix& matrix, std::size_t r, std::size_t c) {
            return r < matrix.cells.size() && c < matrix.cells[r].size() ? matrix.cells[r][c] : std::string();
        };
        for (std::size_t r = 0; r < 9; ++r)
            for (std::size_t c = 0; c < 9; ++c)
                if (cell(a, r, c) != cell(b, r, c)) Fail(text, "kept: a cell shown as another");
    }
    try {
        // Texts that are not UTF-8 are written as what shows of them.
        const brevanta::KeptWork again = brevanta::ReadKeptWork(brevanta::WriteKeptWork(taken));
        if (brevanta::WriteKeptWork(again) != brevanta::WriteKeptWork(taken)) Fail(text, "kept: written form differs");
    } catch (const std::exception& e) {
        Fail(text, std::string("kept: its written form is refused: ") + e.what());
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<brevanta::KeptWork> kept = CheckKept(text);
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
    if (!kept || !kept->file.empty()) Fail(text, "a file that is no kept work");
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
