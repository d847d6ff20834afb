#pragma once

#include "windows/base/ProgramColours.h"
#include "workbench/StepMarks.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <optional>

class QPainter;
class QRect;

namespace brevanta {

// Draws a grid's cells, and over them the cells that the selected line of
// the step log is about. A marked cell gets two cues, so that it reads
// without colour vision too and apart from the current cell's selection
// colour: a light amber tint behind dark text, and a dark frame inside the
// cell (its colour comes with the program's other colours, so that it stands
// out from the grid on a dark palette too). The current cell keeps its
// selection colour and shows the frame.
class CellMarkDelegate : public QStyledItemDelegate {
public:
    static constexpr QColor kTint = ToQColor(designed::kMarkTint);
    static constexpr QColor kText = ToQColor(designed::kMarkText);
    // The frame on a light grid; ColoursFor gives the one to draw.
    static constexpr QColor kFrame = ToQColor(designed::kMarkFrame);
    static constexpr int kFrameWidth = 2;

    using QStyledItemDelegate::QStyledItemDelegate;

    void SetMark(const std::optional<CellMark>& mark) { mark_ = mark; }
    bool Covers(int col, int row) const { return mark_ && mark_->Covers(col, row); }

    // The frame's width: kFrameWidth unless a zoomed window sets another.
    int FrameWidth() const { return frameWidth_; }
    void SetFrameWidth(int width) { frameWidth_ = width; }
    // The width of the grid lines: 1, as the table draws them, unless a
    // zoomed window sets more; the extra pixels are taken from the cells'
    // right and bottom sides.
    void SetGridLineWidth(int width) { extraLine_ = width - 1; }
    int ExtraGridLine() const { return extraLine_; }
    // The frame as it shows on a grid drawn with `palette`.
    void PaintFrame(QPainter& painter, const QRect& cell, const QPalette& palette) const;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;

private:
    std::optional<CellMark> mark_;
    int frameWidth_ = kFrameWidth;
    int extraLine_ = 0;
};

} // namespace brevanta
