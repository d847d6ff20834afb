#include "workbench/view/Contrast.h"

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
