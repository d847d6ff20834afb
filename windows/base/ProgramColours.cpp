/*
 * Turns the palette's window and base colours into the core's Rgb, lets the core choose the
 * program's colours from them, and converts the result back to QColor.
 */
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
    return ColoursOn(ToRgb(palette.color(QPalette::Window)), ToRgb(palette.color(QPalette::Base))).Converted(ToQColor);
}

} // namespace brevanta
