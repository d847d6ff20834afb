#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace brevanta {

// Liberation Sans is what the window's "MS Sans Serif" is drawn with; its
// digits all have one width, so the columns of numbers line up.
QFont PageFont(double points, bool bold = false);

// Lengths on the page, in the device's own units.
class Page {
public:
    explicit Page(QPagedPaintDevice& device) : device_(device) { }
    double Mm(double mm) const { return mm * device_.logicalDpiY() / 25.4; }
    double Width() const { return device_.width(); }
    double Height() const { return device_.height(); }
    QFontMetricsF Metrics(const QFont& font) const { return QFontMetricsF(font, &device_); }

private:
    QPagedPaintDevice& device_;
};

// A matrix's entries as they are printed, row by row; an empty text leaves
// its cell blank.
using PageRows = std::vector<QStringList>;

// A matrix set in brackets, its columns right-aligned, with a label over it
// (none when the label is empty).
class MatrixBlock {
public:
    explicit MatrixBlock(PageRows rows, QString label = {});

    // Makes every column at least as wide as `sample`: room to write an
    // entry of that length by hand into a blank cell.
    void SetColumnRoom(const QString& sample) { room_ = sample; }
    // Sets the distance of the rows, in line spacings of the font.
    void SetRowSpacing(double lines) { rowLines_ = lines; }

    void Measure(const Page& page, const QFont& font);
    double Width() const;
    double BodyHeight() const { return rowHeight_ * static_cast<double>(rows_.size()) + 0.3 * em_; }
    double LabelHeight() const { return labelHeight_; }

    // Draws the label at `labelTop` and the body under it, the body's
    // middle at `middle`.
    void Draw(QPainter& painter, double left, double labelTop, double middle) const;

private:
    double Inset() const { return 0.7 * em_; }
    double BodyWidth() const;
    QFont LabelFont() const;

    PageRows rows_;
    QString label_;
    QString room_;
    double rowLines_ = 1.35;
    QFont font_;
    std::vector<double> widths_;
    double em_ = 0, gap_ = 0, rowHeight_ = 0, ascent_ = 0, labelHeight_ = 0, labelWidth_ = 0;
};

// Matrices with "×" between the first two and "=" before the last, set in
// one line as large as fits a given width.
class Equation {
public:
    explicit Equation(std::vector<MatrixBlock> blocks) : blocks_(std::move(blocks)) { }

    // Sets the font to `points`, or smaller where the equation would be
    // wider than `width`, but never below `smallest`.
    void Fit(const Page& page, double width, double points, double smallest = 4);
    double Width() const { return width_; }
    // From the top of the labels to the bottom of the brackets.
    double Height() const { return labelHeight_ + bodyHeight_; }
    double Points() const { return points_; }

    // Draws it with its top left corner at (`left`, `top`).
    void Draw(QPainter& painter, double left, double top) const;

private:
    std::vector<MatrixBlock> blocks_;
    double points_ = 0, width_ = 0, operatorWidth_ = 0, labelHeight_ = 0, bodyHeight_ = 0;
};

} // namespace brevanta
