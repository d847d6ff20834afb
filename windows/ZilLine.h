#pragma once

#include <QColor>
#include <QMetaType>
#include <QWidget>

#include <cstdint>
#include <initializer_list>

class QDebug;
class QPaintEvent;

namespace brevanta {

// The four edges of a rectangle. The ordinals fix each edge's bit in
// TLinePositions, so they must not be reordered.
enum TLinePosition : std::uint8_t {
    lpLeft = 0,
    lpTop = 1,
    lpRight = 2,
    lpBottom = 3,
};

// A set of edges, held in one byte: each edge is the bit 1 << ordinal, so
// {lpLeft} is 1, {lpTop} 2, {lpRight} 4, {lpBottom} 8 and all four are 15.
class TLinePositions {
public:
    static constexpr std::uint8_t kAllBits = 0x0F;

    // The empty set.
    constexpr TLinePositions() noexcept = default;
    // A set of one edge, so that an edge can stand where a set is expected.
    constexpr TLinePositions(TLinePosition position) noexcept : bits_(bitOf(position)) { }
    constexpr TLinePositions(std::initializer_list<TLinePosition> positions) noexcept
    {
        for (const TLinePosition position : positions) bits_ |= bitOf(position);
    }

    // The set whose byte is `bits`. Bits that stand for no edge are dropped.
    static constexpr TLinePositions fromBits(std::uint8_t bits) noexcept
    {
        TLinePositions set;
        set.bits_ = static_cast<std::uint8_t>(bits & kAllBits);
        return set;
    }
    static constexpr TLinePositions all() noexcept { return fromBits(kAllBits); }

    constexpr std::uint8_t bits() const noexcept { return bits_; }
    constexpr bool isEmpty() const noexcept { return bits_ == 0; }
    constexpr bool contains(TLinePosition position) const noexcept { return (bits_ & bitOf(position)) != 0; }

    constexpr TLinePositions& operator|=(TLinePositions other) noexcept
    {
        bits_ = static_cast<std::uint8_t>(bits_ | other.bits_);
        return *this;
    }
    friend constexpr TLinePositions operator|(TLinePositions a, TLinePositions b) noexcept { return a |= b; }
    friend constexpr bool operator==(TLinePositions, TLinePositions) noexcept = default;

private:
    static constexpr std::uint8_t bitOf(TLinePosition position) noexcept
    {
        // A value outside the four edges stands for no edge.
        return position <= lpBottom ? static_cast<std::uint8_t>(1U << position) : 0;
    }

    std::uint8_t bits_ = 0;
};

static_assert(sizeof(TLinePosition) == 1);
static_assert(sizeof(TLinePositions) == 1);

// lpLeft | lpRight is a set, not an int.
constexpr TLinePositions operator|(TLinePosition a, TLinePosition b) noexcept
{
    return TLinePositions{a, b};
}

// Prints e.g. "TLinePositions{lpLeft, lpRight}" for diagnostics.
QDebug operator<<(QDebug debug, TLinePositions positions);

// A windowless control that draws, in one pen colour and one pixel wide, a
// chosen subset of the four edges of its rectangle and nothing else: no
// background, no text, no focus, no input of its own. Whatever the parent and
// earlier siblings painted shows through every pixel it leaves undrawn.
//
// The edges are drawn as one walk round the rectangle, clockwise from the
// top-left corner, and each edge leaves out the pixel it ends on. So each
// edge owns the corner it starts at and not the one it ends at: a corner
// pixel is drawn exactly when the edge starting there is in the set, and a
// closed outline draws every pixel once.
//
//   top     row 0,   columns 0 to W-2
//   right   column W-1, rows 0 to H-2
//   bottom  row H-1, columns 1 to W-1
//   left    column 0,   rows 1 to H-1
class TZilLine : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QColor PenColor READ PenColor WRITE SetPenColor)
    Q_PROPERTY(brevanta::TLinePositions DrawLines READ DrawLines WRITE SetDrawLines)

public:
    // Black, all four edges, no size yet.
    explicit TZilLine(QWidget* parent = nullptr);

    QColor PenColor() const { return penColor_; }
    // Stores the colour and schedules a repaint, also when it is unchanged.
    void SetPenColor(const QColor& color);

    TLinePositions DrawLines() const { return drawLines_; }
    // Stores the set and schedules a repaint, also when it is unchanged.
    void SetDrawLines(TLinePositions lines);

    // The lines' width in pixels, 1 unless a zoomed window draws them wider.
    // A wider line is the one-pixel line's pattern with every pixel grown
    // to a square of this size, inside the rectangle.
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TLinePositions drawLines_ = TLinePositions::all();
    QColor penColor_ = Qt::black;
    int penWidth_ = 1;
};

} // namespace brevanta

Q_DECLARE_METATYPE(brevanta::TLinePositions)
