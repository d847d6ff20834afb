#include "windows/base/ProgramColours.h"

#include "workbench/view/Contrast.h"

#include <QPalette>

namespace brevanta {

namespace {

using designed::kBlue;
using designed::kRed;

Rgb ToRgb(const QColor& colour)
{
    const QColor rgb = colour.toRgb();
    return {static_cast<std::uint8_t>(rgb.red()), static_cast<std::uint8_t>(rgb.green()),
            static_cast<std::uint8_t>(rgb.blue())};
}

QColor ReadableOn(const QColor& colour, const QColor& background, double ratio)
{
    const Rgb readable = LightenedToContrast(ToRgb(colour), ToRgb(background), ratio);
    return {readable.r, readable.g, readable.b};
}

} // namespace

ProgramColours ColoursFor(const QPalette& palette)
{
    ProgramColours colours{
        kBlue, kRed, kBlue, kRed, designed::kMarkFrame, designed::kRightFrame, designed::kWrongFrame};
    const QColor window = palette.color(QPalette::Window);
    if (IsDark(ToRgb(window))) {
        colours.stat1 = ReadableOn(kBlue, window, kTextContrast);
        colours.stat2 = ReadableOn(kRed, window, kTextContrast);
        colours.zilLine1 = ReadableOn(kBlue, window, kGraphicsContrast);
        colours.zilLine2 = ReadableOn(kRed, window, kGraphicsContrast);
    }
    const QColor base = palette.color(QPalette::Base);
    if (IsDark(ToRgb(base))) {
        for (QColor* frame : {&colours.markFrame, &colours.rightFrame, &colours.wrongFrame})
            *frame = ReadableOn(*frame, base, kGraphicsContrast);
    }
    return colours;
}

} // namespace brevanta
