#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace brevanta {

// The zoom levels of the windows, in per cent of their designed size. The
// windows are drawn afresh at each level (no picture of a smaller window is
// stretched), so the steps are the ones people know from browsers and
// office programs rather than a continuous scale.
inline constexpr std::array<int, 7> kZoomLevels{100, 125, 150, 175, 200, 250, 300};
inline constexpr int kActualSize = 100;

bool IsZoomLevel(int percent);
// The next level up, or the largest level when there is none.
int NextZoomLevel(int percent);
// The next level down, or the smallest level when there is none.
int PreviousZoomLevel(int percent);

// A length of the designed layout at `percent`, rounded to the nearest pixel
// (halves away from zero).
int Zoomed(int length, int percent);

// A rectangle of the designed layout at `percent`. Its edges are each
// rounded on their own, so that controls that touch at the designed size
// still touch when zoomed, and every size is within one pixel of the exact
// product.
struct ZoomedSpan {
    int start;
    int length;
};
ZoomedSpan ZoomedSpanOf(int start, int length, int percent);

// The width of a line drawn one pixel wide at the designed size: at least
// one pixel, otherwise the zoom rounded to whole pixels.
int ZoomedLineWidth(int percent);

// A window's size on screen at a level: its designed client area zoomed,
// plus the frame that the window system puts round it, which no zoom
// changes.
struct WindowExtent {
    int clientWidth;
    int clientHeight;
    int frameWidth; // left and right frame together
    int frameHeight; // title bar and bottom frame together
};
// The largest level up to `wanted` at which the window, frame included,
// fits into an area of `availableWidth` by `availableHeight`; the smallest
// level when none does (the window has to show at some size).
int LargestFittingZoom(int wanted, const WindowExtent& window, int availableWidth, int availableHeight);

// Where a window whose frame is `width` wide goes along one axis of an
// area from `areaStart`, `areaLength` long: where it is, unless that
// would leave the area, then back just enough to fit, and never before the
// area's start.
int KeptInside(int position, int width, int areaStart, int areaLength);

// Reads a level the user typed, such as "150" or "150%". Returns the level,
// or nothing with the reason in `error`.
std::optional<int> ParseZoomLevel(std::string_view text, std::string& error);

// "100, 125, 150, 175, 200, 250 and 300"
std::string ZoomLevelList();

// What the program says of a start level it could not read, `error` being
// The zoom stopped short of `wanted` at `shown`, the largest level the
// screen has room for.
std::string ZoomNoRoomText(int wanted, int shown);
// ParseZoomLevel's reason: "<error>; starting at 100 %."
std::string ZoomRefusedAtStart(std::string_view error);

// What went wrong with the settings file that keeps the zoom level.
enum class SettingsFault { CannotRead, CannotWrite };
// Why the level the user zooms to will not be there at the next start,
// with the system's reason where there is one: "The zoom level cannot be
// kept for the next start: the settings file F cannot be written
// (Permission denied)."
std::string ZoomNotKeptText(SettingsFault fault, std::string_view file, std::string_view reason);
// The reason ZoomNotKeptText gives when the settings file is there but
// holds no settings.
std::string NotInSettingsFormatReason();

} // namespace brevanta
