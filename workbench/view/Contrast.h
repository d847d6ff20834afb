#pragma once

#include <cstdint>

namespace brevanta {

// A colour as the screen shows it: 8-bit sRGB components.
struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

// Relative luminance as WCAG 2.1 defines it, from 0 (black) to 1 (white).
double RelativeLuminance(Rgb colour);
// (lighter + 0.05) / (darker + 0.05): from 1 (same luminance) to 21.
double ContrastRatio(Rgb a, Rgb b);

// A background on which dark things are hard to see: light text and lines
// stand out better on it than dark ones.
bool IsDark(Rgb background);

// `colour` itself when it reaches `ratio` against `background`; otherwise
// the least mix of it with white that does, so that the hue stays as close
// to the designed one as readability allows. White when nothing does.
Rgb LightenedToContrast(Rgb colour, Rgb background, double ratio);

// What contrast to reach: WCAG 2.1 asks 4.5 : 1 for text and 3 : 1 for the
// lines and marks that carry meaning.
inline constexpr double kTextContrast = 4.5;
inline constexpr double kGraphicsContrast = 3.0;

} // namespace brevanta
