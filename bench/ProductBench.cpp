// The workbench's "Do it!" handler on the largest product (9 x 9 by 9 x 9,
// 1,701 log lines) against a hand-written loop doing the same arithmetic and
// building the same lines. Paste matrix's reader on the longest clipboard
// texts it reads, made of what it has to skip, against one copy of the
// text. And Undo and Redo of a 9 x 9 paste against writing the two matrices
// back by hand.
#include "HandProduct.h"
#include "LargestProduct.h"
#include "Paired.h"
#include "workbench/Exceptions.h"
#include "workbench/Workbench.h"
#include "workbench/history/History.h"
#include "workbench/transfer/MatrixText.h"
#include "workbench/transfer/PasteMatrix.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using brevanta::Workbench;
using namespace brevanta::bench;

namespace {

// The floor must do the program's work, not less: same lines, same results.
bool FloorMatchesProgram()
{
    Workbench wb;
    PrepareLargestProduct(wb);
    if (!wb.butGo.Enabled()) {
        std::fprintf(stderr, "product: \"Do it!\" is disabled after setting the boxes to 9\n");
        return false;
    }
    wb.butGoClick();
    HandProduct floor;
    floor.Run();
    return SameAsHandProduct(wb, floor, "product");
}

void Product(benchmark::State& state)
{
    Workbench wb;
    PrepareLargestProduct(wb);
    HandProduct floor;
    // The log's and the lines' storage grown once, as after a first press.
    wb.butGoClick();
    floor.Run();
    RunPaired(
        state, Clock::Cpu,
        [&wb] {
            wb.butGoClick();
            benchmark::DoNotOptimize(wb.Memo1.Items().data());
            benchmark::ClobberMemory();
        },
        [&floor] {
            floor.Run();
            benchmark::DoNotOptimize(floor.Lines().data());
            benchmark::ClobberMemory();
        });
}

// The longest text the reader takes: `piece` repeated, then a matrix.
std::string LongestText(std::string_view piece, std::string_view matrix)
{
    std::string text;
    text.reserve(brevanta::kLongestMatrixText);
    while (text.size() + piece.size() + matrix.size() <= brevanta::kLongestMatrixText) text += piece;
    text += matrix;
    return text;
}

struct PasteCase {
    const char* name;
    const char* piece;
    const char* matrix;
    const char* refusal; // what the reader says of the text, or null when it reads as 1 2
};

// The texts that cost the reader most per byte: LaTeX it cleans away
// command by command, row breaks that each open a bracket never closed, and
// lines that are blank.
const PasteCase kPasteCases[] = {
    {"paste_display_brackets", "\\[", "1 & 2", nullptr},
    {"paste_unclosed_spacing", "\\\\[", "1 & 2", "Row 1, column 1: \"[\" is not an integer"},
    {"paste_blank_lines", "\r\n", "1\t2", nullptr},
};

// The answer to a text: the matrix it reads as, as one line, or the refusal.
std::string Answer(const std::string& text)
{
    try {
        std::string read;
        for (const auto& row : brevanta::ReadMatrixText(text))
            for (const std::string& entry : row) read += (read.empty() ? "" : " ") + entry;
        return read;
    } catch (const brevanta::EConvertError& e) {
        return e.Message();
    }
}

bool PasteAnswersAsExpected()
{
    for (const PasteCase& c : kPasteCases) {
        const std::string expected = c.refusal ? c.refusal : "1 2";
        const std::string answer = Answer(LongestText(c.piece, c.matrix));
        if (answer != expected) {
            std::fprintf(stderr, "%s: the reader answers \"%s\", not \"%s\"\n", c.name, answer.c_str(),
                         expected.c_str());
            return false;
        }
    }
    return true;
}

void Paste(benchmark::State& state, const PasteCase& c)
{
    const std::string text = LongestText(c.piece, c.matrix);
    std::string copy;
    RunPaired(
        state, Clock::Cpu,
        [&text] {
            std::string answer = Answer(text);
            benchmark::DoNotOptimize(answer.data());
        },
        [&text, &copy] {
            copy = text;
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        });
}

// The sample matrix 1 of start-up, then a 9 x 9 matrix pasted over it.
brevanta::MatrixRows PastedMatrix()
{
    brevanta::MatrixRows rows(kSize, std::vector<std::string>(kSize));
    for (int row = 0; row < kSize; ++row)
        for (int col = 0; col < kSize; ++col) rows[row][col] = SampleText(1, col, row);
    return rows;
}

// The floor puts back by hand what the paste changed and does the paste
// again: the boxes chosen as a user chooses them (their handlers resize
// the grid and check the dimensions), then the 81 cells written.
struct HandUndo {
    Workbench wb;
    brevanta::MatrixRows before;
    brevanta::MatrixRows after = PastedMatrix();

    HandUndo()
    {
        wb.FormCreate();
        before.assign(kSize, std::vector<std::string>(kSize));
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) before[row][col] = wb.m1.Cell(col, row);
        brevanta::PasteMatrix(wb, wb.m1, after);
    }
    void Write(int size, const brevanta::MatrixRows& rows)
    {
        wb.SetSizes({size, size, std::nullopt, std::nullopt});
        wb.m1.BeginUpdate();
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) wb.m1.SetCell(col, row, rows[row][col]);
        wb.m1.EndUpdate();
    }
    void Undo() { Write(3, before); }
    void Redo() { Write(kSize, after); }
};

// The program's history: the paste as the user makes it, one step.
struct ProgramUndo {
    Workbench wb;
    brevanta::History history{wb};

    ProgramUndo()
    {
        wb.FormCreate();
        brevanta::PasteMatrix(wb, wb.m1, PastedMatrix());
    }
};

// The floor must leave the workbench as the program does, both ways.
bool UndoFloorMatchesProgram()
{
    ProgramUndo program;
    HandUndo floor;
    for (const bool undo : {true, false}) {
        const bool done = undo ? program.history.Undo() : program.history.Redo();
        if (undo) floor.Undo();
        else floor.Redo();
        if (!done || !(brevanta::TakeSnapshot(program.wb) == brevanta::TakeSnapshot(floor.wb))) {
            std::fprintf(stderr, "undo_paste_9x9: the floor's %s differs from the program's\n", undo ? "undo" : "redo");
            return false;
        }
    }
    return true;
}

void UndoPaste(benchmark::State& state)
{
    ProgramUndo program;
    HandUndo floor;
    RunPaired(
        state, Clock::Cpu,
        [&program] {
            program.history.Undo();
            program.history.Redo();
            benchmark::ClobberMemory();
        },
        [&floor] {
            floor.Undo();
            floor.Redo();
            benchmark::ClobberMemory();
        });
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    if (!FloorMatchesProgram() || !PasteAnswersAsExpected() || !UndoFloorMatchesProgram()) return 1;
    benchmark::RegisterBenchmark("product", &Product)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    benchmark::RegisterBenchmark("undo_paste_9x9", &UndoPaste)->Unit(benchmark::kMicrosecond)->MinTime(0.2);
    for (const PasteCase& c : kPasteCases)
        benchmark::RegisterBenchmark(c.name, [&c](benchmark::State& state) { Paste(state, c); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
