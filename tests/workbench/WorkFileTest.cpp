// The Brevanta file: what is saved comes back exactly, and a bad file is
// refused with the place and the reason.
#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/files/WorkFile.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace brevanta;
using namespace std::string_literals;

namespace {

// All 81 cells a grid can hold, shown or hidden.
Matrix Every(const MatrixGrid& grid)
{
    return Read(grid, kWorkFileMaxSize, kWorkFileMaxSize);
}

// Why `read` (ReadWorkFile, ReadKeptWork) refuses the text.
template <typename Read>
std::string Refusal(std::string_view text, Read read)
{
    try {
        read(text);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "(read)";
}

std::string Refusal(std::string_view text)
{
    return Refusal(text, [](std::string_view t) { return ReadWorkFile(t); });
}

const std::string kGood = R"({
  "version": 1,
  "matrix1": {"rows": 2, "columns": 3, "cells": [[1, 2, 3], [4, 5, 6]]},
  "matrix2": {"rows": 3, "columns": 1, "cells": [[7], [8], [9]]}
})";

} // namespace

class WorkFileTest : public WorkbenchTest { };

// Every cell comes back as it was, hidden ones too, with the extremes of
// the range and empty cells; a cell that reads as an integer comes back
// in plain decimal.
TEST_F(WorkFileTest, SavedWorkComesBackCellForCell)
{
    Dimensions(4, 9, 9, 2);
    Write(wb.m1, {{"-2147483648", "2147483647", "", "0"}, {"$FF", " 7", "+3", "-0"}});
    wb.m1.SetCell(8, 3, "-5"); // the far corner of what a grid holds
    Write(wb.m2, {{"1", "2"}, {"3", "4"}});
    wb.m2.SetCell(1, 8, "99");
    Dimensions(2, 3, 2, 2); // hides matrix 1's fourth column and more

    const std::string text = WriteWorkFile(TakeWork(wb));
    Workbench opened;
    opened.FormCreate();
    OpenWork(opened, ReadWorkFile(text));

    Matrix expected1 = Every(wb.m1);
    expected1[1] = {"255", "7", "3", "0", "", "", "", "", ""};
    EXPECT_EQ(Every(opened.m1), expected1);
    EXPECT_EQ(Every(opened.m2), Every(wb.m2));
    for (const auto* box : {&opened.rows1, &opened.cols1, &opened.rows2, &opened.cols2})
        EXPECT_EQ(box->Text(), (box == &opened.cols1 ? "3" : "2"));
    EXPECT_EQ(opened.m1.RowCount(), 2);
    EXPECT_EQ(opened.m1.ColCount(), 3);
    EXPECT_EQ(opened.c1.Caption(), "3");
    // Read again, the file is the same.
    EXPECT_EQ(WriteWorkFile(ReadWorkFile(text)), text);
}

// The layout a person reads and a script writes: one row a line.
TEST_F(WorkFileTest, FileIsReadableJson)
{
    Dimensions(1, 2, 2, 1);
    Write(wb.m1, {{"5", "-6"}});
    Write(wb.m2, {{"7"}, {""}});
    // The samples' third column and row are still stored, and kept.
    EXPECT_EQ(WriteWorkFile(TakeWork(wb)), R"({
  "version": 1,
  "matrix1": {
    "rows": 1,
    "columns": 2,
    "cells": [
      [5, -6, 0],
      [1, 2, 4],
      [3, 1, 1]
    ]
  },
  "matrix2": {
    "rows": 2,
    "columns": 1,
    "cells": [
      [7, 4, 2],
      [null, 1, 2],
      [2, 0, 1]
    ]
  }
}
)");
}

// Opening goes through the boxes' handlers: the labels and the verdict
// follow, raised once, and no text of the work before stays hidden. It is
// one step of the user's, every change inside it.
TEST_F(WorkFileTest, OpeningTakesTheWayOfAUsersChange)
{
    wb.m1.SetCell(6, 6, "42");
    int flips = 0;
    wb.VerdictChanged.Connect([&] { ++flips; });
    std::vector<std::string> steps;
    wb.Steps.Began.Connect(
        [&](UserStepName name) { steps.push_back(name == UserStepName::OpenFile ? "began" : "other"); });
    wb.Steps.Ended.Connect(
        [&](UserStepName name) { steps.push_back(name == UserStepName::OpenFile ? "ended" : "other"); });
    const auto changed = [&] { steps.push_back(wb.Steps.Open() ? "changed in the step" : "changed outside"); };
    wb.m1.AllCellsChanged.Connect(changed);
    wb.m2.AllCellsChanged.Connect(changed);
    wb.c2.Changed.Connect(changed);
    OpenWork(wb, ReadWorkFile(kGood));
    EXPECT_EQ(steps,
              (std::vector<std::string>{"began", "changed in the step", "changed in the step", "changed in the step",
                                        "ended"}));

    EXPECT_EQ(Read(wb.m1), (Matrix{{"1", "2", "3"}, {"4", "5", "6"}}));
    EXPECT_EQ(Read(wb.m2), (Matrix{{"7"}, {"8"}, {"9"}}));
    EXPECT_EQ(wb.m1.Cell(6, 6), "");
    EXPECT_EQ(wb.m2.Cell(2, 2), ""); // the sample's hidden cell
    EXPECT_EQ(wb.r1.Caption(), "2");
    EXPECT_EQ(wb.c2.Caption(), "1");
    EXPECT_EQ(flips, 0); // 3 = 3 before, 3 = 3 after
    EXPECT_TRUE(wb.butGo.Enabled());

    OpenWork(wb, ReadWorkFile(R"({"version": 1, "matrix1": {"rows": 1, "columns": 4, "cells": []},
                                  "matrix2": {"rows": 2, "columns": 2, "cells": [[1, 2]]}})"));
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(wb.butGo.Enabled());
    EXPECT_EQ(wb.stat1.Caption(), texts::kStatNotEqual);
    EXPECT_EQ(Read(wb.m1), (Matrix{{"", "", "", ""}}));
}

// A cell that is no integer cannot be written as a number: nothing is
// saved, and the message names the cell, a hidden one as hidden.
TEST_F(WorkFileTest, CellThatIsNoIntegerIsNotSaved)
{
    wb.m1.SetCell(1, 2, "1.5");
    try {
        TakeWork(wb);
        FAIL() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Matrix 1, row 3, column 2 holds \"1.5\", which is not a whole number, so nothing was saved");
        ASSERT_TRUE(e.Cell());
        EXPECT_EQ(*e.Cell(), (FailedCell{1, 1, 2}));
    }
    wb.m1.SetCell(1, 2, "1");
    wb.m2.SetCell(5, 0, "x\u200b");
    try {
        TakeWork(wb);
        FAIL() << "saved";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(),
                  "Matrix 2, row 1, column 6, hidden by the size 3 by 3, holds \"x<U+200B>\", which is "
                  "not a whole number, so nothing was saved. A larger size shows it");
        EXPECT_FALSE(e.Cell());
    }
}

// Kept work brings back every cell's text as it was typed, whether a file
// could keep it or not, hidden cells too, with the sizes and its file; what
// it shows goes in through the boxes' handlers as no step of the user's.
TEST_F(WorkFileTest, KeptWorkComesBackTextForText)
{
    Dimensions(2, 9, 9, 2);
    Write(wb.m1, {{"-", "$FF", "+3", "007", "", "-2147483648", "x\u200b", "\"q\"", "7"}, {"", "1.5"}});
    wb.m2.SetCell(1, 8, "-0");
    Dimensions(2, 3, 9, 2); // hides most of matrix 1's first row
    KeptWork kept = TakeKeptWork(wb);
    kept.file = "lesson.brevanta";
    kept.changed = true;
    const std::string text = WriteKeptWork(kept);
    EXPECT_EQ(ReadKeptWork(text), kept);

    Workbench shown;
    shown.FormCreate();
    std::vector<UserStepName> steps;
    shown.Steps.Began.Connect([&](UserStepName name) { steps.push_back(name); });
    int flips = 0;
    shown.VerdictChanged.Connect([&] { ++flips; });
    ShowKeptWork(shown, ReadKeptWork(text));
    EXPECT_EQ(Every(shown.m1), Every(wb.m1));
    EXPECT_EQ(Every(shown.m2), Every(wb.m2));
    for (const auto* box : {&shown.rows1, &shown.cols1, &shown.rows2, &shown.cols2})
        EXPECT_EQ(box->Text(), (box == &shown.rows1 || box == &shown.cols2 ? "2" : box == &shown.cols1 ? "3" : "9"));
    EXPECT_EQ(shown.c2.Caption(), "2");
    EXPECT_EQ(flips, 1) << "3 = 9 is the verdict's flip, told once";
    EXPECT_EQ(steps, std::vector<UserStepName>{}) << "the work the page starts with is no step";

    // The plain numbers are numbers, the rest texts.
    EXPECT_NE(text.find("[\"-\", \"$FF\", \"+3\", \"007\", null, -2147483648, \"x\u200b\", \"\\\"q\\\"\", 7],\n"
                        "      [null, \"1.5\", 4, null,"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[null, \"-0\", null]"), std::string::npos) << text;
    EXPECT_NE(text.find("\"file\": \"lesson.brevanta\",\n  \"changed\": true\n}"), std::string::npos) << text;
}

// Kept work of whole numbers and no file is a Brevanta file, and a file is
// kept work of its numbers.
TEST_F(WorkFileTest, KeptWorkOfNumbersIsAFile)
{
    const std::string kept = WriteKeptWork(TakeKeptWork(wb));
    EXPECT_EQ(kept, WriteWorkFile(TakeWork(wb)));
    const KeptWork read = ReadKeptWork(kGood);
    EXPECT_EQ(read.matrix1.cells, (Matrix{{"1", "2", "3"}, {"4", "5", "6"}}));
    EXPECT_EQ(read.file, "");
    EXPECT_FALSE(read.changed);
}

struct BadFile {
    const char* name;
    std::string text;
    std::string message;
};

std::ostream& operator<<(std::ostream& out, const BadFile& file)
{
    return out << file.name;
}

class BadFileTest : public testing::TestWithParam<BadFile> { };

// Each bad file is refused whole, saying on which line what is wrong.
TEST_P(BadFileTest, RefusedWithPlaceAndReason)
{
    EXPECT_EQ(Refusal(GetParam().text), GetParam().message);
}

namespace {

std::string WithMatrix1(const std::string& matrix)
{
    return "{\n  \"version\": 1,\n  \"matrix1\": " + matrix
        + ",\n  \"matrix2\": {\"rows\": 1, \"columns\": 1, \"cells\": [[1]]}\n}";
}

const BadFile kBadFiles[] = {
    {"RowOfOtherLength",
     WithMatrix1("{\"rows\": 3, \"columns\": 3, \"cells\": [\n    [1, 2, 3],\n    [4, 5, 6],\n    [7, 8]\n  ]}"),
     "line 6: row 3 of matrix 1 has 2 entries, 3 expected."},
    {"RowLongerThanTheFirst",
     WithMatrix1("{\"rows\": 2, \"columns\": 2, \"cells\": [\n    [1, 2],\n    [3, 4, 5]\n  ]}"),
     "line 5: row 2 of matrix 1 has 3 entries, 2 expected."},
    {"NotJson", "rows: 3\ncols: 3\n", "line 1, column 1: this is not JSON, as a Brevanta file is."},
    {"SyntaxErrorOnItsLine", "{\n  \"version\": 1,\n  \"matrix1\": {\"rows\": 3,, }\n}",
     "line 3, column 25: this is not JSON, as a Brevanta file is."},
    {"CutShort", "{\n  \"version\": 1,\n  \"matrix1\": {\"rows\": 3",
     "line 3, column 24: the file ends before its JSON does."},
    {"Empty", " \n", "the file is empty"},
    {"NotUtf8", "{\"version\": 1, \"m\xff\": 2}", "line 1, column 18: the text is not UTF-8, as a Brevanta file is."},
    {"NotUtf8BetweenValues", "{\n\xff}", "line 2, column 1: the text is not UTF-8, as a Brevanta file is."},
    // A NUL is no end of the text: what follows it is not left unread.
    {"NulAfterTheFile", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": []}") + "\0\"junk\""s,
     "line 5, column 2: JSON cannot have a control character (U+0000) here, and a Brevanta file is JSON."},
    {"NulBetweenValues", "{\"version\": 1,\n\0\"matrix1\": 1}"s,
     "line 2, column 1: JSON cannot have a control character (U+0000) here, and a Brevanta file is JSON."},
    {"NulInAKey", "{\"vers\0ion\": 1}"s,
     "line 1, column 7: JSON cannot have a control character (U+0000) here, and a Brevanta file is JSON."},
    {"NulAfterANumber", "{\"version\": 1\0}"s,
     "line 1, column 14: JSON cannot have a control character (U+0000) here, and a Brevanta file is JSON."},
    {"NulAlone", std::string(1, '\0'),
     "line 1, column 1: JSON cannot have a control character (U+0000) here, and a Brevanta file is JSON."},
    // What is pasted from a web page or typed on a phone.
    {"NoBreakSpaceBetweenValues", "{\"version\":\u00a01}",
     "line 1, column 12: JSON cannot have a no-break space (U+00A0) here, and a Brevanta file is JSON."},
    {"LineBreakInAText", "{\"vers\nion\": 1}",
     "line 1, column 7: JSON cannot have a line feed (U+000A) here, and a Brevanta file is JSON."},
    {"NotAnObject", "[1, 2]", "line 1: a Brevanta file is a JSON object, { ... }, not a list."},
    {"NoVersion", "{\"matrix1\": {}}", "line 1: the file gives no version."},
    {"LaterVersion", "{\n\"version\": 2}", "line 2: the file is of version 2, and this program reads version 1."},
    {"VersionAsText", "{\n\"version\": \"1\"}",
     "line 2: the file is of version \"1\", and this program reads version 1."},
    {"UnknownPart", "{\"version\": 1,\n\"matrix3\": {}}",
     "line 2: \"matrix3\" is not a part of a Brevanta file, which has version, matrix1 and matrix2."},
    {"PartTwice", "{\"version\": 1,\n\"version\": 1}", "line 2: \"version\" is given twice in the file."},
    {"PartTwiceInAMatrix", WithMatrix1("{\"rows\": 1,\n\"rows\": 1}"), "line 4: \"rows\" is given twice in matrix 1."},
    {"PartTwiceDeepInAMatrix", WithMatrix1("{\"x\": {\"y\": {\"z\": 1,\n\"z\": 1}}}"),
     "line 4: \"z\" is given twice in matrix 1."},
    {"PartTwiceInAPartNamedLikeAMatrix", "{\"matrix1x\": {\"z\": 1,\n\"z\": 1}}",
     "line 2: \"z\" is given twice in the file."},
    {"MatrixMissing", "{\"version\": 1, \"matrix1\": {\"rows\": 1, \"columns\": 1, \"cells\": []}}",
     "line 1: matrix 2 is missing."},
    {"MatrixNotAnObject", WithMatrix1("[[1]]"),
     "line 3: matrix 1 is a list, where an object with rows, columns and cells belongs."},
    {"UnknownMatrixPart", WithMatrix1("{\"rows\": 1, \"columns\": 1,\n \"colums\": 1, \"cells\": []}"),
     "line 4: \"colums\" is not a part of matrix 1, which has rows, columns and cells."},
    {"RowsOverNine", WithMatrix1("{\"rows\": 10, \"columns\": 1, \"cells\": []}"),
     "line 3: matrix 1 has 10 rows, and a matrix has 1 to 9."},
    {"RowsZero", WithMatrix1("{\"rows\": 0, \"columns\": 1, \"cells\": []}"),
     "line 3: matrix 1 has 0 rows, and a matrix has 1 to 9."},
    {"RowsNegative", WithMatrix1("{\"rows\": -1, \"columns\": 1, \"cells\": []}"),
     "line 3: matrix 1 has -1 rows, and a matrix has 1 to 9."},
    {"ColumnsOverNine", WithMatrix1("{\"rows\": 1, \"columns\": 10, \"cells\": []}"),
     "line 3: matrix 1 has 10 columns, and a matrix has 1 to 9."},
    {"ColumnsZero", WithMatrix1("{\"rows\": 1, \"columns\": 0, \"cells\": []}"),
     "line 3: matrix 1 has 0 columns, and a matrix has 1 to 9."},
    {"SecondMatrixColumnsOverNine",
     "{\"version\": 1, \"matrix1\": {\"rows\": 1, \"columns\": 1, \"cells\": []},\n"
     "\"matrix2\": {\"rows\": 1,\n\"columns\": 10, \"cells\": []}}",
     "line 3: matrix 2 has 10 columns, and a matrix has 1 to 9."},
    {"SizeNotANumber", WithMatrix1("{\"rows\": \"3\", \"columns\": 1, \"cells\": []}"),
     "line 3: the number of rows of matrix 1 is \"3\", not a whole number."},
    {"SizeMissing", WithMatrix1("{\"rows\": 3, \"cells\": []}"),
     "line 3: the number of columns of matrix 1 is missing."},
    {"CellsMissing", WithMatrix1("{\"rows\": 3, \"columns\": 3}"), "line 3: the cells of matrix 1 are missing."},
    {"TenRowsOfCells",
     WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[1],[1],[1],[1],[1],[1],[1],[1],[1],\n[1]]}"),
     "line 4: matrix 1 has 10 rows of cells, and a matrix has at most 9."},
    {"TenEntries", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [\n[1,2,3,4,5,6,7,8,9,10]]}"),
     "line 4: row 1 of matrix 1 has 10 entries, and a matrix has at most 9 columns."},
    {"TenEntriesInALaterRow",
     WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[1,2,3,4,5,6,7,8,9],\n[1,2,3,4,5,6,7,8,9,10]]}"),
     "line 4: row 2 of matrix 1 has 10 entries, and a matrix has at most 9 columns."},
    {"RowNotAList", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [\n5]}"),
     "line 4: row 1 of matrix 1 is 5, where a list of entries belongs."},
    {"Fraction", WithMatrix1("{\"rows\": 1, \"columns\": 2, \"cells\": [[1,\n2.5]]}"),
     "line 4: entry 2 of row 1 of matrix 1 is 2.5, not a whole number."},
    {"EntryAsText", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[\"7\"]]}"),
     "line 3: entry 1 of row 1 of matrix 1 is \"7\", not a whole number."},
    {"EntryWithHiddenCharacter", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[\"7\u200f\"]]}"),
     "line 3: entry 1 of row 1 of matrix 1 is \"7<U+200F>\", not a whole number."},
    {"EntryTrue", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[true]]}"),
     "line 3: entry 1 of row 1 of matrix 1 is true, not a whole number."},
    {"AboveTheRange", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[2147483648]]}"),
     "line 3: entry 1 of row 1 of matrix 1 is 2147483648, outside the range of -2147483648 to 2147483647."},
    {"BelowTheRange", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[-2147483649]]}"),
     "line 3: entry 1 of row 1 of matrix 1 is -2147483649, outside the range of -2147483648 to 2147483647."},
    {"BeyondAnyNumber", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[1e400]]}"),
     "line 3: a number is too large to read."},
    {"NestedDeep", WithMatrix1("{\"rows\": 1, \"columns\": 1, \"cells\": [[[[[[1]]]]]]}"),
     "line 3: lists and objects are nested deeper than a Brevanta file's."},
    {"TooLarge", std::string(kWorkFileMaxBytes + 1, ' '),
     "it is 1048577 bytes long, and a Brevanta file is at most 1048576 bytes"},
};

} // namespace

INSTANTIATE_TEST_SUITE_P(BadFiles, BadFileTest, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {

std::string KeptRefusal(std::string_view text)
{
    return Refusal(text, [](std::string_view t) { return ReadKeptWork(t); });
}

std::string KeptWith(const std::string& more)
{
    return R"({"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": [["-"]]},
"matrix2": {"rows": 1, "columns": 1, "cells": []})"
        + more + "}";
}

} // namespace

// What only kept work may hold is refused in a file; kept work is read as
// strictly as a file, and its own members are checked whole before
// anything of it is used.
TEST(KeptWorkReadTest, RefusedWithPlaceAndReason)
{
    const struct {
        const char* what;
        std::string text;
        std::string file; // the refusal as a file
        std::string kept; // the refusal as kept work
    } cases[] = {
        {"a text for an entry", KeptWith(""), "line 1: entry 1 of row 1 of matrix 1 is \"-\", not a whole number.",
         "(read)"},
        {"its file", KeptWith(R"(, "file": "a.brevanta", "changed": false)"),
         "line 2: \"changed\" is not a part of a Brevanta file, which has version, matrix1 and matrix2.", "(read)"},
        {"a path for its file", KeptWith(",\n\"file\": \"/home/a.brevanta\""), "",
         "line 3: the file's name \"/home/a.brevanta\" is not the name of a file."},
        {"a folder of Windows", KeptWith(",\n\"file\": \"c:\\\\a.brevanta\""), "",
         "line 3: the file's name \"c:\\\\a.brevanta\" is not the name of a file."},
        {"no name", KeptWith(",\n\"file\": \"\""), "", "line 3: the file's name \"\" is not the name of a file."},
        {"a number for its name", KeptWith(",\n\"file\": 5"), "",
         "line 3: the file's name 5 is not the name of a file."},
        {"changed as text",
         KeptWith(R"(, "file": "a.brevanta",)"
                  "\n"
                  R"("changed": "yes")"),
         "",
         "line 3: changed is \"yes\", where true for work with changes that are not in its file, or false, belongs."},
        {"changes without a file", KeptWith(",\n\"changed\": true"), "",
         "line 3: changed is true, where true for work with changes that are not in its file, or false, belongs."},
        {"a member of neither", KeptWith(",\n\"zoom\": 200"), "",
         "line 3: \"zoom\" is not a part of a Brevanta file, which has version, matrix1 and matrix2."},
        {"a list for a text",
         R"({"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": [[["-"]]]},
"matrix2": {"rows": 1, "columns": 1, "cells": []}})",
         "line 1: entry 1 of row 1 of matrix 1 is a list, not a whole number.",
         "line 1: entry 1 of row 1 of matrix 1 is a list, not a whole number."},
    };
    for (const auto& c : cases) {
        if (!c.file.empty()) {
            EXPECT_EQ(Refusal(c.text), c.file) << c.what;
        }
        EXPECT_EQ(KeptRefusal(c.text), c.kept) << c.what;
    }
}

namespace {

// "p00042": the i-th of a run of keys, all of one length.
std::string Key(int i)
{
    char key[16];
    std::snprintf(key, sizeof key, "\"p%05d\"", i);
    return key;
}

// A file of `pieces` pieces: `piece` made for each in turn between `start`
// and `end`.
std::string Pieces(const std::string& start, int pieces, const std::function<std::string(int)>& piece,
                   const std::string& end)
{
    std::string text = start;
    for (int i = 0; i < pieces; ++i) text += piece(i);
    return text + end;
}

} // namespace

// Files built so that a reader placing its messages by going over the text
// again for each part, or by copying the names of the parts around each
// part, does work that grows with the square of the file: a part on every
// line, and parts inside one whose name is as long as the file. The work
// for a file of twice the pieces must be about twice as much.
TEST(WorkFileReadWorkTest, GrowsInProportionToTheFile)
{
    const std::string cells = R"({"version": 1, "matrix1": {"rows": 1, "columns": 1, "cells": )";
    const auto keyed = [](int i) { return Key(i) + ": 1,\n"; };
    const auto keyedAbove = [](int i) { return Key(i) + ":\n1,"; };
    const auto same = [](std::string piece) { return [piece](int) { return piece; }; };
    const auto longName = [](int n) { return "\"" + std::string(8 * static_cast<std::size_t>(n), 'k') + "\""; };
    const std::pair<const char*, std::function<std::string(int)>> worst[] = {
        {"parts of a matrix, one a line",
         [&](int n) { return Pieces(R"({"version": 1, "matrix1": {)", n, keyed, R"("rows": 1}})"); }},
        {"parts of the file, each value on a line of its own",
         [&](int n) { return Pieces("{", n, keyedAbove, R"("version": 1})"); }},
        {"entries, one a line", [&](int n) { return Pieces(cells + "[[", n, same("1,\n"), "1]]}}"); }},
        {"rows, one a line", [&](int n) { return Pieces(cells + "[", n, same("[1],\n"), "[1]]}}"); }},
        {"objects in a row, one a line", [&](int n) { return Pieces(cells + "[[", n, same("{\"a\":\n1},"), "1]]}}"); }},
        {"parts inside a part of the file with a long name",
         [&](int n) { return Pieces("{" + longName(n) + ": {", n, keyed, "\"z\": 1}}"); }},
        {"parts inside a part of a matrix with a long name",
         [&](int n) { return Pieces(R"({"matrix1": {)" + longName(n) + ": {", n, keyed, "\"z\": 1}}}"); }},
        {"a mistake at the end", [&](int n) { return Pieces("{", n, keyed, "?"); }},
    };
    for (const auto& shape : worst) {
        // Named apart: a lambda cannot take a structured binding with clang 14.
        const char* const name = shape.first;
        const std::function<std::string(int)>& make = shape.second;
        const auto work = [&](int pieces) {
            const std::string text = make(pieces);
            ReadWork counted;
            try {
                ReadWorkFile(text, counted);
                ADD_FAILURE() << name << ": read";
            } catch (const Exception&) {
            }
            return std::pair(counted.bytes, text.size());
        };
        const auto [once, onceSize] = work(2'000);
        const std::uint64_t twice = work(4'000).first;
        // Every byte is looked at at least once.
        EXPECT_GE(once, onceSize) << name;
        EXPECT_LE(twice, 2 * once + 64) << name << ": " << once << " then " << twice;
    }
}

// The other side of each limit the bad files cross: sizes of 1 and 9, nine
// rows of cells of nine entries, and a row of none.
TEST(WorkFileReadTest, ReadsUpToEachLimit)
{
    std::string nineRows;
    for (int r = 0; r < 9; ++r)
        nineRows += std::string(r == 0 ? "" : ",\n") + "[1, 2, 3, 4, 5, 6, 7, 8, " + std::to_string(r) + "]";
    const SavedWork work = ReadWorkFile("{\"version\": 1,\n\"matrix1\": {\"rows\": 9, \"columns\": 1, \"cells\": ["
                                        + nineRows
                                        + "]},\n\"matrix2\": {\"rows\": 1, \"columns\": 9, \"cells\": [[]]}}");
    EXPECT_EQ(work.matrix1.rows, 9);
    EXPECT_EQ(work.matrix1.cols, 1);
    ASSERT_EQ(work.matrix1.cells.size(), 9u);
    for (std::size_t r = 0; r < 9; ++r) {
        ASSERT_EQ(work.matrix1.cells[r].size(), 9u);
        EXPECT_EQ(work.matrix1.cells[r][8], static_cast<std::int32_t>(r));
    }
    EXPECT_EQ(work.matrix2.rows, 1);
    EXPECT_EQ(work.matrix2.cols, 9);
    EXPECT_EQ(work.matrix2.cells, (std::vector<std::vector<std::optional<std::int32_t>>>{{}}));
}

// What a script may write that the program does not: a whole number with
// a fraction of nothing, fewer cells than the size, a byte order mark.
TEST(WorkFileReadTest, ReadsWhatAScriptWrites)
{
    const SavedWork work = ReadWorkFile(
        "\xEF\xBB\xBF{\"matrix2\": {\"cells\": [[3.0, null]], \"rows\": 9, \"columns\": 9},"
        "\"version\": 1, \"matrix1\": {\"rows\": 1, \"columns\": 1, \"cells\": []}}");
    EXPECT_EQ(work.matrix2.rows, 9);
    ASSERT_EQ(work.matrix2.cells.size(), 1u);
    EXPECT_EQ(work.matrix2.cells[0], (std::vector<std::optional<std::int32_t>>{3, std::nullopt}));
    EXPECT_TRUE(work.matrix1.cells.empty());
}
