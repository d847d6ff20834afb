#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace brevanta {

// Controls the program's own windows build alike.

// A label named `name` that shows `text` as it is, never as markup.
QLabel* MakeLabel(const QString& text, const char* name, QWidget* parent);

// A label named `name` whose plain text wraps at its width and always shows
// whole: the window grows by the lines it takes, at every zoom and width.
QLabel* MakeWrappedLabel(const char* name, QWidget* parent);

// A drop-down list named `name`, whose room in a layout follows its font:
// it grows with the zoom as its items do.
QComboBox* ChoiceBox(const char* name, QWidget* parent);

// A drop-down list of the sizes 1 to 9, named `name`.
QComboBox* SizeBox(const char* name, QWidget* parent);

} // namespace brevanta
