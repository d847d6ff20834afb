// "Do it!": the product of m1 and m2 with its step-by-step account.
#include "workbench/Workbench.h"

#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"
#include "workbench/StepLines.h"
#include "workbench/Words.h"

#include <new>

namespace brevanta {

namespace {

// A factor's text as a number; a text that is not one fails with the cell
// it stands in, so the report can lead the user there.
std::int32_t Factor(const MatrixGrid& grid, int matrix, int col, int row)
{
    try {
        return StrToInt(grid.Cell(col, row));
    } catch (EConvertError& e) {
        e.SetCell({matrix, col, row});
        throw;
    }
}

[[noreturn]] void TermOverflow(std::int32_t a, std::int32_t b)
{
    throw EIntOverflow(Format(Tr("Integer overflow in %1 x %2"), IntToStr(a), IntToStr(b)));
}

[[noreturn]] void TotalOverflow(std::int32_t t, std::int32_t p)
{
    throw EIntOverflow(Format(Tr("Integer overflow in the total %1 + %2"), IntToStr(t), IntToStr(p)));
}

} // namespace

void Workbench::AddLogLine(std::string S)
{
    try {
        Memo1.Add(std::move(S), logStep_);
    } catch (const std::bad_alloc&) {
        throw EOutOfResources(Tr("Unable to insert a line"));
    }
}

void Workbench::butGoClick(Control*)
{
    Memo1.Clear();
    const StepWords words = StepWords::Current();
    // The bounds come from the grids' counts, read as the loops reach them:
    // rows from m1, result columns from m2, terms from m1's columns.
    const int R = m1.RowCount();
    for (int r = 0; r < R; ++r) {
        const int C = m2.ColCount();
        for (int c = 0; c < C; ++c) {
            logStep_ = {r, c, LogStep::kNoTerm};
            AddLogLine(CellStartLine(words, r, c));
            std::int32_t t = 0;
            const int K = m1.ColCount();
            for (int k = 0; k < K; ++k) {
                // A bad text stops the product here; what is logged stays.
                const std::int32_t a = Factor(m1, 1, k, r);
                const std::int32_t b = Factor(m2, 2, c, k);
                std::int32_t p;
                if (__builtin_mul_overflow(a, b, &p)) TermOverflow(a, b);
                std::int32_t sum;
                if (__builtin_add_overflow(t, p, &sum)) TotalOverflow(t, p);
                t = sum;
                logStep_.term = k;
                AddLogLine(TermLine(a, b, p));
                AddLogLine(TotalLine(words, p, t));
            }
            logStep_.term = LogStep::kNoTerm;
            AddLogLine(std::string(words.finished));
            AddLogLine(std::string(texts::kSeparator));
            m3.SetCell(c, r, IntToStr(t));
        }
    }
    ProductDone.Emit();
}

} // namespace brevanta
