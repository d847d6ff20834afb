// "Do it!": the product of m1 and m2 with its step-by-step account.
#include "Workbench.h"

#include "Exceptions.h"
#include "IntegerText.h"

#include <new>

namespace brevanta {

namespace {

std::string CellStartLine(int r, int c)
{
    std::string line = "Now at row ";
    AppendInt(line, r);
    line += ", col ";
    AppendInt(line, c);
    return line;
}

std::string TermLine(std::int32_t a, std::int32_t b, std::int32_t p)
{
    std::string line;
    line.reserve(40);
    AppendInt(line, a);
    line += " x ";
    AppendInt(line, b);
    line += " = ";
    AppendInt(line, p);
    return line;
}

std::string TotalLine(std::int32_t p, std::int32_t t)
{
    std::string line;
    line.reserve(56);
    AppendInt(line, p);
    line += " added to total, which is now ";
    AppendInt(line, t);
    return line;
}

[[noreturn]] void TermOverflow(std::int32_t a, std::int32_t b)
{
    throw EIntOverflow("Integer overflow in " + IntToStr(a) + " x " + IntToStr(b));
}

[[noreturn]] void TotalOverflow(std::int32_t t, std::int32_t p)
{
    throw EIntOverflow("Integer overflow in the total " + IntToStr(t) + " + " + IntToStr(p));
}

} // namespace

void Workbench::AddLogLine(std::string S)
{
    try {
        Memo1.Add(std::move(S));
    } catch (const std::bad_alloc&) {
        throw EOutOfResources("Unable to insert a line");
    }
}

void Workbench::butGoClick(Control*)
{
    Memo1.Clear();
    // The bounds come from the grids' counts, read as the loops reach them:
    // rows from m1, result columns from m2, terms from m1's columns.
    const int R = m1.RowCount();
    for (int r = 0; r < R; ++r) {
        const int C = m2.ColCount();
        for (int c = 0; c < C; ++c) {
            AddLogLine(CellStartLine(r, c));
            std::int32_t t = 0;
            const int K = m1.ColCount();
            for (int k = 0; k < K; ++k) {
                // A bad text stops the product here; what is logged stays.
                const std::int32_t a = StrToInt(m1.Cell(k, r));
                const std::int32_t b = StrToInt(m2.Cell(c, k));
                std::int32_t p;
                if (__builtin_mul_overflow(a, b, &p)) TermOverflow(a, b);
                std::int32_t sum;
                if (__builtin_add_overflow(t, p, &sum)) TotalOverflow(t, p);
                t = sum;
                AddLogLine(TermLine(a, b, p));
                AddLogLine(TotalLine(p, t));
            }
            AddLogLine(std::string(texts::kFinishedCell));
            AddLogLine(std::string(texts::kSeparator));
            m3.SetCell(c, r, IntToStr(t));
        }
    }
}

} // namespace brevanta
