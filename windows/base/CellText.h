#pragma once

#include <QString>

#include <string>

namespace brevanta {

// A cell text of the workbench (UTF-8) as Qt shows it, exactly: a leading
// U+FEFF is part of the text the user typed or pasted, and
// QString::fromStdString would drop it as a byte order mark, so the grid
// and its editor would show a text the cell does not hold.
QString CellText(const std::string& text);

// Any other text of the core (UTF-8: messages, sentences, names) as a
// QString.
QString Text(const std::string& text);

} // namespace brevanta
