#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace brevanta_fuzz {

// A text in double quotes with everything but printable ASCII escaped, so a
// failure report shows CR, LF, NUL and stray bytes for what they are.
inline std::string Escaped(std::string_view text)
{
    std::string shown = "\"";
    for (unsigned char ch : text) {
        if (ch >= 0x20 && ch < 0x7f && ch != '"' && ch != '\\') {
            shown += static_cast<char>(ch);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", ch);
            shown += escaped;
        }
    }
    return shown + "\"";
}

} // namespace brevanta_fuzz
