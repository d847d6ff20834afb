/*
 * Tests the zoom helpers against fixed cases: stepping through the list of levels, scaling lengths
 * and spans to whole pixels, picking the largest level a screen can hold, moving a window back on
 * screen, reading a typed level and wording a settings-file failure. Each loop streams its input
 * after the expectation, so a failing case names itself.
 */
#include "workbench/view/Zoom.h"

#include <gtest/gtest.h>

#include <string>

using namespace brevanta;

TEST(ZoomLevels, StepUpAndDownThroughTheListAndStopAtItsEnds)
{
    struct Case {
        int from, next, previous;
    };
    // The list runs 100, 125, 150, 175, 200, 250, 300, and its ends hold: Next of 300 stays 300
    // and Previous of 100 stays 100. A level off the list goes to its nearest listed neighbours:
    // 110 gives 125 and 100, 90 gives 100 both ways, and 400 gives 300 both ways.
    for (const Case c : {Case{100, 125, 100}, Case{125, 150, 100}, Case{175, 200, 150}, Case{200, 250, 175},
                         Case{250, 300, 200}, Case{300, 300, 250},
                         // A level from elsewhere steps to its neighbours in the list.
                         Case{110, 125, 100}, Case{90, 100, 100}, Case{400, 300, 300}}) {
        EXPECT_EQ(NextZoomLevel(c.from), c.next) << c.from;
        EXPECT_EQ(PreviousZoomLevel(c.from), c.previous) << c.from;
    }
}

TEST(ZoomLevels, LengthsAndSpansRoundToTheNearestPixel)
{
    EXPECT_EQ(Zoomed(677, 100), 677);
    // 677 × 125 / 100 = 846.25, which rounds down to 846.
    EXPECT_EQ(Zoomed(677, 125), 846); // 846.25
    EXPECT_EQ(Zoomed(453, 150), 680); // 679.5 rounds up
    EXPECT_EQ(Zoomed(-1, 150), -2); // -1.5 rounds away from zero
    EXPECT_EQ(Zoomed(13, 175), 23); // 22.75
    // Spans round their two ends: neighbours that touch keep touching.
    const ZoomedSpan left = ZoomedSpanOf(0, 265, 175);
    const ZoomedSpan right = ZoomedSpanOf(265, 7, 175);
    // Both spans round the shared point 265 × 1.75 = 463.75 to 464, so the left one ends exactly
    // where the right one starts.
    EXPECT_EQ(left.start + left.length, right.start);
    for (const int level : kZoomLevels) {
        const ZoomedSpan span = ZoomedSpanOf(23, 153, level);
        // Rounding each end on its own can move the length by up to one pixel from the exact
        // product, hence the tolerance of 1.0.
        EXPECT_NEAR(span.length, 153 * level / 100.0, 1.0) << level;
    }
    // The expected widths match level / 100 rounded to nearest with halves up: 1.25 gives 1, 1.5
    // gives 2, 3 gives 3.
    EXPECT_EQ(ZoomedLineWidth(100), 1);
    EXPECT_EQ(ZoomedLineWidth(125), 1);
    EXPECT_EQ(ZoomedLineWidth(150), 2);
    EXPECT_EQ(ZoomedLineWidth(200), 2);
    EXPECT_EQ(ZoomedLineWidth(300), 3);
}

TEST(ZoomLevels, LargestLevelThatFitsTheScreen)
{
    // The first two values are the size at 100 %, as the 250 % note shows: 677 and 453 times 2.5
    // round to 1693 and 1133.
    const WindowExtent main{677, 453, 4, 30};
    struct Case {
        int wanted, width, height, expected;
    };
    // The wanted level is a ceiling: 300 on 3000 × 2000 stays 300. Where it does not fit, the next
    // lower level that does is taken.
    for (const Case c :
         {Case{300, 3000, 2000, 300}, Case{200, 1920, 1080, 200},
          Case{300, 1920, 1080, 200}, // 250 % is 1693 x 1133 + frame
          Case{150, 1024, 768, 150}, Case{200, 1024, 768, 150}, Case{125, 800, 600, 100}, // not even one step
          Case{200, 640, 480, 100}}) { // nothing fits: the designed size
        EXPECT_EQ(LargestFittingZoom(c.wanted, main, c.width, c.height), c.expected)
            << c.wanted << " on " << c.width << " x " << c.height;
    }
}

TEST(ZoomLevels, WindowMovesBackJustEnoughToStayInside)
{
    // 191 + 681 ends inside 1920, so nothing moves. For 191 + 1358 > 1366, the window moves to
    // 1366 − 1358 = 8, and a window wider than the screen goes to the screen's start.
    EXPECT_EQ(KeptInside(191, 681, 0, 1920), 191); // fits where it is
    EXPECT_EQ(KeptInside(191, 1358, 0, 1366), 8); // moves left by the overhang
    EXPECT_EQ(KeptInside(191, 2000, 0, 1366), 0); // never off the top or left
    // The screen may start away from zero: 3800 + 500 overruns 3000 + 1024, so the window moves to
    // 4024 − 500 = 3524.
    EXPECT_EQ(KeptInside(3100, 500, 3000, 1024), 3100);
    EXPECT_EQ(KeptInside(3800, 500, 3000, 1024), 3524);
}

TEST(ZoomLevels, ParsesAGivenLevel)
{
    struct Case {
        const char* text;
        int expected; // 0: refused
    };
    // A trailing "%" is accepted. A level off the list, a sign, a fraction, a space at either end,
    // empty text and a number too large for an int are all refused.
    for (const Case c : {Case{"100", 100}, Case{"150", 150}, Case{"300%", 300}, Case{"120", 0}, Case{"0", 0},
                         Case{"-150", 0}, Case{"+150", 0}, Case{"150.0", 0}, Case{" 150", 0}, Case{"150 ", 0},
                         Case{"big", 0}, Case{"", 0}, Case{"%", 0}, Case{"99999999999999999999", 0}}) {
        std::string error;
        const auto level = ParseZoomLevel(c.text, error);
        if (c.expected) {
            EXPECT_EQ(level, c.expected) << c.text;
        } else {
            EXPECT_FALSE(level) << c.text;
            // Every refusal has the same wording, with the given text quoted at its start.
            EXPECT_EQ(error,
                      "'" + std::string(c.text)
                          + "' is not a zoom level; the levels are 100, 125, 150, 175, 200, 250 and 300 per cent");
        }
    }
}

TEST(ZoomLevels, ASettingsFileThatFailsIsNamedWithTheReason)
{
    // The fault chooses "written" or "read". A non-empty reason is added in parentheses, and an
    // empty one adds nothing.
    EXPECT_EQ(
        ZoomNotKeptText(SettingsFault::CannotWrite, "/home/ann/.config/brevanta/brevanta.conf", "Permission denied"),
        "The zoom level cannot be kept for the next start: the settings file "
        "/home/ann/.config/brevanta/brevanta.conf cannot be written (Permission denied).");
    EXPECT_EQ(ZoomNotKeptText(SettingsFault::CannotRead, "b.conf", ""),
              "The zoom level cannot be kept for the next start: the settings file b.conf cannot be read.");
}
