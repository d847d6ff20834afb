// The program's own colours on the desktop's palette: the designed blue and
// red on a light one, readable lighter variants on a dark one, measured
// from the pixels the window really draws.
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/ZilLine.h"
#include "windows/base/ProgramColours.h"
#include "windows/controls/CellMarkDelegate.h"
#include "windows/controls/StepLogView.h"
#include "windows/practice/AnswerMarks.h"
#include "workbench/view/Contrast.h"

#include <QLabel>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QTimer>

#include <memory>

using namespace brevanta;

namespace {

Rgb ToRgb(QRgb pixel)
{
    return {static_cast<std::uint8_t>(qRed(pixel)), static_cast<std::uint8_t>(qGreen(pixel)),
            static_cast<std::uint8_t>(qBlue(pixel))};
}

double Contrast(const QColor& a, const QColor& b)
{
    return ContrastRatio(ToRgb(a.rgb()), ToRgb(b.rgb()));
}

// The pixel of `area` that stands out most from `background`: the core of
// a glyph's stroke, or a line.
QColor MostContrasting(const QImage& image, const QRect& area, const QColor& background)
{
    QColor best = background;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (Contrast(image.pixelColor(x, y), background) > Contrast(best, background))
                best = image.pixelColor(x, y);
    return best;
}

// Qt hands a new application palette to the widgets in posted events.
void SwitchPalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

QPalette DarkPalette(const QColor& window, const QColor& base, const QColor& highlight)
{
    QPalette palette(window);
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, highlight);
    return palette;
}

} // namespace

class ColoursTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void coloursForAPalette_data();
    void coloursForAPalette();
    void drawnColoursStandOutFromTheirBar_data();
    void drawnColoursStandOutFromTheirBar();

private:
    void Palettes();

    QPalette designed;
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
};

void ColoursTest::initTestCase()
{
    designed = QApplication::palette();
}

void ColoursTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void ColoursTest::cleanup()
{
    form.reset();
    SwitchPalette(designed);
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

void ColoursTest::Palettes()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light, the desktop's default") << QApplication::palette() << false;
    QTest::newRow("dark grey, as Adwaita dark")
        << DarkPalette(QColor(50, 50, 50), QColor(45, 45, 45), QColor(21, 83, 158)) << true;
    QTest::newRow("black, high contrast") << DarkPalette(Qt::black, Qt::black, QColor(255, 255, 0)) << true;
}

void ColoursTest::coloursForAPalette_data()
{
    Palettes();
}

void ColoursTest::coloursForAPalette()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    const ProgramColours colours = ColoursFor(palette);
    const QColor window = palette.color(QPalette::Window);
    if (!dark) {
        QCOMPARE(colours.stat1, QColor(0, 0, 255));
        QCOMPARE(colours.stat2, QColor(255, 0, 0));
        QCOMPARE(colours.zilLine1, QColor(0, 0, 255));
        QCOMPARE(colours.zilLine2, QColor(255, 0, 0));
        QCOMPARE(colours.markFrame, CellMarkDelegate::kFrame);
        QCOMPARE(colours.rightFrame, AnswerMarkDelegate::kRightFrame);
        QCOMPARE(colours.wrongFrame, AnswerMarkDelegate::kWrongFrame);
        return;
    }
    QVERIFY(Contrast(colours.stat1, window) >= 4.5);
    QVERIFY(Contrast(colours.stat2, window) >= 4.5);
    QVERIFY(Contrast(colours.zilLine1, window) >= 3.0);
    QVERIFY(Contrast(colours.zilLine2, window) >= 3.0);
    for (const QColor& frame : {colours.markFrame, colours.rightFrame, colours.wrongFrame})
        QVERIFY(Contrast(frame, palette.color(QPalette::Base)) >= 3.0);
    // Still blue and red: lighter, not another colour.
    for (const QColor& blue : {colours.stat1, colours.zilLine1})
        QVERIFY(blue.blue() == 255 && blue.red() == blue.green());
    for (const QColor& red : {colours.stat2, colours.zilLine2}) QVERIFY(red.red() == 255 && red.green() == red.blue());
}

void ColoursTest::drawnColoursStandOutFromTheirBar_data()
{
    Palettes();
}

void ColoursTest::drawnColoursStandOutFromTheirBar()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, dark);
    // The desktop switches while the program runs.
    SwitchPalette(palette);
    if (!dark) {
        // Through a dark palette and back: as it was, pixel for pixel.
        const QImage light = form->grab().toImage();
        SwitchPalette(DarkPalette(Qt::black, Qt::black, Qt::yellow));
        QVERIFY(form->grab().toImage() != light);
        SwitchPalette(palette);
        QCOMPARE(FirstDifference(form->grab().toImage(), light), QString());
    }
    QTest::mouseClick(form->butGo, Qt::LeftButton);
    QListView* log = form->Memo1;
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(log->model()->index(3, 0)).center());
    QCOMPARE(log->currentIndex().data().toString(), QStringLiteral("5 x 3 = 15")); // m1 (1, 0), m2 (0, 1)
    const QImage picture = form->grab().toImage();

    // Text: the core of its strokes; brackets: the top of the right arm.
    struct Element {
        QWidget* widget;
        QRect drawn;
        double ratio;
    };
    const Element elements[] = {{form->stat1, form->stat1->rect(), 4.5},
                                {form->stat2, form->stat2->rect(), 4.5},
                                {form->ZilLine1, {form->ZilLine1->width() - 1, 0, 1, 1}, 3.0},
                                {form->ZilLine2, {form->ZilLine2->width() - 1, 0, 1, 1}, 3.0}};
    for (const auto& [widget, drawnArea, ratio] : elements) {
        const QPoint origin = widget->mapTo(form.get(), QPoint(0, 0));
        // The bar behind: the window's colour, where nothing is drawn (the
        // top-left corner of a label's box and of a bracket).
        const QColor bar = picture.pixelColor(origin);
        QCOMPARE(bar, palette.color(QPalette::Window));
        const QColor drawn = MostContrasting(picture, drawnArea.translated(origin), bar);
        const double contrast = Contrast(drawn, bar);
        qInfo("%s: %s on %s, %.2f : 1", qPrintable(widget->objectName()), qPrintable(drawn.name()),
              qPrintable(bar.name()), contrast);
        if (dark) QVERIFY2(contrast >= ratio, qPrintable(widget->objectName()));
    }
    if (!dark) {
        QCOMPARE(MostContrasting(picture, QRect(form->stat1->mapTo(form.get(), QPoint()), form->stat1->size()),
                                 palette.color(QPalette::Window)),
                 QColor(Qt::blue));
        QCOMPARE(picture.pixelColor(form->ZilLine2->mapTo(form.get(), QPoint(152, 0))), QColor(Qt::red));
    }

    // The marked cell: black text on the tint, a frame that stands out
    // from the grid.
    const QImage grid = form->m1->viewport()->grab().toImage();
    const QRect cell = form->m1->visualRect(form->m1->model()->index(0, 1));
    const QColor tint = grid.pixelColor(cell.left() + 3, cell.top() + 3);
    QCOMPARE(tint, CellMarkDelegate::kTint);
    const QColor text = MostContrasting(grid, cell.adjusted(3, 3, -3, -3), tint);
    QVERIFY(Contrast(text, tint) >= 4.5);
    const QColor frame = grid.pixelColor(cell.left(), cell.center().y());
    const QColor base = grid.pixelColor(form->m1->visualRect(form->m1->model()->index(2, 2)).topLeft() + QPoint(2, 2));
    QCOMPARE(base, palette.color(QPalette::Base));
    qInfo("mark frame: %s on %s, %.2f : 1", qPrintable(frame.name()), qPrintable(base.name()), Contrast(frame, base));
    QVERIFY(Contrast(frame, base) >= 3.0);
}

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Qt tells the widgets of a palette change only while the application
    // runs its event loop, as the program does when the desktop switches.
    int failures = 0;
    QTimer::singleShot(0, &application, [&] {
        ColoursTest test;
        failures = QTest::qExec(&test, argc, argv);
        QApplication::exit(failures);
    });
    QApplication::exec();
    return failures;
}
#include "ColoursTest.moc"
