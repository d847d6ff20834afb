#pragma once

#include "workbench/Listeners.h"

#include <QComboBox>

#include <cstdint>
#include <functional>
#include <vector>

namespace brevanta {

class DimensionBox;

// A dimension box on screen: an edit field of one character beside a
// drop-down list of "1" to "9". Every change of the edit field's text, typed,
// deleted or chosen from the list, goes to the workbench's box; typed
// characters pass the key filter first.
class DimensionCombo : public QComboBox {
    Q_OBJECT
public:
    // Judges a typed 8-bit character code and returns it, or 0 to drop it.
    using KeyFilter = std::function<std::uint8_t(std::uint8_t)>;
    // Hands a new text of the edit field to the workbench.
    using TextChange = std::function<void(const QString&)>;

    DimensionCombo(DimensionBox& box, KeyFilter keyFilter, TextChange textChange, QWidget* parent = nullptr);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Shows the box's text in the edit field, without raising the change
    // again: the box's handler has run already (or refused the text).
    void ShowBoxText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DimensionBox& box_;
    KeyFilter keyFilter_;
    std::vector<ScopedConnection> connections_;
};

} // namespace brevanta
