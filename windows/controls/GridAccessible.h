#pragma once

#include <QAccessibleWidget>

class QAccessibleInterface;
class QObject;
class QString;

namespace brevanta {

class MatrixGridView;

// What assistive technology knows an editable grid by: a table whose
// children are its cells, row by row, the current one being the in-place
// editor that stands on it. Qt's own table lists only the cells and would
// disown the editor, which sits on the viewport, leaving it without a place
// in the tree. Returns null for anything else.
QAccessibleInterface* MakeGridAccessible(const QString& className, QObject* object);

} // namespace brevanta
