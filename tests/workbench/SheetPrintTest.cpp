// What a printed worksheet holds, as every front end prints it: the tasks'
// factors and a blank grid with room for the longest product, the key's
// products, and the words around them.
#include "workbench/worksheet/SheetPrint.h"
#include "workbench/worksheet/SheetWords.h"

#include <gtest/gtest.h>

using namespace brevanta;

namespace {

Worksheet Sheet(bool key)
{
    WorksheetSettings settings;
    settings.tasks = 3;
    settings.mixed = true;
    settings.range = EntryRange::SmallSigned;
    settings.answerKey = key;
    return WorksheetOfSeed(settings, 4711);
}

std::vector<std::string> Texts(const std::vector<std::int32_t>& values)
{
    std::vector<std::string> texts;
    for (const std::int32_t value : values) texts.push_back(std::to_string(value));
    return texts;
}

TEST(SheetPrintTest, TasksShowTheirFactorsAndABlankGridTheKeyTheProducts)
{
    const Worksheet sheet = Sheet(true);
    const PrintedSheet printed = MakePrintedSheet(sheet, "  7b, week 3 ");
    EXPECT_EQ(printed.title, "7b, week 3");
    EXPECT_EQ(printed.nameLine, std::string(kNameClassDate));
    EXPECT_EQ(printed.codeLine, "Sheet code: " + sheet.code);
    EXPECT_EQ(printed.keyHeading, "Answer key");
    ASSERT_EQ(printed.tasks.size(), 3u);
    ASSERT_EQ(printed.key.size(), 3u);
    for (std::size_t i = 0; i < sheet.tasks.size(); ++i) {
        SCOPED_TRACE(i);
        const Task& task = sheet.tasks[i].task;
        const PrintedTask& printedTask = printed.tasks[i];
        EXPECT_EQ(printedTask.number, std::to_string(i + 1) + ".");
        EXPECT_EQ(printedTask.code, "Task code: " + sheet.tasks[i].code);
        ASSERT_EQ(printedTask.matrices.size(), 3u);
        const PrintedMatrix& factor1 = printedTask.matrices[0];
        const PrintedMatrix& factor2 = printedTask.matrices[1];
        const PrintedMatrix& blank = printedTask.matrices[2];
        EXPECT_EQ(std::make_pair(factor1.rows, factor1.cols), std::make_pair(task.spec.rows1, task.spec.inner));
        EXPECT_EQ(std::make_pair(factor2.rows, factor2.cols), std::make_pair(task.spec.inner, task.spec.cols2));
        EXPECT_EQ(std::make_pair(blank.rows, blank.cols), std::make_pair(task.spec.rows1, task.spec.cols2));
        EXPECT_EQ(factor1.entries, Texts(task.factor1));
        EXPECT_EQ(factor2.entries, Texts(task.factor2));
        EXPECT_EQ(blank.entries, std::vector<std::string>(task.product.size()));
        EXPECT_EQ(blank.room, ProductRoom(task.spec));
        EXPECT_TRUE(factor1.room.empty());

        const PrintedTask& keyTask = printed.key[i];
        EXPECT_EQ(keyTask.number, printedTask.number);
        EXPECT_EQ(keyTask.code, printedTask.code);
        ASSERT_EQ(keyTask.matrices.size(), 1u);
        EXPECT_EQ(keyTask.matrices[0].entries, Texts(task.product));
        EXPECT_EQ(keyTask.matrices[0].Entry(task.spec.rows1 - 1, task.spec.cols2 - 1),
                  std::to_string(task.product.back()));
    }
}

TEST(SheetPrintTest, NoKeyNoHeadingAndTheTitleAsTheSheetTakesIt)
{
    const PrintedSheet printed = MakePrintedSheet(Sheet(false), " ");
    EXPECT_EQ(printed.title, "Matrix multiplication");
    EXPECT_TRUE(printed.key.empty());
    EXPECT_TRUE(printed.keyHeading.empty());
    EXPECT_EQ(printed.tasks.size(), 3u);
    EXPECT_THROW(MakePrintedSheet(Sheet(false), "two\nlines"), EWorksheet);
}

// The room of a blank cell: the digits of the largest product the shape and
// range allow, a digit more for handwriting, and a sign where entries can
// be negative.
TEST(SheetPrintTest, BlankCellsHaveRoomForTheLongestProduct)
{
    struct Case {
        int inner;
        EntryRange range;
        const char* room;
    };
    const Case cases[] = {
        {1, EntryRange::Digits, "000"}, // 81
        {3, EntryRange::Digits, "0000"}, // 243
        {2, EntryRange::SmallSigned, "-0000"}, // 162
        {9, EntryRange::TwoDigits, "-000000"}, // 88209
    };
    for (const Case& c : cases) {
        TaskSpec spec;
        spec.inner = c.inner;
        spec.range = c.range;
        EXPECT_EQ(ProductRoom(spec), c.room) << c.inner;
        // The rows and the columns of the product take no room of their own.
        spec.rows1 = 1;
        spec.cols2 = 9;
        EXPECT_EQ(ProductRoom(spec), c.room) << c.inner;
    }
}

} // namespace
