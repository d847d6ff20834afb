// Matrices as other programs hand them over and take them: the clipboard
// reader, the copied forms, the pasted matrix reaching the window's state.
#include "WorkbenchFixture.h"

#include "workbench/Exceptions.h"
#include "workbench/transfer/MatrixText.h"
#include "workbench/transfer/PasteMatrix.h"
#include "workbench/transfer/WorkedProduct.h"

using namespace brevanta;

namespace {

// A clipboard text and what it reads as: a matrix, or the exact message.
struct ReadCase {
    // This is the gtest name of the case, so it must be unique and made only of letters, digits
    // and underscores.
    const char* name;
    std::string text;
    Matrix matrix; // empty when the text is refused
    std::string message; // empty when the text reads
};

// Lets gtest print a case by its name, since a case text can be megabytes long.
std::ostream& operator<<(std::ostream& out, const ReadCase& c)
{
    return out << c.name;
}

// The matrix that most accepted forms must give. kNegatives is the same matrix with the diagonal
// made negative, for the minus-sign cases.
const Matrix k2x2{{"1", "2"}, {"3", "4"}};
const Matrix kNegatives{{"-1", "2"}, {"3", "-4"}};

// A 2 MB text: one row of a million tab-separated ones.
std::string HugeRow()
{
    std::string text;
    // Two bytes per entry, so the text is 2,000,000 bytes, below the 16 MB cap, and the column
    // limit has to refuse it.
    for (int i = 0; i < 1'000'000; ++i) text += "1\t";
    return text;
}

// The accepted forms come first. They use tabs, commas, semicolons or runs of spaces as
// separators, or quoted fields, bracketed lists, or LaTeX bodies and environments. Blank lines,
// surrounding spaces and a leading byte order mark are ignored. Entries are written back in plain
// decimal: '+5' gives '5' and '007' gives '7'. The refused texts follow, each with its exact
// message, counting rows and columns from 1.
const ReadCase kReadCases[] = {
    {"SpreadsheetCrLf", "1\t2\r\n3\t4\r\n", k2x2, ""},
    {"SpreadsheetLf", "1\t2\n3\t4\n", k2x2, ""},
    {"SpreadsheetNoLastLineEnd", "1\t2\n3\t4", k2x2, ""},
    {"SpreadsheetBlankLinesAround", "\n1\t2\n\n3\t4\n\n", k2x2, ""},
    {"SpreadsheetSpacesInCells", " 1 \t 2\n3\t4 \n", k2x2, ""},
    {"QuotedFields", "\"1\",\"2\"\n\"3\",\"4\"\n", k2x2, ""},
    {"Commas", "1,2\n3,4\n", k2x2, ""},
    {"CommasAndSpaces", "1, 2\n3, 4", k2x2, ""},
    {"Semicolons", "1;2\r\n3;4\r\n", k2x2, ""},
    {"Spaces", "1 2\n3   4\n", k2x2, ""},
    {"SingleNumber", "7", {{"7"}}, ""},
    {"Column", "1\n2\n3\n", {{"1"}, {"2"}, {"3"}}, ""},
    {"NestedList", "[[1,2],[3,4]]", k2x2, ""},
    {"NestedListSpaced", " [ [1, 2],\n  [3, 4] ]\n", k2x2, ""},
    {"NestedListPrintedWithSpaces", "[[1 2]\n [3 4]]", k2x2, ""},
    {"SingleRowList", "[5, 6, 7]", {{"5", "6", "7"}}, ""},
    {"LatexBody", "1 & 2 \\\\\n3 & 4", k2x2, ""},
    {"LatexBodyTrailingBreak", "1 & 2 \\\\ 3 & 4 \\\\\n", k2x2, ""},
    {"LatexBmatrix", "\\begin{bmatrix}\n1 & 2 \\\\\n3 & 4\n\\end{bmatrix}", k2x2, ""},
    {"LatexPmatrixInMath", "$\\begin{pmatrix} 1 & 2 \\\\[2pt] 3 & 4 \\end{pmatrix}$", k2x2, ""},
    {"LatexOneByOne", "\\begin{bmatrix}9\\end{bmatrix}", {{"9"}}, ""},
    {"UnicodeMinus",
     "\xE2\x88\x92"
     "1\t2\n3\t\xE2\x88\x92"
     "4\n",
     kNegatives, ""},
    {"UnicodeMinusInLatex",
     "\xE2\x88\x92"
     "1 & 2 \\\\ 3 & \xE2\x88\x92"
     "4",
     kNegatives, ""},
    {"PlainDecimalWrittenBack", "+5\t007\t-0\n", {{"5", "7", "0"}}, ""},
    {"ByteOrderMark",
     "\xEF\xBB\xBF"
     "1\t2\n3\t4\n",
     k2x2, ""},
    {"LimitsOfTheRange", "2147483647 -2147483648", {{"2147483647", "-2147483648"}}, ""},
    {"NineByNine",
     [] {
         std::string t;
         // Nine rows of 1 to 9, the largest shape accepted; TenthColumn and TenthRow go one past
         // it.
         for (int r = 0; r < 9; ++r) t += "1\t2\t3\t4\t5\t6\t7\t8\t9\n";
         return t;
     }(),
     Matrix(9, {"1", "2", "3", "4", "5", "6", "7", "8", "9"}), ""},

    {"Empty", "", {}, "There is no matrix on the clipboard"},
    {"OnlyBlankLines", " \r\n  \n\n", {}, "There is no matrix on the clipboard"},
    {"EmptyLatex", "\\begin{bmatrix}\\end{bmatrix}", {}, "There is no matrix on the clipboard"},
    {"RaggedShortRow", "1\t2\t3\n4\t5\n", {}, "Row 2 has 2 entries, but row 1 has 3: column 3 is missing"},
    {"RaggedLongRow", "1 2\n3 4 5\n", {}, "Row 2 has 3 entries, but row 1 has 2: column 3 is one too many"},
    {"RaggedLatex", "1 & 2 \\\\ 3", {}, "Row 2 has 1 entries, but row 1 has 2: column 2 is missing"},
    {"RaggedList", "[[1,2],[3]]", {}, "Row 2 has 1 entries, but row 1 has 2: column 2 is missing"},
    {"TenthColumn", "1 2 3 4 5 6 7 8 9 10", {}, "Row 1, column 10: a matrix has at most 9 columns"},
    {"TenthRow",
     std::string(10 * 2, 'x').replace(0, 20, "1\n2\n3\n4\n5\n6\n7\n8\n9\n0\n"),
     {},
     "Row 10: a matrix has at most 9 rows"},
    {"GroupedBySpace",
     "1 000",
     {},
     "Row 1, column 1: \"1 000\" looks like one number with its digits grouped; "
     "write it without separators"},
    {"GroupedByComma",
     "1,000\n2,3",
     {},
     "Row 1, column 1: \"1,000\" looks like one number with its digits "
     "grouped; write it without separators"},
    {"GroupedInACell",
     "2\t1 000\n",
     {},
     "Row 1, column 2: \"1 000\" looks like one number with its digits "
     "grouped; write it without separators"},
    {"GroupedByNoBreakSpace",
     "1\xC2\xA0"
     "000;2",
     {},
     "Row 1, column 1: \"1\xC2\xA0"
     "000\" looks like one "
     "number with its digits grouped; write it without separators"},
    {"DecimalPoint", "1\t2.5\n", {}, "Row 1, column 2: \"2.5\" is not a whole number"},
    {"DecimalComma", "1;2,5\n", {}, "Row 1, column 2: \"2,5\" is not a whole number"},
    {"Exponent", "1e3", {}, "Row 1, column 1: \"1e3\" is not an integer"},
    {"Word", "1 2\n3 four", {}, "Row 2, column 2: \"four\" is not an integer"},
    {"EmptyCell", "1\t\t3\n", {}, "Row 1, column 2 is empty"},
    {"EmptyResultCopied", "\t\t\n\t\t\n", {}, "Row 1, column 1 is empty"},
    {"OnePastTheTop",
     "2147483648",
     {},
     "Row 1, column 1: \"2147483648\" is outside the range "
     "-2147483648 to 2147483647"},
    {"OnePastTheBottom",
     "0,-2147483649",
     {},
     "Row 1, column 2: \"-2147483649\" is outside the range "
     "-2147483648 to 2147483647"},
    // A spreadsheet's money column: "$" there is a currency, not the "$" of
    // hexadecimal that a typed cell takes.
    {"Money",
     "$10\t$20\n$30\t$40\n",
     {},
     "Row 1, column 1: \"$10\" looks like an amount of money; a pasted "
     "entry must be a whole number"},
    {"MoneyFurtherOn",
     "1 2\n3 -$4",
     {},
     "Row 2, column 2: \"-$4\" looks like an amount of money; a pasted entry "
     "must be a whole number"},
    {"MoneyLooksHex",
     "7;$FF",
     {},
     "Row 1, column 2: \"$FF\" looks like an amount of money; a pasted entry must "
     "be a whole number"},
    {"MoneyWithCents",
     "\"$1,000.50\"\t2",
     {},
     "Row 1, column 1: \"$1,000.50\" looks like an amount of money; "
     "a pasted entry must be a whole number"},
    // Characters nobody can see are named.
    {"RightToLeftMark",
     "\u200f"
     "1 2",
     {},
     "Row 1, column 1: \"<U+200F>1\" is not an integer: there is a "
     "right-to-left mark (U+200F) in it"},
    {"ZeroWidthSpaceInLatex",
     "1 & 2\u200b \\\\ 3 & 4",
     {},
     "Row 1, column 2: \"2<U+200B>\" is not an integer: "
     "there is a zero-width space (U+200B) in it"},
    {"RightToLeftOverride",
     "12\t3\u202e"
     "45\n",
     {},
     "Row 1, column 2: \"3<U+202E>45\" is not an integer: there is a right-to-left override (U+202E) in it"},
    {"NoBreakSpaceAfter",
     "1\xc2\xa0\t2",
     {},
     "Row 1, column 1: \"1\xc2\xa0\" is not an integer: there is a "
     "no-break space (U+00A0) in it"},
    {"ByteThatIsNotText",
     "1,2\xff",
     {},
     "Row 1, column 2: \"2\xff\" is not an integer: there is a byte that is "
     "not UTF-8 (0xFF) in it"},
    {"BeyondSixteenMegabytes",
     std::string(16 * 1024 * 1024 + 1, '1'),
     {},
     "The clipboard holds more than 16 MB of text, far more than a matrix of at most 9 by 9 entries needs: copy "
     "only the matrix"},
    {"UnclosedList", "[[1,2],[3,4", {}, "The matrix in brackets does not end with \"]\""},
    {"UnclosedRow", "[[1,2],[3,4]", {}, "Row 2: its brackets do not close"},
    {"EmptyRowInList", "[[1],[ ]]", {}, "Row 2 is empty"},
    {"TextBetweenRows", "[[1,2]x[3,4]]", {}, "Row 2: \"x\" stands outside the brackets of a row"},
    {"TwoMegabytes", HugeRow(), {}, "Row 1, column 10: a matrix has at most 9 columns"},
    {"TwoMegabyteNumber",
     std::string(2'000'000, '7'),
     {},
     "Row 1, column 1: \"777777777777777777777777\xE2\x80\xA6\" "
     "is outside the range -2147483648 to 2147483647"},
};

class ReadMatrixTextTest : public testing::TestWithParam<ReadCase> { };

// A case with no message must read as its matrix. Any other must throw EConvertError with exactly
// that message, and a text that reads anyway fails the test with its row count.
TEST_P(ReadMatrixTextTest, ReadsTheMatrixOrSaysWhatIsWrong)
{
    const ReadCase& c = GetParam();
    if (c.message.empty()) {
        EXPECT_EQ(ReadMatrixText(c.text), c.matrix);
        return;
    }
    try {
        const Matrix read = ReadMatrixText(c.text);
        ADD_FAILURE() << "read as a matrix of " << read.size() << " rows";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), c.message);
    }
}

// Texts of megabytes of what the reader skips, with a matrix at the end, as
// a careless copy from a LaTeX source or a document brings them. The work
// for a text twice as long must be about twice as much: each piece repeated
// is handled once, not again for every piece that follows.
TEST(ReadMatrixTextWorkTest, GrowsInProportionToTheText)
{
    // piece is repeated ahead of end, a short matrix in the form the piece belongs to, so the
    // reader must walk past every repeat before it reaches real entries.
    struct Worst {
        const char* name;
        std::string piece;
        std::string end;
    };
    const Worst worst[] = {
        {"display maths brackets", "\\[", "1 & 2"},
        {"closing brackets", "\\]", "1 & 2"},
        {"rules", "\\hline ", "1 & 2"},
        {"environments", "\\begin{bmatrix}", "1 & 2"},
        {"environments unclosed", "\\end{", "1 & 2"},
        {"commands without braces", "\\begin ", "1 & 2"},
        {"row breaks with spacing", "\\\\[2pt]", "1 & 2"},
        {"row breaks opening a bracket", "\\\\[", "1 & 2"},
        {"row breaks", "\\\\ ", "1 & 2"},
        {"dollars", "$", "1 & 2"},
        {"minus signs", "\xE2\x88\x92", "1 & 2"},
        {"blank lines", "\r\n", "1\t2"},
        {"spaces", " ", "1 2"},
    };
    for (const Worst& w : worst) {
        // ReadWork counts the bytes the reader looks at. A refusal is swallowed because only the
        // count matters here.
        const auto work = [&](int pieces) {
            std::string text;
            for (int i = 0; i < pieces; ++i) text += w.piece;
            text += w.end;
            ReadWork counted;
            try {
                ReadMatrixText(text, counted);
            } catch (const EConvertError&) {
            }
            return counted.bytes;
        };
        // Going from 20,000 to 40,000 pieces may at most double the count, plus 64 bytes of slack
        // for the fixed end. Work that grew with the square of the text would fail this.
        const std::uint64_t once = work(20'000);
        const std::uint64_t twice = work(40'000);
        // Every byte is looked at at least once.
        EXPECT_GE(once, 20'000 * w.piece.size()) << w.name;
        EXPECT_LE(twice, 2 * once + 64) << w.name << ": " << once << " then " << twice;
    }
}

// Each instance is named after its case, so a failure shows which clipboard text it was.
INSTANTIATE_TEST_SUITE_P(ClipboardTexts, ReadMatrixTextTest, testing::ValuesIn(kReadCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MatrixCopyTest, WhatCopyWritesReadsBackAsTheSameMatrix)
{
    // A single entry, both 32-bit limits around zero, and a full 9 by 9 must each come back
    // unchanged from their tab-separated copy.
    const Matrix matrices[] = {
        {{"7"}},
        {{"-2147483648", "0", "2147483647"}},
        Matrix(9, {"1", "-22", "333", "-4444", "5", "6", "7", "8", "9"}),
    };
    for (const Matrix& m : matrices) {
        EXPECT_EQ(ReadMatrixText(TabSeparatedText(m)), m);
    }
    // Entries are separated by tabs and each row ends in a newline, negatives included as they
    // are.
    EXPECT_EQ(TabSeparatedText({{"1", "-2"}, {"3", "4"}}), "1\t-2\n3\t4\n");
    // A cell the user filled with anything keeps the block's shape.
    EXPECT_EQ(TabSeparatedText({{"a\tb", "c\nd"}}), "a b\tc d\n");
    // The HTML copy starts with a charset meta line and escapes each cell as HtmlEscaped does.
    EXPECT_EQ(HtmlTable({{"1", "<b>&"}}),
              "<meta charset=\"utf-8\">\n<table>\n<tr><td>1</td><td>&lt;b&gt;&amp;</td></tr>\n</table>\n");
}

// A paste through the boxes' handlers: sizes, labels, status and cells follow.
TEST_F(WorkbenchTest, PasteTakesTheSizeThroughTheBoxes)
{
    // Pasting 2 by 4 into matrix 2 resizes it through its boxes, so its labels and the result
    // grid's width follow. Matrix 1 is still 3 by 3 and no longer fits, so Go is disabled and the
    // status reads kStatNotEqual.
    PasteMatrix(wb, wb.m2, ReadMatrixText("1 2 3 4\n5 6 7 8\n"));
    EXPECT_EQ(Read(wb.m2), (Matrix{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}}));
    EXPECT_EQ(wb.rows2.Text(), "2");
    EXPECT_EQ(wb.cols2.Text(), "4");
    EXPECT_EQ(wb.r2.Caption(), "2");
    EXPECT_EQ(wb.c2.Caption(), "4");
    EXPECT_EQ(wb.stat1.Caption(), texts::kStatNotEqual);
    EXPECT_FALSE(wb.butGo.Enabled());
    EXPECT_EQ(wb.m3.ColCount(), 4);
    // The cells that left the extent keep their texts.
    EXPECT_EQ(wb.m2.Cell(2, 2), "1");

    // A 3 by 2 matrix 1 now fits matrix 2's two rows, so Go is enabled. Its last row, -1 1, gives
    // -1*[1 2 3 4] + 1*[5 6 7 8] = [4 4 4 4].
    PasteMatrix(wb, wb.m1, ReadMatrixText("1 0\n0 1\n-1 1"));
    EXPECT_EQ(wb.c1.Caption(), "2");
    EXPECT_TRUE(wb.butGo.Enabled());
    wb.butGoClick();
    EXPECT_EQ(Read(wb.m3), (Matrix{{"1", "2", "3", "4"}, {"5", "6", "7", "8"}, {"4", "4", "4", "4"}}));
}

TEST_F(WorkbenchTest, PasteIntoAnEmptiedBoxRunsItsHandler)
{
    // The empty size is refused with EConvertError, yet the paste still runs the box's handler,
    // and rows, label and result height become 1.
    EXPECT_THROW(Type(wb.rows1, ""), EConvertError);
    PasteMatrix(wb, wb.m1, ReadMatrixText("1 2 3"));
    EXPECT_EQ(wb.rows1.Text(), "1");
    EXPECT_EQ(wb.r1.Caption(), "1");
    EXPECT_EQ(wb.m3.RowCount(), 1);
}

TEST_F(WorkbenchTest, WorkedProductIsOnlyTheOneOnShow)
{
    // No product is found until Go runs. After that, it is found only while the factors and sizes
    // still match what it was worked from.
    EXPECT_FALSE(FindWorkedProduct(wb));
    wb.butGoClick();
    const auto product = FindWorkedProduct(wb);
    ASSERT_TRUE(product);
    EXPECT_EQ(product->result, kSampleProduct);
    // A factor changed since, a size changed since, a product that stopped.
    wb.m1.SetCell(0, 0, "3");
    EXPECT_FALSE(FindWorkedProduct(wb));
    // '002' reads as the same number as the sample's entry, so the product is found again: entries
    // are compared by value, not by text.
    wb.m1.SetCell(0, 0, "002");
    EXPECT_TRUE(FindWorkedProduct(wb));
    Type(wb.rows1, "2");
    EXPECT_FALSE(FindWorkedProduct(wb));
    Type(wb.rows1, "3");
    EXPECT_TRUE(FindWorkedProduct(wb));
    wb.m2.SetCell(2, 2, "x");
    // After a Go that threw, no product is on show, and RequireWorkedProduct throws instead of
    // returning one.
    EXPECT_THROW(wb.butGoClick(), EConvertError);
    EXPECT_FALSE(FindWorkedProduct(wb));
    EXPECT_THROW(RequireWorkedProduct(wb), Exception);
}

TEST_F(WorkbenchTest, ProductWriters)
{
    // A 2 by 2 times a 2 by 1: -3*4 + 10*(-5) = -62 and 1*4 + 2*(-5) = -6.
    Dimensions(2, 2, 2, 1);
    Write(wb.m1, {{"-3", "10"}, {"1", "2"}});
    Write(wb.m2, {{"4"}, {"-5"}});
    wb.butGoClick();
    const WorkedProduct product = RequireWorkedProduct(wb);
    // Each column is padded to its widest entry and right-aligned. The operator signs stand on the
    // first row only, with spaces below them.
    EXPECT_EQ(ProductPlainText(product),
              "[ -3 10 ] \xC3\x97 [  4 ] = [ -62 ]\n"
              "[  1  2 ]   [ -5 ]   [  -6 ]\n");
    // The LaTeX opens with a comment naming amsmath, the package that provides bmatrix, and sets
    // the three matrices in display math.
    EXPECT_EQ(ProductLatex(product),
              "% bmatrix needs \\usepackage{amsmath}\n\\[\n"
              "\\begin{bmatrix}\n-3 & 10 \\\\\n1 & 2\n\\end{bmatrix}\n\\times\n"
              "\\begin{bmatrix}\n4 \\\\\n-5\n\\end{bmatrix}\n=\n"
              "\\begin{bmatrix}\n-62 \\\\\n-6\n\\end{bmatrix}\n\\]\n");
    // Each matrix gets a bold heading with its size, an empty header row and right-aligned
    // columns, with cells padded to three characters here.
    EXPECT_EQ(ProductMarkdown(product),
              "**Matrix 1** (2 \xC3\x97 2)\n\n|     |     |\n| --: | --: |\n|  -3 |  10 |\n|   1 |   2 |\n"
              "\n\xC3\x97\n\n"
              "**Matrix 2** (2 \xC3\x97 1)\n\n|     |\n| --: |\n|   4 |\n|  -5 |\n"
              "\n=\n\n"
              "**Result** (2 \xC3\x97 1)\n\n|     |\n| --: |\n| -62 |\n|  -6 |\n");
    // The LaTeX reads back: each matrix of it is a matrix the reader takes.
    const std::string latex = ProductLatex(product);
    // Cuts out the first bmatrix environment, matrix 1, to show that the reader takes it back as
    // factor1.
    const auto first = latex.find("\\begin{bmatrix}");
    const auto end = latex.find("\\end{bmatrix}") + std::string("\\end{bmatrix}").size();
    EXPECT_EQ(ReadMatrixText(latex.substr(first, end - first)), product.factor1);
    // The first 33 characters are the starting-position line (20) and the first multiplication, -3
    // x 4 = -12 (13).
    EXPECT_EQ(StepLogText(wb.Memo1).substr(0, 33), "Now at row 0, col 0\n-3 x 4 = -12\n");
    EXPECT_EQ(ProductTitle(product.factor1, product.factor2),
              "Product of matrix 1 (2 \xC3\x97 2) and matrix 2 (2 \xC3\x97 1)");
}

} // namespace
