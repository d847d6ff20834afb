/*
 * Computes WCAG relative luminance and contrast ratios from 8-bit sRGB, and lightens a colour
 * towards white in 64 even steps until it reaches a contrast target. IsDark and
 * LightenedToContrast both rest on ContrastRatio.
 */
#include "workbench/view/Contrast.h"

#include <algorithm>
#include <cmath>

namespace brevanta {

namespace {

double Linear(std::uint8_t component)
{
    const double c = component / 255.0;
    // Undoes the sRGB transfer curve: a straight segment up to 0.04045, the 2.4 power above it.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

std::uint8_t MixedWithWhite(std::uint8_t component, int step, int steps)
{
    // Adding steps / 2 before the division rounds to nearest, so step 0 gives the component itself
    // and step 64 of 64 gives exactly 255.
    return static_cast<std::uint8_t>(component + ((255 - component) * step + steps / 2) / steps);
}

} // namespace

double RelativeLuminance(Rgb colour)
{
    return 0.2126 * Linear(colour.r) + 0.7152 * Linear(colour.g) + 0.0722 * Linear(colour.b);
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsDark(Rgb background)
{
    // Judged by which extreme contrasts more, not by a luminance threshold; a tie counts as light.
    return ContrastRatio(background, Rgb{255, 255, 255}) > ContrastRatio(background, Rgb{0, 0, 0});
}

Rgb LightenedToContrast(Rgb colour, Rgb background, double ratio)
{
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps; ++step) {
        const Rgb mixed{MixedWithWhite(colour.r, step, kSteps), MixedWithWhite(colour.g, step, kSteps),
                        MixedWithWhite(colour.b, step, kSteps)};
        if (ContrastRatio(mixed, background) >= ratio) return mixed;
    }
    // Reached only when even full white, tried at the last step, falls short of `ratio`.
    return Rgb{255, 255, 255};
}

} // namespace brevanta
