/*
 * Checks the key filters. cKeyPress serves the size boxes and the result grid, and mKeyPress
 * serves the matrix grid. A filter takes the key by reference and sets every key it drops to 0, so
 * each test reads the key back after the call. The box filter also raises SelectAllRequested on
 * its box, whether the key survives or not.
 */
#include "WorkbenchFixture.h"

using namespace brevanta;

namespace {

enum class Target { Box, Result, Matrix };

// Which of the 256 codes each filter keeps; everything else becomes 0.
TEST_F(WorkbenchTest, FiltersKeepExactlyTheirCharacters)
{
    // All 256 byte values go through each of the three targets. Digits pass everywhere, '-' passes
    // only through the matrix filter, and every other code, control codes included, comes back as
    // 0.
    for (int code = 0; code < 256; ++code) {
        const bool digit = code >= '0' && code <= '9';
        for (Target target : {Target::Box, Target::Result, Target::Matrix}) {
            std::uint8_t key = static_cast<std::uint8_t>(code);
            switch (target) {
            case Target::Box:
                wb.cKeyPress(&wb.cols2, key);
                break;
            case Target::Result:
                wb.cKeyPress(&wb.m3, key);
                break;
            case Target::Matrix:
                wb.mKeyPress(&wb.m1, key);
                break;
            }
            const bool kept = digit || (target == Target::Matrix && code == '-');
            EXPECT_EQ(key, kept ? code : 0) << "code " << code << " for target " << static_cast<int>(target);
        }
    }
}

TEST_F(WorkbenchTest, BoxFilterSelectsTheWholeTextWhetherItKeepsTheKeyOrNot)
{
    // A digit, a letter and two control codes each raise exactly one select-all request, whether
    // they are kept or zeroed.
    for (const std::uint8_t code : {std::uint8_t{'7'}, std::uint8_t{'a'}, std::uint8_t{8}, std::uint8_t{22}}) {
        int requests = 0;
        const int id = wb.rows1.SelectAllRequested.Connect([&] { ++requests; });
        std::uint8_t key = code;
        wb.cKeyPress(&wb.rows1, key);
        EXPECT_EQ(requests, 1) << "code " << int(code);
        EXPECT_TRUE(wb.rows1.WholeTextSelected());
        // The lambda counts into a local of this round, so it is disconnected before that local
        // goes out of scope and the next key is pressed.
        wb.rows1.SelectAllRequested.Disconnect(id);
        wb.rows1.SetText("3"); // the edit field replaced the selection
        EXPECT_FALSE(wb.rows1.WholeTextSelected());
    }
    // The filter touches neither the text nor, for the grids, any box.
    std::uint8_t key = '5';
    wb.cKeyPress(&wb.m3, key);
    wb.mKeyPress(&wb.m1, key);
    for (const auto* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) {
        EXPECT_FALSE(box->WholeTextSelected());
        EXPECT_EQ(box->Text(), "3");
    }
}

} // namespace
