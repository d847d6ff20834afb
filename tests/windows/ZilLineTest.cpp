#include "windows/ZilLine.h"

#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

using brevanta::lpBottom;
using brevanta::lpLeft;
using brevanta::lpRight;
using brevanta::lpTop;
using brevanta::TLinePositions;
using brevanta::TZilLine;

namespace {

const QColor kBackground(0x20, 0xa0, 0x40);
const QColor kTranslucentRed(255, 0, 0, 128);

// The pixels a control of the given size must draw, one edge at a time as
// each edge is defined: the edge covers the corner it starts at, walking
// clockwise, and stops one pixel short of the next corner.
QSet<QPoint> edgePixels(QSize size, TLinePositions lines)
{
    const int w = size.width();
    const int h = size.height();
    QSet<QPoint> pixels;
    if (w <= 0 || h <= 0) return pixels;
    if (lines.contains(lpTop))
        for (int x = 0; x <= w - 2; ++x) pixels.insert({x, 0});
    if (lines.contains(lpRight))
        for (int y = 0; y <= h - 2; ++y) pixels.insert({w - 1, y});
    if (lines.contains(lpBottom))
        for (int x = w - 1; x >= 1; --x) pixels.insert({x, h - 1});
    if (lines.contains(lpLeft))
        for (int y = h - 1; y >= 1; --y) pixels.insert({0, y});
    return pixels;
}

QImage filledImage(QSize size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

// Paints the expected edge pixels into a reference image, each one once, the
// way a single pen stroke over that pixel blends with what is beneath.
void paintExpectedEdges(QImage& image, const QRect& control, TLinePositions lines, const QColor& pen)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QPoint& pixel : edgePixels(control.size(), lines))
        painter.fillRect(QRect(control.topLeft() + pixel, QSize(1, 1)), pen);
}

// What the window really shows: the whole top-level widget rendered through
// Qt's paint cycle into an image at device pixel ratio 1.
QImage rendered(QWidget& window)
{
    QImage image = filledImage(window.size(), Qt::transparent);
    window.render(&image);
    return image;
}

// An empty description when both images agree in every pixel; otherwise the
// first pixel that differs.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) return QStringLiteral("images differ in size");
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QRgb got = actual.pixel(x, y);
            const QRgb want = expected.pixel(x, y);
            if (got != want)
                return QStringLiteral("pixel (%1, %2): got #%3, expected #%4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 8, 16, QLatin1Char('0'))
                    .arg(want, 8, 16, QLatin1Char('0'));
        }
    }
    return {};
}

// A shown top-level window painted in a known, opaque colour.
class Scene : public QWidget {
public:
    explicit Scene(QSize size = {180, 45})
    {
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, kBackground);
        setPalette(palette);
        setFixedSize(size);
    }

    void showAndWait()
    {
        show();
        QVERIFY(QTest::qWaitForWindowExposed(this));
    }
};

QLabel* opaqueLabel(QWidget* parent, const QRect& geometry, const QColor& color)
{
    auto* label = new QLabel(parent);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, color);
    label->setPalette(palette);
    label->setGeometry(geometry);
    return label;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

class ZilLineTest : public QObject {
    Q_OBJECT

private slots:
    void linePositionsAreOneByteOfEdgeBits();
    void drawsExactlyTheEdgePixels_data();
    void drawsExactlyTheEdgePixels();
    void newControlDrawsClosedBlackOutline();
    void propertiesWorkThroughTheMetaObject();
    void writingTheSameValueStillRepaints();
    void siblingsStackInCreationOrder();
    void takesNoFocusAndNoNativeWindow();
    void clicksReachWhatLiesBeneath();
};

void ZilLineTest::linePositionsAreOneByteOfEdgeBits()
{
    QCOMPARE(TLinePositions{}.bits(), 0);
    QVERIFY(TLinePositions{}.isEmpty());
    QCOMPARE(TLinePositions(lpLeft).bits(), 1);
    QCOMPARE(TLinePositions(lpTop).bits(), 2);
    QCOMPARE(TLinePositions(lpRight).bits(), 4);
    QCOMPARE(TLinePositions(lpBottom).bits(), 8);
    QCOMPARE(TLinePositions::all().bits(), 15);
    QCOMPARE((TLinePositions{lpLeft, lpTop, lpRight, lpBottom}), TLinePositions::all());

    const TLinePositions brackets = lpLeft | lpRight | lpBottom;
    QCOMPARE(brackets.bits(), 13);
    QCOMPARE(brackets, (TLinePositions{lpBottom, lpRight, lpLeft}));
    QVERIFY(brackets.contains(lpLeft) && brackets.contains(lpRight) && brackets.contains(lpBottom));
    QVERIFY(!brackets.contains(lpTop));
    QVERIFY(brackets != TLinePositions::all());
    QCOMPARE(TLinePositions{lpTop} | brackets, TLinePositions::all());

    // A byte from outside keeps only the bits that stand for edges.
    QCOMPARE(TLinePositions::fromBits(13), brackets);
    QCOMPARE(TLinePositions::fromBits(0xff), TLinePositions::all());
    QVERIFY(!TLinePositions(static_cast<brevanta::TLinePosition>(200)).contains(lpLeft));
}

void ZilLineTest::drawsExactlyTheEdgePixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TLinePositions>("lines");
    QTest::addColumn<QColor>("pen");
    // Concrete pixels, written out by hand, that must and must not be drawn;
    // they pin down the edge-pixel helper itself.
    QTest::addColumn<QList<QPoint>>("drawn");
    QTest::addColumn<QList<QPoint>>("undrawn");

    const TLinePositions all = TLinePositions::all();
    const TLinePositions brackets = lpLeft | lpRight | lpBottom;
    const QList<QPoint> outlineCorners{{0, 0}, {9, 0}, {9, 4}, {0, 4}};

    QTest::newRow("all four edges, 10 x 5")
        << QSize(10, 5) << all << QColor(Qt::blue) << outlineCorners << QList<QPoint>{{1, 1}, {8, 3}, {5, 2}};
    // Blending shows any pixel painted twice, at the corners in particular.
    QTest::newRow("all four edges, translucent pen")
        << QSize(10, 5) << all << kTranslucentRed << outlineCorners << QList<QPoint>{{1, 1}};
    QTest::newRow("left, right and bottom, 153 x 25") << QSize(153, 25) << brackets << QColor(Qt::red)
                                                      << QList<QPoint>{{152, 0}, {152, 24}, {0, 24}, {0, 1}, {76, 24}}
                                                      << QList<QPoint>{{0, 0}, {1, 0}, {151, 0}, {76, 12}};
    QTest::newRow("only top") << QSize(10, 5) << TLinePositions{lpTop} << QColor(Qt::black)
                              << QList<QPoint>{{0, 0}, {8, 0}} << QList<QPoint>{{9, 0}, {0, 1}};
    QTest::newRow("only right") << QSize(10, 5) << TLinePositions{lpRight} << QColor(Qt::black)
                                << QList<QPoint>{{9, 0}, {9, 3}} << QList<QPoint>{{9, 4}, {8, 0}};
    QTest::newRow("only bottom") << QSize(10, 5) << TLinePositions{lpBottom} << QColor(Qt::black)
                                 << QList<QPoint>{{9, 4}, {1, 4}} << QList<QPoint>{{0, 4}, {9, 3}};
    QTest::newRow("only left") << QSize(10, 5) << TLinePositions{lpLeft} << QColor(Qt::black)
                               << QList<QPoint>{{0, 4}, {0, 1}} << QList<QPoint>{{0, 0}, {1, 4}};
    QTest::newRow("no edges") << QSize(10, 5) << TLinePositions{} << QColor(Qt::black) << QList<QPoint>{}
                              << QList<QPoint>{{0, 0}, {9, 4}};
    QTest::newRow("zero width") << QSize(0, 5) << all << QColor(Qt::black) << QList<QPoint>{} << QList<QPoint>{};
    QTest::newRow("zero height") << QSize(10, 0) << all << QColor(Qt::black) << QList<QPoint>{} << QList<QPoint>{};
    // Every edge ends where it starts: nothing to draw.
    QTest::newRow("one pixel") << QSize(1, 1) << all << QColor(Qt::black) << QList<QPoint>{} << QList<QPoint>{{0, 0}};
    // The right and left edges share the column; each pixel is still
    // blended only once.
    QTest::newRow("one column, translucent pen")
        << QSize(1, 4) << all << kTranslucentRed << QList<QPoint>{{0, 0}, {0, 1}, {0, 3}} << QList<QPoint>{};
}

void ZilLineTest::drawsExactlyTheEdgePixels()
{
    QFETCH(QSize, size);
    QFETCH(TLinePositions, lines);
    QFETCH(QColor, pen);
    QFETCH(QList<QPoint>, drawn);
    QFETCH(QList<QPoint>, undrawn);

    const QSet<QPoint> expected = edgePixels(size, lines);
    for (const QPoint& pixel : drawn) QVERIFY2(expected.contains(pixel), "helper misses a pixel");
    for (const QPoint& pixel : undrawn) QVERIFY2(!expected.contains(pixel), "helper adds a pixel");

    Scene scene;
    const QRect geometry(QPoint(7, 5), size);
    auto* line = new TZilLine(&scene);
    line->setGeometry(geometry);
    line->SetPenColor(pen);
    line->SetDrawLines(lines);
    scene.showAndWait();

    const QImage actual = rendered(scene);
    QImage reference = filledImage(scene.size(), kBackground);
    paintExpectedEdges(reference, geometry, lines, pen);
    const QString difference = firstDifference(actual, reference);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    const QRgb background = kBackground.rgba();
    for (const QPoint& pixel : drawn) QVERIFY(actual.pixel(geometry.topLeft() + pixel) != background);
    for (const QPoint& pixel : undrawn) QCOMPARE(actual.pixel(geometry.topLeft() + pixel), background);
}

void ZilLineTest::newControlDrawsClosedBlackOutline()
{
    Scene scene;
    const QRect geometry(12, 9, 30, 14);
    auto* line = new TZilLine(&scene);
    QCOMPARE(line->PenColor(), QColor(Qt::black));
    QCOMPARE(line->DrawLines(), TLinePositions::all());
    QCOMPARE(line->size(), QSize(0, 0));

    line->setGeometry(geometry);
    scene.showAndWait();

    QImage reference = filledImage(scene.size(), kBackground);
    paintExpectedEdges(reference, geometry, TLinePositions::all(), Qt::black);
    const QString difference = firstDifference(rendered(scene), reference);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void ZilLineTest::propertiesWorkThroughTheMetaObject()
{
    TZilLine line;
    QVERIFY(line.setProperty("PenColor", QColor(Qt::red)));
    QVERIFY(line.setProperty("DrawLines", QVariant::fromValue(lpLeft | lpRight | lpBottom)));

    QCOMPARE(line.PenColor(), QColor(Qt::red));
    QCOMPARE(line.DrawLines(), lpLeft | lpRight | lpBottom);
    QCOMPARE(line.property("PenColor").value<QColor>(), QColor(Qt::red));
    QCOMPARE(line.property("DrawLines").value<TLinePositions>().bits(), 13);
}

void ZilLineTest::writingTheSameValueStillRepaints()
{
    Scene scene;
    auto* line = new TZilLine(&scene);
    line->setGeometry(10, 10, 40, 20);
    line->SetPenColor(Qt::blue);
    line->SetDrawLines(lpLeft | lpRight | lpBottom);
    PaintCounter paints(line);
    scene.showAndWait();

    // Once the window is active and the control has had its first paint,
    // nothing repaints it by itself, so each paint below comes from the write
    // before it.
    QVERIFY(QTest::qWaitForWindowActive(&scene));
    QTRY_VERIFY(paints.count > 0);
    paints.count = 0;
    QTest::qWait(50);
    QCOMPARE(paints.count, 0);

    line->SetPenColor(line->PenColor());
    QCOMPARE(paints.count, 0); // a write schedules the repaint; it does not paint
    QTRY_VERIFY(paints.count > 0);

    paints.count = 0;
    line->SetDrawLines(line->DrawLines());
    QCOMPARE(paints.count, 0);
    QTRY_VERIFY(paints.count > 0);
}

void ZilLineTest::siblingsStackInCreationOrder()
{
    Scene scene;
    const QRect under(20, 8, 20, 30);
    const QRect lineGeometry(10, 10, 60, 20);
    const QRect over(50, 4, 40, 30);
    const QColor underColor(Qt::yellow);
    const QColor overColor(Qt::magenta);

    opaqueLabel(&scene, under, underColor);
    auto* line = new TZilLine(&scene);
    line->setGeometry(lineGeometry);
    line->SetPenColor(Qt::blue);
    opaqueLabel(&scene, over, overColor);
    scene.showAndWait();

    // An earlier sibling shows through the undrawn inside; a later one covers
    // the lines, the right edge entirely.
    QImage reference = filledImage(scene.size(), kBackground);
    QPainter painter(&reference);
    painter.fillRect(under, underColor);
    painter.end();
    paintExpectedEdges(reference, lineGeometry, TLinePositions::all(), Qt::blue);
    painter.begin(&reference);
    painter.fillRect(over, overColor);
    painter.end();

    const QImage actual = rendered(scene);
    const QString difference = firstDifference(actual, reference);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(actual.pixel(69, 15), overColor.rgba());
    QCOMPARE(actual.pixel(30, 20), underColor.rgba());
}

void ZilLineTest::takesNoFocusAndNoNativeWindow()
{
    Scene scene;
    auto* before = new QLineEdit(&scene);
    before->setGeometry(5, 5, 60, 20);
    auto* line = new TZilLine(&scene);
    line->setGeometry(5, 28, 60, 10);
    auto* after = new QLineEdit(&scene);
    after->setGeometry(80, 5, 60, 20);
    scene.showAndWait();
    scene.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&scene));

    QVERIFY(!line->testAttribute(Qt::WA_NativeWindow));
    QCOMPARE(line->internalWinId(), WId(0));
    QVERIFY(line->windowHandle() == nullptr);
    QCOMPARE(line->focusPolicy(), Qt::NoFocus);

    before->setFocus();
    QTRY_VERIFY(before->hasFocus());
    QTest::keyClick(before, Qt::Key_Tab);
    QTRY_VERIFY(after->hasFocus());
    QTest::keyClick(after, Qt::Key_Backtab);
    QTRY_VERIFY(before->hasFocus());
    QVERIFY(!line->hasFocus());
}

void ZilLineTest::clicksReachWhatLiesBeneath()
{
    Scene scene;
    auto* button = new QPushButton(&scene);
    button->setGeometry(2, 2, 96, 40);
    auto* line = new TZilLine(&scene);
    line->setGeometry(5, 5, 90, 35);
    scene.showAndWait();
    const QPoint onLeftEdge(5, 20);
    QCOMPARE(scene.childAt(onLeftEdge), button);

    // The click goes in through the window, so it lands where Qt's own hit
    // test puts it, as a user's would.
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(scene.windowHandle(), Qt::LeftButton, {}, onLeftEdge);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!line->hasFocus());
}

QTEST_MAIN(ZilLineTest)
#include "ZilLineTest.moc"
