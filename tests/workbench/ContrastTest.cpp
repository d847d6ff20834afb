#include "workbench/view/Contrast.h"
#include "workbench/view/Colours.h"

#include <gtest/gtest.h>

using namespace brevanta;

namespace {
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kDarkGrey{50, 50, 50};
constexpr Rgb kButtonFace{239, 239, 239};
} // namespace

TEST(Contrast, RatiosAsWcagDefinesThem)
{
    EXPECT_NEAR(ContrastRatio(kBlack, kWhite), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kWhite, kWhite), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kBlue, kWhite), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(kRed, kWhite), 4.0, 0.01);
    // The figures people see on a dark desktop with the designed colours.
    EXPECT_NEAR(ContrastRatio(kBlue, kDarkGrey), 1.5, 0.05);
    EXPECT_NEAR(ContrastRatio(kRed, kDarkGrey), 3.2, 0.05);
    EXPECT_NEAR(ContrastRatio(Rgb{128, 128, 128}, kBlack), ContrastRatio(kBlack, Rgb{128, 128, 128}), 1e-12);
}

TEST(Contrast, DarkBackgrounds)
{
    EXPECT_TRUE(IsDark(kBlack));
    EXPECT_TRUE(IsDark(kDarkGrey));
    EXPECT_TRUE(IsDark(Rgb{0, 0, 128}));
    EXPECT_FALSE(IsDark(kWhite));
    EXPECT_FALSE(IsDark(kButtonFace));
    EXPECT_FALSE(IsDark(Rgb{180, 180, 180}));
}

TEST(Contrast, LightensOnlyAsFarAsNeeded)
{
    struct Case {
        Rgb colour, background;
        double ratio;
    };
    for (const Case c : {Case{kBlue, kDarkGrey, kTextContrast}, Case{kRed, kDarkGrey, kTextContrast},
                         Case{kBlue, kBlack, kTextContrast}, Case{kBlue, kDarkGrey, kGraphicsContrast},
                         Case{Rgb{0x8f, 0x34, 0x00}, Rgb{45, 45, 45}, kGraphicsContrast}}) {
        const Rgb lighter = LightenedToContrast(c.colour, c.background, c.ratio);
        EXPECT_GE(ContrastRatio(lighter, c.background), c.ratio);
        // Lighter, and no lighter than one more step would make it.
        EXPECT_GE(lighter.r, c.colour.r);
        EXPECT_GE(lighter.g, c.colour.g);
        EXPECT_GE(lighter.b, c.colour.b);
        EXPECT_LT(ContrastRatio(Rgb{static_cast<std::uint8_t>(lighter.r - (lighter.r > c.colour.r ? 5 : 0)),
                                    static_cast<std::uint8_t>(lighter.g - (lighter.g > c.colour.g ? 5 : 0)),
                                    static_cast<std::uint8_t>(lighter.b - (lighter.b > c.colour.b ? 5 : 0))},
                                c.background),
                  c.ratio);
    }
    // A colour that is readable already stays exactly as it is.
    EXPECT_EQ(LightenedToContrast(kRed, kBlack, kTextContrast), kRed);
    EXPECT_EQ(LightenedToContrast(kBlue, kWhite, kTextContrast), kBlue);
    // Nothing reaches the ratio: white, the best there is.
    EXPECT_EQ(LightenedToContrast(kBlue, Rgb{128, 128, 128}, kTextContrast), kWhite);
}

TEST(Contrast, TheProgramsColoursStayDesignedOnLightAndReadableOnDark)
{
    namespace d = designed;
    // A light window and grids: every colour exactly as designed.
    const ProgramColourSet light = ColoursOn(kButtonFace, kWhite);
    EXPECT_EQ(light.stat1, d::kBlue);
    EXPECT_EQ(light.stat2, d::kRed);
    EXPECT_EQ(light.zilLine1, d::kBlue);
    EXPECT_EQ(light.zilLine2, d::kRed);
    EXPECT_EQ(light.markFrame, d::kMarkFrame);
    EXPECT_EQ(light.rightFrame, d::kRightFrame);
    EXPECT_EQ(light.wrongFrame, d::kWrongFrame);

    // A dark window with light grids, then both dark: the window's colours
    // and the frames each follow their own background.
    const Rgb window{30, 30, 30};
    const ProgramColourSet darkWindow = ColoursOn(window, kWhite);
    EXPECT_GE(ContrastRatio(darkWindow.stat1, window), kTextContrast);
    EXPECT_GE(ContrastRatio(darkWindow.stat2, window), kTextContrast);
    EXPECT_GE(ContrastRatio(darkWindow.zilLine1, window), kGraphicsContrast);
    EXPECT_GE(ContrastRatio(darkWindow.zilLine2, window), kGraphicsContrast);
    EXPECT_EQ(darkWindow.markFrame, d::kMarkFrame);
    // The lines need less than the text, so they keep more of the hue.
    EXPECT_LT(darkWindow.zilLine1.r, darkWindow.stat1.r);

    const Rgb field{45, 45, 45};
    const ProgramColourSet dark = ColoursOn(window, field);
    for (const Rgb frame : {dark.markFrame, dark.rightFrame, dark.wrongFrame})
        EXPECT_GE(ContrastRatio(frame, field), kGraphicsContrast);
    EXPECT_EQ(dark.stat1, darkWindow.stat1);
}
