#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace brevanta {

// The character a key event types, as the 8-bit code the key filters judge:
// Backspace 8, Enter 13, Escape 27, Ctrl with a letter 1 to 26. A character
// beyond code 255 comes back as 0, so the filters drop it like any other
// character they do not let through. Keys that type no character (arrows,
// Home, End, Insert, Delete, Tab, function keys, modifiers) give nullopt and
// are not filtered.
std::optional<std::uint8_t> TypedCharacter(const QKeyEvent& event);

} // namespace brevanta
