#include "windows/base/KeyCodes.h"

#include <QKeyEvent>

namespace brevanta {

std::optional<std::uint8_t> TypedCharacter(const QKeyEvent& event)
{
    switch (event.key()) {
    // Delete may carry "\x7f" as its text, yet it types nothing; Tab and
    // Backtab move the focus.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return std::nullopt;
    default:
        break;
    }
    const QString text = event.text();
    if (!text.isEmpty()) {
        if (text.size() != 1) return std::uint8_t{0}; // beyond one 16-bit unit: beyond 255
        const char16_t unit = text.front().unicode();
        return unit > 255 ? std::uint8_t{0} : static_cast<std::uint8_t>(unit);
    }
    // Some platforms leave the text of control characters empty.
    const int key = event.key();
    if ((event.modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint8_t>(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Backspace:
        return std::uint8_t{8};
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return std::uint8_t{13};
    case Qt::Key_Escape:
        return std::uint8_t{27};
    default:
        return std::nullopt;
    }
}

} // namespace brevanta
