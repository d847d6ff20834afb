// Drives the workbench (after FormCreate) and a bare matrix grid through a
// sequence of steps chosen by the input bytes: dimension box texts, counts
// set straight on a grid, cell writes, moves of the current cell, the
// copy-back, the product and the row view's operations. A shadow model kept
// here, with its own plain storage and its own arithmetic, follows every
// step, and after each step the real state must equal it and keep the rules
// of the dimension boxes, the copy-back and the product. Any difference
// aborts with a report of the step.
//
// Input layout (missing bytes read as 0):
//   bare grid: column count, row count (see AnyCount), editable flag byte
//   then up to kMaxSteps steps, each an operation byte and its arguments
//   (see Session::Step). GRID_FUZZER_TRACE=1 prints each step to stderr.

#include "Escaped.h"
#include "ReferenceInteger.h"
#include "workbench/Exceptions.h"
#include "workbench/MatrixGrid.h"
#include "workbench/Workbench.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using brevanta::MatrixGrid;
using brevanta::Workbench;
using brevanta_fuzz::Escaped;
using brevanta_fuzz::InIntRange;
using brevanta_fuzz::ReferenceDecimal;
using brevanta_fuzz::ReferenceIntegerValue;
using brevanta_fuzz::ReferenceNotAnIntegerMessage;

// Cells are written at indexes 0 to kCells-1 and checked over that square.
constexpr int kCells = 12;
constexpr int kMaxSteps = 256;
// A row view's text is compared only up to this many columns; the bare grid
// may have up to 2147483647 of them.
constexpr int kMaxTextColumns = 64;

const std::string kEqual = "These numbers are equal, the matrices can be multiplied";
const std::string kResult = "The resulting Matrix will have these dimensions";
const std::string kNotEqual = "These numbers are not equal, the matrices can not be multiplied";
const std::string kImpossible = "Multiplication is impossible";
const std::string kSansFont = "MS Sans Serif";
const std::string kMonoFont = "Courier New";
const std::string kNoText;

bool gTrace = false;
int gStep = 0;
std::string gWhat = "start-up";

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "grid_fuzzer: step %d (%s): %s\n", gStep, gWhat.c_str(), what.c_str());
    std::abort();
}

// The message is built only when the check fails.
#define CHECK(condition, message)                                                                                      \
    do {                                                                                                               \
        if (!(condition)) Fail(message);                                                                               \
    } while (false)

std::string At(const std::string& grid, int col, int row)
{
    return grid + " (" + std::to_string(col) + ", " + std::to_string(row) + ")";
}

// The input, read from the front so that hand-written seeds stay readable.
class Input {
public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) { }
    bool Done() const { return pos_ >= size_; }
    std::uint8_t Byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    std::int32_t Int32()
    {
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return static_cast<std::int32_t>(bits);
    }
    std::string Bytes(std::size_t count)
    {
        std::string text;
        while (count-- > 0 && !Done()) text += static_cast<char>(Byte());
        return text;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

const std::int32_t kOddNumbers[16] = {0,       -1,      1,           2,           3,     8,    9,     12,
                                      INT_MIN, INT_MAX, INT_MIN + 1, INT_MAX - 1, -1000, 1000, 65536, 13};

// A count for the bare grid: mostly small, sometimes odd, sometimes any
// 32-bit value.
std::int32_t AnyCount(Input& in)
{
    const std::uint8_t b = in.Byte();
    switch (b >> 6) {
    case 0:
        return (b & 0x3F) % 16 - 3;
    case 1:
        return kOddNumbers[b & 0x0F];
    default:
        return in.Int32();
    }
}

// A count set straight on a workbench grid: -4 to 12, so that a product
// over it stays quick and every cell it touches lies in the checked square.
int SmallCount(Input& in)
{
    return in.Byte() % 17 - 4;
}

// A column or row for moving the current cell: mostly near the extent.
int AnyIndex(Input& in)
{
    const std::uint8_t b = in.Byte();
    return b < 0xF0 ? b % 19 - 3 : kOddNumbers[b & 0x0F];
}

// What a dimension box can hold: at most one character, typed or pasted.
std::string BoxText(Input& in)
{
    static const std::string kOdd[] = {"-",           "+", " ", "$", "x", "<", "\r", "\n", "\t",
                                       "\xC3\xA9", // e acute
                                       "\xD9\xA3", // Arabic-Indic digit three
                                       "\xEF\xBC\x93"}; // fullwidth digit three
    const std::uint8_t mode = in.Byte() % 8;
    if (mode <= 4) return std::string(1, static_cast<char>('0' + in.Byte() % 10));
    if (mode == 5) return "";
    if (mode == 6) return std::string(1, static_cast<char>(in.Byte())); // NUL included
    return kOdd[in.Byte() % std::size(kOdd)];
}

std::string HexText(std::uint32_t bits, bool lower)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, lower ? "$%x" : "$%X", static_cast<unsigned>(bits));
    return digits;
}

// A cell text: integers of every size and form, near misses, line breaks,
// NULs and raw bytes.
std::string CellText(Input& in)
{
    static const std::string kOdd[] = {"2147483647",
                                       "-2147483648",
                                       "2147483648",
                                       "-2147483649",
                                       "65536",
                                       "-65536",
                                       "32768",
                                       "46340",
                                       "46341",
                                       "-46341",
                                       "$FFFFFFFF",
                                       "$80000000",
                                       "$7FFFFFFF",
                                       "$7fffffff",
                                       "00007",
                                       "-0",
                                       " 3",
                                       "3 ",
                                       "+5",
                                       "-",
                                       "1\r\n2",
                                       "\r\n",
                                       "\r",
                                       "\n",
                                       std::string("4\0"
                                                   "2",
                                                   3),
                                       "x",
                                       "99999999999",
                                       "1e3"};
    switch (in.Byte() % 8) {
    case 0:
        return in.Bytes(in.Byte() % 13);
    case 1:
    case 2:
        return ReferenceDecimal(static_cast<std::int8_t>(in.Byte()));
    case 3:
        return kOdd[in.Byte() % std::size(kOdd)];
    case 4:
        return ReferenceDecimal(in.Int32());
    case 5: {
        const bool lower = in.Byte() & 1;
        return HexText(static_cast<std::uint32_t>(in.Int32()), lower);
    }
    case 6:
        return "";
    default:
        return std::string(1, static_cast<char>('0' + in.Byte() % 10));
    }
}

// A text for a row view: raw bytes, or cell texts joined by every kind of
// line break and by NULs.
std::string RowText(Input& in)
{
    if (in.Byte() % 2 == 0) return in.Bytes(in.Byte() % 40);
    static const std::string kBreaks[] = {"\r\n", "\r", "\n", std::string(1, '\0')};
    const int lines = in.Byte() % 7;
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += CellText(in);
        if (i + 1 < lines || (in.Byte() & 1)) text += kBreaks[in.Byte() % std::size(kBreaks)];
    }
    return text;
}

// ---------------------------------------------------------------------------
// The shadow model.

using Texts = std::map<std::pair<int, int>, std::string>; // (row, col) -> a non-empty text

int Clamp(int value, int count)
{
    return value < 0 ? 0 : value >= count ? count - 1 : value;
}

struct ShadowGrid {
    ShadowGrid(std::string gridName, int cols, int rows, bool isEditable)
        : name(std::move(gridName)), colCount(cols < 1 ? 1 : cols), rowCount(rows < 1 ? 1 : rows), editable(isEditable)
    {
    }

    std::string name;
    Texts texts;
    int colCount;
    int rowCount;
    int col = 0;
    int row = 0;
    bool editable;
    // Count changes made by the current step, which the views must have
    // been told of.
    int colChanges = 0;
    int rowChanges = 0;

    const std::string& Get(int c, int r) const
    {
        const auto it = texts.find({r, c});
        return it == texts.end() ? kNoText : it->second;
    }
    void Put(int c, int r, std::string_view text)
    {
        if (text.empty()) texts.erase({r, c});
        else texts[{r, c}] = std::string(text);
    }

    // The setter rules: no change when equal, 0 or less becomes 1, and a
    // current cell left outside moves to the last one inside.
    void SetColCount(int v)
    {
        if (v < 1) v = 1;
        if (v == colCount) return;
        colCount = v;
        ++colChanges;
        if (col >= colCount) col = colCount - 1;
    }
    void SetRowCount(int v)
    {
        if (v < 1) v = 1;
        if (v == rowCount) return;
        rowCount = v;
        ++rowChanges;
        if (row >= rowCount) row = rowCount - 1;
    }
    void SetCurrent(int c, int r)
    {
        col = Clamp(c, colCount);
        row = Clamp(r, rowCount);
    }

    // Row view: every stored cell of the row goes, at any column.
    void ClearRow(int r) { texts.erase(texts.lower_bound({r, INT_MIN}), texts.upper_bound({r, INT_MAX})); }
    int Add(int r, std::string_view text)
    {
        for (int k = 0; k < colCount; ++k) {
            if (Get(k, r).empty()) {
                Put(k, r, text);
                return k;
            }
        }
        return -1;
    }
    std::string RowText(int r) const
    {
        std::string text;
        for (int k = 0; k < colCount; ++k) text += Get(k, r) + "\r\n";
        return text;
    }
    void SetRowText(int r, std::string_view text)
    {
        ClearRow(r);
        std::string line;
        bool pending = false; // characters seen since the last line break
        for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
            const char ch = text[i];
            if (ch != '\r' && ch != '\n') {
                line += ch;
                pending = true;
                continue;
            }
            Add(r, line);
            line.clear();
            pending = false;
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        }
        if (pending) Add(r, line);
    }
};

enum class Failure { None, Convert, Overflow, GridOperation, Other };

const char* FailureName(Failure kind)
{
    switch (kind) {
    case Failure::None:
        return "no failure";
    case Failure::Convert:
        return "EConvertError";
    case Failure::Overflow:
        return "EIntOverflow";
    case Failure::GridOperation:
        return "EInvalidGridOperation";
    case Failure::Other:
        return "another brevanta::Exception";
    }
    return "?";
}

struct Outcome {
    Failure kind = Failure::None;
    std::string message;
};

// Runs a handler as the window would, catching what the error report shows.
// Anything that is not a brevanta::Exception escapes and ends the run.
template <typename Action>
Outcome Attempt(Action&& action)
{
    try {
        action();
        return {};
    } catch (const brevanta::EConvertError& e) {
        return {Failure::Convert, e.Message()};
    } catch (const brevanta::EIntOverflow& e) {
        return {Failure::Overflow, e.Message()};
    } catch (const brevanta::EInvalidGridOperation& e) {
        return {Failure::GridOperation, e.Message()};
    } catch (const brevanta::Exception& e) {
        return {Failure::Other, e.Message()};
    }
}

void CheckOutcome(const Outcome& got, const Outcome& expected)
{
    if (gTrace && got.kind != Failure::None)
        std::fprintf(stderr, "  -> %s %s\n", FailureName(got.kind), Escaped(got.message).c_str());
    CHECK(got.kind == expected.kind && got.message == expected.message,
          std::string("expected ") + FailureName(expected.kind) + " " + Escaped(expected.message) + ", got "
              + FailureName(got.kind) + " " + Escaped(got.message));
}

// What a real grid told its views during one step.
class Watch {
public:
    explicit Watch(MatrixGrid& grid) : grid_(grid)
    {
        grid.CellChanged.Connect([this](int c, int r) { cells_.insert({c, r}); });
        grid.AllCellsChanged.Connect([this] { allCells_ = true; });
        grid.ColCountChanging.Connect([this](int from, int to) {
            CHECK(from == grid_.ColCount() && from != to && to >= 1,
                  "ColCountChanging(" + std::to_string(from) + ", " + std::to_string(to) + ") at ColCount "
                      + std::to_string(grid_.ColCount()));
        });
        grid.ColCountChanged.Connect([this] { ++colChanges_; });
        grid.RowCountChanging.Connect([this](int from, int to) {
            CHECK(from == grid_.RowCount() && from != to && to >= 1,
                  "RowCountChanging(" + std::to_string(from) + ", " + std::to_string(to) + ") at RowCount "
                      + std::to_string(grid_.RowCount()));
        });
        grid.RowCountChanged.Connect([this] { ++rowChanges_; });
        grid.CurrentChanged.Connect([this] { currentChanged_ = true; });
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool Announced(int c, int r) const { return allCells_ || cells_.count({c, r}) != 0; }
    int ColChanges() const { return colChanges_; }
    int RowChanges() const { return rowChanges_; }
    bool CurrentChanged() const { return currentChanged_; }
    void Reset()
    {
        cells_.clear();
        allCells_ = false;
        colChanges_ = rowChanges_ = 0;
        currentChanged_ = false;
    }

private:
    MatrixGrid& grid_;
    std::set<std::pair<int, int>> cells_;
    bool allCells_ = false;
    int colChanges_ = 0;
    int rowChanges_ = 0;
    bool currentChanged_ = false;
};

// A shadow grid as it stood before the step, to see what the step changed.
struct Before {
    Texts texts;
    int col;
    int row;
};

Before Remember(const ShadowGrid& s)
{
    return {s.texts, s.col, s.row};
}

// The real grid equals its shadow, and its views heard of every change.
void CheckGrid(const MatrixGrid& g, ShadowGrid& s, Watch& watch, const Before& before)
{
    CHECK(g.ColCount() == s.colCount && g.RowCount() == s.rowCount,
          s.name + " is " + std::to_string(g.ColCount()) + " x " + std::to_string(g.RowCount()) + ", expected "
              + std::to_string(s.colCount) + " x " + std::to_string(s.rowCount) + " (columns x rows)");
    CHECK(g.ColCount() >= 1 && g.RowCount() >= 1, s.name + " has a count below 1");
    CHECK(g.Col() >= 0 && g.Col() < g.ColCount() && g.Row() >= 0 && g.Row() < g.RowCount(),
          "the current cell of " + At(s.name, g.Col(), g.Row()) + " lies outside the extent");
    CHECK(g.Col() == s.col && g.Row() == s.row,
          "the current cell is " + At(s.name, g.Col(), g.Row()) + ", expected (" + std::to_string(s.col) + ", "
              + std::to_string(s.row) + ")");
    CHECK(g.Editable() == s.editable, s.name + " changed whether it is editable");

    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c)
            CHECK(g.Cell(c, r) == s.Get(c, r),
                  At(s.name, c, r) + " reads " + Escaped(g.Cell(c, r)) + ", expected " + Escaped(s.Get(c, r)));
    // Nothing is ever written beyond the checked square.
    for (int i = 0; i < kCells; ++i) {
        CHECK(g.Cell(kCells, i).empty(), At(s.name, kCells, i) + " is not empty");
        CHECK(g.Cell(i, kCells).empty(), At(s.name, i, kCells) + " is not empty");
    }
    CHECK(g.Cell(1000, 1000).empty() && g.Cell(INT_MAX, 0).empty() && g.Cell(0, INT_MAX).empty(),
          s.name + ": a far cell is not empty");

    // A view that was not told of a change shows a stale grid.
    CHECK(watch.ColChanges() == s.colChanges && watch.RowChanges() == s.rowChanges,
          s.name + " announced " + std::to_string(watch.ColChanges()) + "/" + std::to_string(watch.RowChanges())
              + " column/row count changes, made " + std::to_string(s.colChanges) + "/" + std::to_string(s.rowChanges));
    CHECK(watch.CurrentChanged() || (s.col == before.col && s.row == before.row),
          "the current cell of " + s.name + " moved unannounced");
    std::set<std::pair<int, int>> keys;
    for (const auto& entry : before.texts) keys.insert(entry.first);
    for (const auto& entry : s.texts) keys.insert(entry.first);
    for (const auto& [r, c] : keys) {
        const auto old = before.texts.find({r, c});
        const std::string& was = old == before.texts.end() ? kNoText : old->second;
        if (was != s.Get(c, r))
            CHECK(watch.Announced(c, r), "the change of " + At(s.name, c, r) + " was not announced");
    }
    watch.Reset();
    s.colChanges = s.rowChanges = 0;
}

struct ShadowWorkbench {
    ShadowGrid m1{"m1", 3, 3, true};
    ShadowGrid m2{"m2", 3, 3, true};
    ShadowGrid m3{"m3", 3, 3, false};
    std::array<std::string, 4> boxes{"3", "3", "3", "3"}; // rows1, cols1, rows2, cols2
    std::array<std::string, 4> labels{"3", "3", "3", "3"}; // r1, c1, r2, c2
    std::string stat1 = kEqual;
    std::string stat2 = kResult;
    bool goEnabled = true;
    std::vector<std::string> log;
    // For each line of the log: the row and column of the result cell it
    // works on and its term, -1 on the lines that open and close the cell.
    std::vector<std::array<int, 3>> steps;
    std::string font = kSansFont;
    // Counts set straight on a workbench grid, behind its box's back: m1
    // rows, m1 columns, m2 rows, m2 columns, m3 rows, m3 columns. Until a
    // box change sets that count again, it need not agree with its label.
    std::array<bool, 6> loose{};

    void FormCreate()
    {
        const char* const sample1[3][3] = {{"2", "5", "0"}, {"1", "2", "4"}, {"3", "1", "1"}};
        const char* const sample2[3][3] = {{"5", "4", "2"}, {"3", "1", "2"}, {"2", "0", "1"}};
        for (int r = 0; r < 3; ++r) {
            for (int c = 0; c < 3; ++c) {
                m1.Put(c, r, sample1[r][c]);
                m2.Put(c, r, sample2[r][c]);
            }
        }
    }

    // A box's text changed: convert it before anything, then resize, take
    // the text over into the label and check the dimensions.
    Outcome BoxChanged(int box, const std::string& text)
    {
        boxes[box] = text;
        const auto n = ReferenceIntegerValue(text);
        if (!n) return {Failure::Convert, ReferenceNotAnIntegerMessage(text)};
        ShadowGrid& grid = box < 2 ? m1 : m2;
        if (box % 2 == 0) grid.SetRowCount(static_cast<int>(*n));
        else grid.SetColCount(static_cast<int>(*n));
        loose[box] = false;
        labels[box] = text;

        const bool equal = labels[1] == labels[2];
        stat1 = equal ? kEqual : kNotEqual;
        stat2 = equal ? kResult : kImpossible;
        goEnabled = equal;
        const auto rows = ReferenceIntegerValue(labels[0]);
        const auto cols = ReferenceIntegerValue(labels[3]);
        CHECK(rows && cols, "a label holds a text that is not an integer");
        m3.SetRowCount(static_cast<int>(*rows));
        m3.SetColCount(static_cast<int>(*cols));
        loose[4] = loose[5] = false;
        return {};
    }

    // The product with exact arithmetic: a term or total outside the 32-bit
    // range stops it just as a bad factor does.
    Outcome Product()
    {
        log.clear();
        steps.clear();
        const auto line = [this](std::string text, int r, int c, int k) {
            log.push_back(std::move(text));
            steps.push_back({r, c, k});
        };
        const int R = m1.rowCount;
        for (int r = 0; r < R; ++r) {
            const int C = m2.colCount;
            for (int c = 0; c < C; ++c) {
                line("Now at row " + ReferenceDecimal(r) + ", col " + ReferenceDecimal(c), r, c, -1);
                std::int64_t t = 0;
                const int K = m1.colCount;
                for (int k = 0; k < K; ++k) {
                    const std::string& textA = m1.Get(k, r);
                    const auto a = ReferenceIntegerValue(textA);
                    if (!a) return {Failure::Convert, ReferenceNotAnIntegerMessage(textA)};
                    const std::string& textB = m2.Get(c, k);
                    const auto b = ReferenceIntegerValue(textB);
                    if (!b) return {Failure::Convert, ReferenceNotAnIntegerMessage(textB)};
                    const std::int64_t p = *a * *b;
                    if (!InIntRange(p))
                        return {Failure::Overflow,
                                "Integer overflow in " + ReferenceDecimal(*a) + " x " + ReferenceDecimal(*b)};
                    if (!InIntRange(t + p))
                        return {Failure::Overflow,
                                "Integer overflow in the total " + ReferenceDecimal(t) + " + " + ReferenceDecimal(p)};
                    t += p;
                    line(ReferenceDecimal(*a) + " x " + ReferenceDecimal(*b) + " = " + ReferenceDecimal(p), r, c, k);
                    line(ReferenceDecimal(p) + " added to total, which is now " + ReferenceDecimal(t), r, c, k);
                }
                line("Finished cell!", r, c, -1);
                line("****************", r, c, -1);
                m3.Put(c, r, ReferenceDecimal(t));
            }
        }
        return {};
    }

    // The copy-back goes through the row texts.
    void CopyInto(ShadowGrid& target)
    {
        for (int i = 0; i < m3.rowCount; ++i) target.SetRowText(i, m3.RowText(i));
    }
};

// Every observable of the workbench but one box's text, to show that a
// failed change of that box changed nothing else. Each text goes in with its
// length, so no text can pass for another.
std::string Snapshot(const Workbench& wb, int exceptBox)
{
    std::string all;
    const auto add = [&all](std::string_view text) {
        all += std::to_string(text.size());
        all += ':';
        all += text;
    };
    for (const MatrixGrid* g : {&wb.m1, &wb.m2, &wb.m3}) {
        for (const int n : {g->ColCount(), g->RowCount(), g->Col(), g->Row()}) add(std::to_string(n));
        for (int r = 0; r < kCells; ++r)
            for (int c = 0; c < kCells; ++c) add(g->Cell(c, r));
    }
    const brevanta::DimensionBox* boxes[] = {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2};
    for (int i = 0; i < 4; ++i)
        if (i != exceptBox) add(boxes[i]->Text());
    for (const brevanta::TextLabel* l : {&wb.r1, &wb.c1, &wb.r2, &wb.c2, &wb.stat1, &wb.stat2}) add(l->Caption());
    add(wb.butGo.Enabled() ? "enabled" : "disabled");
    for (const std::string& line : wb.Memo1.Items()) add(line);
    add(wb.Memo1.FontName());
    return all;
}

// The rules of the dimension boxes, read off the real workbench alone.
void CheckDimensionRules(const Workbench& wb, const std::array<bool, 6>& loose)
{
    const brevanta::TextLabel* labels[] = {&wb.r1, &wb.c1, &wb.r2, &wb.c2};
    const char* const names[] = {"r1", "c1", "r2", "c2"};
    int n[4];
    for (int i = 0; i < 4; ++i) {
        const std::string& text = labels[i]->Caption();
        CHECK(text.size() == 1 && text[0] >= '0' && text[0] <= '9',
              std::string("label ") + names[i] + " reads " + Escaped(text) + ", not a single digit");
        n[i] = std::max(text[0] - '0', 1); // "0" sizes a grid to 1
    }
    const int counts[6] = {wb.m1.RowCount(), wb.m1.ColCount(), wb.m2.RowCount(),
                           wb.m2.ColCount(), wb.m3.RowCount(), wb.m3.ColCount()};
    const int expected[6] = {n[0], n[1], n[2], n[3], n[0], n[3]};
    const char* const what[6] = {"m1 rows", "m1 columns", "m2 rows", "m2 columns", "m3 rows", "m3 columns"};
    for (int i = 0; i < 6; ++i)
        CHECK(loose[i] || counts[i] == expected[i],
              std::string(what[i]) + " is " + std::to_string(counts[i]) + ", its label says "
                  + std::to_string(expected[i]));
    const bool equal = wb.c1.Caption() == wb.r2.Caption();
    CHECK(wb.butGo.Enabled() == equal, "\"Do it!\" is enabled while c1 and r2 differ, or the other way round");
    CHECK(wb.stat1.Caption() == (equal ? kEqual : kNotEqual) && wb.stat2.Caption() == (equal ? kResult : kImpossible),
          "the status lines " + Escaped(wb.stat1.Caption()) + " / " + Escaped(wb.stat2.Caption())
              + " do not match the verdict");
}

bool HasLineBreakOrNul(const std::string& text)
{
    return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos;
}

using Square = std::vector<std::vector<std::string>>; // [row][col] over the checked square

Square Cells(const MatrixGrid& g)
{
    Square cells(kCells, std::vector<std::string>(kCells));
    for (int r = 0; r < kCells; ++r)
        for (int c = 0; c < kCells; ++c) cells[r][c] = g.Cell(c, r);
    return cells;
}

// The net effect of a copy-back on each row, stated directly: row i of the
// target holds the non-empty texts of m3's row i from column 0 on, at most
// its ColCount of them, and nothing else at any column; rows from m3's
// RowCount on are untouched. (A text holding a line break splits; the
// shadow model covers that case.)
void CheckCopyEffect(const Square& m3Before, int m3Rows, int m3Cols, const Square& targetBefore, const MatrixGrid& m3,
                     const MatrixGrid& target, const std::string& name)
{
    CHECK(Cells(m3) == m3Before, "the copy-back changed m3");
    for (int i = 0; i < kCells; ++i) {
        if (i >= m3Rows) {
            for (int c = 0; c < kCells; ++c)
                CHECK(target.Cell(c, i) == targetBefore[i][c],
                      "the copy-back changed " + At(name, c, i) + ", beyond m3's " + std::to_string(m3Rows) + " rows");
            continue;
        }
        std::vector<std::string> values;
        bool plain = true;
        for (int c = 0; c < m3Cols; ++c) {
            const std::string& text = m3Before[i][c];
            plain = plain && !HasLineBreakOrNul(text);
            if (!text.empty() && static_cast<int>(values.size()) < target.ColCount()) values.push_back(text);
        }
        if (!plain) continue;
        for (int c = 0; c <= kCells; ++c) {
            const std::string& want = c < static_cast<int>(values.size()) ? values[c] : kNoText;
            CHECK(target.Cell(c, i) == want,
                  "after the copy-back " + At(name, c, i) + " reads " + Escaped(target.Cell(c, i)) + ", expected "
                      + Escaped(want));
        }
        CHECK(target.Cell(1000, i).empty(), "the copy-back left a far cell of " + name + " row " + std::to_string(i));
    }
}

class Session {
public:
    Session(std::int32_t bareCols, std::int32_t bareRows, bool bareEditable)
        : bare_(bareCols, bareRows, bareEditable), shadowBare_("bare grid", bareCols, bareRows, bareEditable)
    {
        wb_.FormCreate();
        shadow_.FormCreate();
        // The sample matrices are the first step the shadow must agree with.
        CheckAll();
    }

    void Step(Input& in)
    {
        for (int i = 0; i < 4; ++i) before_[i] = Remember(Shadow(i));
        switch (in.Byte() % 12) {
        case 0:
            BoxStep(in);
            break;
        case 1:
            CellStep(in);
            break;
        case 2:
            CurrentStep(in);
            break;
        case 3:
            BareCountStep(in);
            break;
        case 4:
            LooseCountStep(in);
            break;
        case 5:
            CopyStep(in);
            break;
        case 6:
            ProductStep();
            break;
        case 7:
            RowTextStep(in);
            break;
        case 8:
            RowAddStep(in);
            break;
        case 9:
            RowClearStep(in);
            break;
        case 10:
            RowInsertDeleteStep(in);
            break;
        default:
            FontStep();
            break;
        }
        CheckAll();
    }

    // The whole log is compared after a product and once more at the end of
    // the input; between products only its length, which keeps long runs
    // quick.
    void CheckLog()
    {
        if (wb_.Memo1.Items() != shadow_.log) {
            const auto& got = wb_.Memo1.Items();
            std::size_t i = 0;
            while (i < got.size() && i < shadow_.log.size() && got[i] == shadow_.log[i]) ++i;
            Fail("the step log has " + std::to_string(got.size()) + " lines, expected "
                 + std::to_string(shadow_.log.size()) + "; first difference at line " + std::to_string(i + 1) + ": "
                 + (i < got.size() ? Escaped(got[i]) : "(none)") + " vs "
                 + (i < shadow_.log.size() ? Escaped(shadow_.log[i]) : "(none)"));
        }
        for (std::size_t i = 0; i < shadow_.steps.size(); ++i) {
            const brevanta::LogStep& got = wb_.Memo1.Step(static_cast<int>(i));
            const auto [r, c, k] = shadow_.steps[i];
            CHECK(got.row == r && got.col == c && got.term == k,
                  "line " + std::to_string(i + 1) + " of the step log belongs to (" + std::to_string(got.row) + ", "
                      + std::to_string(got.col) + ", " + std::to_string(got.term) + "), expected (" + std::to_string(r)
                      + ", " + std::to_string(c) + ", " + std::to_string(k) + ")");
        }
    }

private:
    MatrixGrid& Real(int which)
    {
        switch (which) {
        case 0:
            return wb_.m1;
        case 1:
            return wb_.m2;
        case 2:
            return wb_.m3;
        default:
            return bare_;
        }
    }
    ShadowGrid& Shadow(int which)
    {
        switch (which) {
        case 0:
            return shadow_.m1;
        case 1:
            return shadow_.m2;
        case 2:
            return shadow_.m3;
        default:
            return shadowBare_;
        }
    }

    void Describe(const std::string& what)
    {
        gWhat = what;
        if (gTrace) std::fprintf(stderr, "step %d: %s\n", gStep, what.c_str());
    }

    void BoxStep(Input& in)
    {
        static const char* const kNames[] = {"rows1", "cols1", "rows2", "cols2"};
        brevanta::DimensionBox* const boxes[] = {&wb_.rows1, &wb_.cols1, &wb_.rows2, &wb_.cols2};
        const int box = in.Byte() % 4;
        const std::string text = BoxText(in);
        Describe(std::string(kNames[box]) + " text " + Escaped(text));

        // Only a change that fails must leave everything as it was.
        const bool converts = ReferenceIntegerValue(text).has_value();
        const std::string unchanged = converts ? std::string() : Snapshot(wb_, box);
        const Outcome expected = shadow_.BoxChanged(box, text);
        CheckOutcome(Attempt([&] { boxes[box]->SetText(text); }), expected);
        CHECK(boxes[box]->Text() == text, "the box does not hold its new text");
        if (!converts) CHECK(Snapshot(wb_, box) == unchanged, "a failed box change changed something");
    }

    void CellStep(Input& in)
    {
        const int which = in.Byte() % 4;
        const int col = in.Byte() % kCells;
        const int row = in.Byte() % kCells;
        const std::string text = CellText(in);
        Describe("write " + At(Shadow(which).name, col, row) + " := " + Escaped(text));
        Real(which).SetCell(col, row, text);
        Shadow(which).Put(col, row, text);
    }

    void CurrentStep(Input& in)
    {
        const int which = in.Byte() % 4;
        const int col = AnyIndex(in);
        const int row = AnyIndex(in);
        Describe("current cell of " + At(Shadow(which).name, col, row));
        Real(which).SetCurrent(col, row);
        Shadow(which).SetCurrent(col, row);
    }

    void BareCountStep(Input& in)
    {
        const bool columns = in.Byte() & 1;
        const int count = AnyCount(in);
        Describe(std::string("bare grid ") + (columns ? "ColCount" : "RowCount") + " := " + std::to_string(count));
        if (columns) {
            bare_.SetColCount(count);
            shadowBare_.SetColCount(count);
        } else {
            bare_.SetRowCount(count);
            shadowBare_.SetRowCount(count);
        }
    }

    // A count set on a workbench grid without its box, as no user can; the
    // workbench must still compute and copy by the grids' own counts.
    void LooseCountStep(Input& in)
    {
        const int which = in.Byte() % 3;
        const bool columns = in.Byte() & 1;
        const int count = SmallCount(in);
        Describe(Shadow(which).name + (columns ? " ColCount" : " RowCount") + " := " + std::to_string(count)
                 + " behind its box");
        if (columns) {
            Real(which).SetColCount(count);
            Shadow(which).SetColCount(count);
        } else {
            Real(which).SetRowCount(count);
            Shadow(which).SetRowCount(count);
        }
        shadow_.loose[2 * which + (columns ? 1 : 0)] = true;
    }

    void CopyStep(Input& in)
    {
        const bool intoFirst = in.Byte() & 1;
        Describe(intoFirst ? "Copy to Matrix 1" : "Copy to Matrix 2");
        MatrixGrid& target = intoFirst ? wb_.m1 : wb_.m2;
        const Square m3Before = Cells(wb_.m3);
        const Square targetBefore = Cells(target);
        const int m3Rows = wb_.m3.RowCount();
        const int m3Cols = wb_.m3.ColCount();

        CheckOutcome(Attempt([&] { intoFirst ? wb_.Button1Click() : wb_.Button2Click(); }), {});
        shadow_.CopyInto(intoFirst ? shadow_.m1 : shadow_.m2);
        CheckCopyEffect(m3Before, m3Rows, m3Cols, targetBefore, wb_.m3, target, intoFirst ? "m1" : "m2");
    }

    void ProductStep()
    {
        Describe(std::string("Do it! (") + (wb_.butGo.Enabled() ? "enabled" : "disabled, called anyway") + ")");
        const Outcome expected = shadow_.Product();
        CheckOutcome(Attempt([&] { wb_.butGoClick(); }), expected);
        CheckLog();
    }

    // The row view's own text first, then the assignment.
    void CheckRowText(int which, int row)
    {
        const MatrixGrid& g = Real(which);
        const ShadowGrid& s = Shadow(which);
        CHECK(Real(which).Rows(row).Count() == g.ColCount(), "a row view's count is not the grid's ColCount");
        if (g.ColCount() <= kMaxTextColumns)
            CHECK(Real(which).Rows(row).Text() == s.RowText(row),
                  "the text of " + s.name + " row " + std::to_string(row) + " is "
                      + Escaped(Real(which).Rows(row).Text()) + ", expected " + Escaped(s.RowText(row)));
    }

    void RowTextStep(Input& in)
    {
        const int which = in.Byte() % 4;
        const int row = in.Byte() % kCells;
        const std::string text = RowText(in);
        Describe(Shadow(which).name + " row " + std::to_string(row) + " text := " + Escaped(text));
        CheckRowText(which, row);
        CheckOutcome(Attempt([&] { Real(which).Rows(row).SetText(text); }), {});
        Shadow(which).SetRowText(row, text);
    }

    void RowAddStep(Input& in)
    {
        const int which = in.Byte() % 4;
        const int row = in.Byte() % kCells;
        const std::string text = CellText(in);
        Describe(Shadow(which).name + " row " + std::to_string(row) + " add " + Escaped(text));
        CheckRowText(which, row);
        int index = -2;
        CheckOutcome(Attempt([&] { index = Real(which).Rows(row).Add(text); }), {});
        const int expected = Shadow(which).Add(row, text);
        CHECK(index == expected, "Add answered " + std::to_string(index) + ", expected " + std::to_string(expected));
    }

    void RowClearStep(Input& in)
    {
        const int which = in.Byte() % 4;
        const int row = in.Byte() % kCells;
        Describe(Shadow(which).name + " row " + std::to_string(row) + " clear");
        CheckRowText(which, row);
        CheckOutcome(Attempt([&] { Real(which).Rows(row).Clear(); }), {});
        Shadow(which).ClearRow(row);
    }

    void RowInsertDeleteStep(Input& in)
    {
        const int which = in.Byte() % 4;
        const int row = in.Byte() % kCells;
        const bool insert = in.Byte() & 1;
        Describe(Shadow(which).name + " row " + std::to_string(row) + (insert ? " insert" : " delete"));
        const Outcome refused{Failure::GridOperation, "Cannot insert or delete rows from grid"};
        if (insert) CheckOutcome(Attempt([&] { Real(which).Rows(row).Insert(0, "x"); }), refused);
        else CheckOutcome(Attempt([&] { Real(which).Rows(row).Delete(0); }), refused);
    }

    void FontStep()
    {
        Describe("double click on the step log");
        wb_.Memo1DblClick();
        shadow_.font = shadow_.font == kSansFont ? kMonoFont : kSansFont;
    }

    void CheckAll()
    {
        for (int i = 0; i < 4; ++i) CheckGrid(Real(i), Shadow(i), *watches_[i], before_[i]);
        const brevanta::DimensionBox* boxes[] = {&wb_.rows1, &wb_.cols1, &wb_.rows2, &wb_.cols2};
        const brevanta::TextLabel* labels[] = {&wb_.r1, &wb_.c1, &wb_.r2, &wb_.c2};
        for (int i = 0; i < 4; ++i) {
            CHECK(boxes[i]->Text() == shadow_.boxes[i],
                  "box " + std::to_string(i) + " reads " + Escaped(boxes[i]->Text()) + ", expected "
                      + Escaped(shadow_.boxes[i]));
            CHECK(labels[i]->Caption() == shadow_.labels[i],
                  "label " + std::to_string(i) + " reads " + Escaped(labels[i]->Caption()) + ", expected "
                      + Escaped(shadow_.labels[i]));
        }
        CHECK(wb_.stat1.Caption() == shadow_.stat1 && wb_.stat2.Caption() == shadow_.stat2,
              "the status lines read " + Escaped(wb_.stat1.Caption()) + " / " + Escaped(wb_.stat2.Caption()));
        CHECK(wb_.butGo.Enabled() == shadow_.goEnabled, "the enabled state of \"Do it!\" is wrong");
        CHECK(wb_.Memo1.Count() == static_cast<int>(shadow_.log.size()),
              "the step log has " + std::to_string(wb_.Memo1.Count()) + " lines, expected "
                  + std::to_string(shadow_.log.size()));
        CHECK(wb_.Memo1.FontName() == shadow_.font, "the step log's font is " + Escaped(wb_.Memo1.FontName()));
        CheckDimensionRules(wb_, shadow_.loose);
    }

    Workbench wb_;
    MatrixGrid bare_;
    ShadowWorkbench shadow_;
    ShadowGrid shadowBare_;
    // After the grids, so that they listen from the first step on.
    std::array<std::unique_ptr<Watch>, 4> watches_{std::make_unique<Watch>(wb_.m1), std::make_unique<Watch>(wb_.m2),
                                                   std::make_unique<Watch>(wb_.m3), std::make_unique<Watch>(bare_)};
    std::array<Before, 4> before_{Remember(shadow_.m1), Remember(shadow_.m2), Remember(shadow_.m3),
                                  Remember(shadowBare_)};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    gTrace = std::getenv("GRID_FUZZER_TRACE") != nullptr;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    gStep = 0;
    gWhat = "start-up";
    const std::int32_t bareCols = AnyCount(in);
    const std::int32_t bareRows = AnyCount(in);
    const bool bareEditable = in.Byte() & 1;
    if (gTrace)
        std::fprintf(stderr, "bare grid %d x %d (columns x rows), %s\n", bareCols, bareRows,
                     bareEditable ? "editable" : "not editable");
    Session session(bareCols, bareRows, bareEditable);
    for (gStep = 1; gStep <= kMaxSteps && !in.Done(); ++gStep) session.Step(in);
    gWhat = "end of the input";
    session.CheckLog();
    return 0;
}
