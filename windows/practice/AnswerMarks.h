#pragma once

#include "windows/base/ProgramColours.h"
#include "workbench/practice/Practice.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

class QPainter;
class QRect;

namespace brevanta {

// Draws the verdicts of a check on the cells of the student's product, in
// the style of the step marks: a light tint behind dark text and a frame
// inside the cell. Colour is not the only cue: a right cell has a solid
// frame and a tick beside its text, a wrong one a dashed frame and a cross.
// The text itself is never changed. The current cell keeps its selection
// colours and shows the frame and the sign.
class AnswerMarkDelegate : public QStyledItemDelegate {
public:
    static constexpr QColor kRightTint = ToQColor(designed::kRightTint);
    static constexpr QColor kRightFrame = ToQColor(designed::kRightFrame);
    static constexpr QColor kWrongTint = ToQColor(designed::kWrongTint);
    static constexpr QColor kWrongFrame = ToQColor(designed::kWrongFrame);
    static constexpr QColor kText = ToQColor(designed::kMarkText);

    // The verdict on cell (row, col).
    using VerdictOf = std::function<CellVerdict(int row, int col)>;

    AnswerMarkDelegate(VerdictOf verdictOf, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    VerdictOf verdictOf_;
};

// The frame and the sign of a verdict, drawn inside `cell` of a grid drawn
// with `palette`; nothing for an unchecked cell.
void PaintAnswerMark(QPainter& painter, const QRect& cell, CellVerdict verdict, const QPalette& palette);
// The room the sign takes at the right of a cell `height` high.
int AnswerSignRoom(int height);

} // namespace brevanta
