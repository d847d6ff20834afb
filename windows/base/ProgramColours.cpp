#include "windows/base/ProgramColours.h"

#include <QPalette>

namespace brevanta {

namespace {

Rgb ToRgb(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

} // namespace

ProgramColours ColoursFor(const QPalette& palette)
{
    const ProgramColourSet colours = ColoursOn(ToRgb(palette.color(QPalette::Window)),
                                               ToRgb(palette.color(QPalette::Base)));
    return {ToQColor(colours.stat1),     ToQColor(colours.stat2),     ToQColor(colours.zilLine1),
            ToQColor(colours.zilLine2),  ToQColor(colours.markFrame), ToQColor(colours.rightFrame),
            ToQColor(colours.wrongFrame)};
}

} // namespace brevanta
