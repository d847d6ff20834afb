/*
 * Steps through the fixed zoom levels and scales layout lengths by a percentage, rounding to the
 * nearest pixel. It finds the largest level the screen can hold and keeps a window inside an area.
 * It also builds the texts around zooming: the list of levels, a level that did not fit, a
 * rejected level text, and a settings file that cannot be kept.
 */
#include "workbench/view/Zoom.h"

#include "workbench/Words.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace brevanta {

bool IsZoomLevel(int percent)
{
    return std::find(kZoomLevels.begin(), kZoomLevels.end(), percent) != kZoomLevels.end();
}

int NextZoomLevel(int percent)
{
    // Relies on kZoomLevels being ascending: the first level above `percent` is the next one, and
    // at or past the top the top level comes back, so zooming in stops there.
    for (const int level : kZoomLevels)
        if (level > percent) return level;
    return kZoomLevels.back();
}

int PreviousZoomLevel(int percent)
{
    // The mirror of NextZoomLevel: the last level below `percent`, or the smallest when none is
    // below.
    for (auto level = kZoomLevels.rbegin(); level != kZoomLevels.rend(); ++level)
        if (*level < percent) return *level;
    return kZoomLevels.front();
}

int Zoomed(int length, int percent)
{
    // The designed layout is small (hundreds of pixels) and the levels go to
    // 300: the product fits a long long with room to spare.
    const long long scaled = static_cast<long long>(length) * percent;
    const long long half = scaled >= 0 ? 50 : -50;
    // Rounds half away from zero: 5 at 150 % is 750, plus 50, over 100, giving 8; -5 gives (-750 -
    // 50) / 100 = -8.
    return static_cast<int>((scaled + half) / 100);
}

ZoomedSpan ZoomedSpanOf(int start, int length, int percent)
{
    const int zoomedStart = Zoomed(start, percent);
    // The end is scaled and the width taken from it, so neighbouring spans meet without gaps or
    // overlaps: start 3, length 3 at 150 % gives 5 and 9, width 4, where Zoomed(3, 150) alone
    // would be 5.
    return {zoomedStart, Zoomed(start + length, percent) - zoomedStart};
}

int ZoomedLineWidth(int percent)
{
    // A line never vanishes: at any percent below 50, Zoomed(1) rounds to 0 and is raised to 1.
    return std::max(1, Zoomed(1, percent));
}

int LargestFittingZoom(int wanted, const WindowExtent& window, int availableWidth, int availableHeight)
{
    int best = kZoomLevels.front();
    for (const int level : kZoomLevels) {
        // Levels above `wanted` are never taken, and `best` starts at the smallest level so that a
        // level comes back even when none fits.
        if (level > wanted) break;
        const bool fits = Zoomed(window.clientWidth, level) + window.frameWidth <= availableWidth
            && Zoomed(window.clientHeight, level) + window.frameHeight <= availableHeight;
        if (fits) best = level;
    }
    return best;
}

int KeptInside(int position, int width, int areaStart, int areaLength)
{
    const int areaEnd = areaStart + areaLength;
    // First pulled back so the end fits, then held at the start: a window wider than the area
    // lands at areaStart, with its start in view.
    if (position + width > areaEnd) position = areaEnd - width;
    return std::max(position, areaStart);
}

std::string ZoomLevelList()
{
    std::string list;
    for (std::size_t i = 0; i + 1 < kZoomLevels.size(); ++i)
        list = list.empty() ? std::to_string(kZoomLevels[i]) : Format(Tr("%1, %2"), list, kZoomLevels[i]);
    // TRANSLATORS: the last of a list, "100, 125 and 150".
    return Format(Tr("%1 and %2"), list, kZoomLevels.back());
}

std::string ZoomNoRoomText(int wanted, int shown)
{
    // "150 %", never broken between the number and its sign.
    const auto percent = [](int level) { return std::to_string(level) + "\u00a0%"; };
    return Format(Tr("The screen has no room for the window at %1; it shows at %2."), percent(wanted), percent(shown));
}

std::string ZoomRefusedAtStart(std::string_view error)
{
    return Format(Tr("%1; starting at 100 %."), error);
}

std::optional<int> ParseZoomLevel(std::string_view text, std::string& error)
{
    std::string_view digits = text;
    // One trailing percent sign is allowed, so "150%" and "150" both read as 150; "150 %" fails at
    // the space and "+150" at the sign.
    if (!digits.empty() && digits.back() == '%') digits.remove_suffix(1);
    int percent = 0;
    const char* const end = digits.data() + digits.size();
    const auto [stop, failure] = std::from_chars(digits.data(), end, percent);
    // from_chars accepts a leading minus, so it is refused here. The whole text must be digits,
    // and a number out of int's range leaves an error code and fails.
    const bool number = !digits.empty() && digits.front() != '-' && failure == std::errc{} && stop == end;
    if (number && IsZoomLevel(percent)) return percent;
    // The text is quoted as typed, percent sign included.
    error = Format(Tr("'%1' is not a zoom level; the levels are %2 per cent"), text, ZoomLevelList());
    return std::nullopt;
}

std::string ZoomNotKeptText(SettingsFault fault, std::string_view file, std::string_view reason)
{
    const bool read = fault == SettingsFault::CannotRead;
    // Four whole sentences rather than pieced ones, so each translates on its own; the reason is
    // added in parentheses only when one is given.
    if (reason.empty())
        return Format(
            read ? Tr("The zoom level cannot be kept for the next start: the settings file %1 cannot be read.")
                 : Tr("The zoom level cannot be kept for the next start: the settings file %1 cannot be written."),
            file);
    return Format(
        read ? Tr("The zoom level cannot be kept for the next start: the settings file %1 cannot be read (%2).")
             : Tr("The zoom level cannot be kept for the next start: the settings file %1 cannot be written (%2)."),
        file, reason);
}

std::string NotInSettingsFormatReason()
{
    // TRANSLATORS: why the settings file failed, in place of the system's
    // reason in "... the settings file %1 cannot be read (%2).".
    return Tr("it is not in the settings format");
}

} // namespace brevanta
