// Following a step: the line selected in the step log marks, in the three
// grids, the cells it is about. Read from the pixels the grids really draw.
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/controls/CellMarkDelegate.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"

#include "PlatformAccessibility.h"

#include <QAccessible>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

using namespace brevanta;

namespace {

using Cells = std::set<std::pair<int, int>>; // (column, row)

// Which cells line `line` of the samples' 3 x 3 log is about, worked out
// from the shape of that log: nine lines a result cell, row by row; in each
// the cell start, three terms with their running totals, the two closing
// lines. A term k of result (r, c) marks m1 (k, r), m2 (c, k) and m3 (c, r);
// the other lines mark row r of m1, column c of m2 and m3 (c, r).
struct Expected {
    Cells m1, m2, m3;
};

Expected ExpectedForSampleLine(int line)
{
    const int r = line / 9 / 3, c = line / 9 % 3, j = line % 9;
    Expected e;
    e.m3 = {{c, r}};
    if (j >= 1 && j <= 6) {
        const int k = (j - 1) / 2;
        e.m1 = {{k, r}};
        e.m2 = {{c, k}};
    } else {
        for (int i = 0; i < 3; ++i) {
            e.m1.insert({i, r});
            e.m2.insert({c, i});
        }
    }
    return e;
}

} // namespace

class StepMarksTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void selectedLineMarksItsCells_data();
    void selectedLineMarksItsCells();
    void withNoLineSelectedTheGridsLookAsBefore();
    void marksOutsideTheExtentShowWhenItGrowsBack();
    void newProductShowsTheLogFromTheTopWithNothingSelected();
    void screenReaderHearsTheCellsOfTheSelectedLine();
    void doubleClickStillSwitchesTheFont();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    MatrixGridView* Grid(const char* name) const { return Control<MatrixGridView>(name); }
    StepLogView* Log() const { return Control<StepLogView>("Memo1"); }
    void DoIt() { QTest::mouseClick(Control("butGo"), Qt::LeftButton); }
    void ClickLine(int line, Qt::KeyboardModifiers modifiers = {})
    {
        const QModelIndex index = Log()->model()->index(line, 0);
        Log()->scrollTo(index);
        QTest::mouseClick(Log()->viewport(), Qt::LeftButton, modifiers, Log()->visualRect(index).center());
    }
    int SelectedLine() const
    {
        const QModelIndexList rows = Log()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.front().row();
    }
    static QImage Pixels(MatrixGridView* grid) { return grid->viewport()->grab().toImage(); }
    // The cells of a grid that show the mark's frame on all four sides.
    static Cells FramedCells(MatrixGridView* grid);
    // Checks what each grid draws against what line `line` is about.
    void VerifyMarksOfSampleLine(int line);

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
};

void StepMarksTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    DoIt();
    QCOMPARE(Log()->model()->rowCount(), 81);
}

void StepMarksTest::cleanup()
{
    form.reset();
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

Cells StepMarksTest::FramedCells(MatrixGridView* grid)
{
    const QImage image = Pixels(grid);
    const QRgb frame = CellMarkDelegate::kFrame.rgb();
    Cells framed;
    for (int row = 0; row < grid->model()->rowCount(); ++row)
        for (int col = 0; col < grid->model()->columnCount(); ++col) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            const QPoint sides[] = {{cell.left(), cell.center().y()},
                                    {cell.right(), cell.center().y()},
                                    {cell.center().x(), cell.top()},
                                    {cell.center().x(), cell.bottom()}};
            int onFrame = 0;
            for (const QPoint& p : sides) onFrame += image.pixel(p) == frame;
            if (onFrame == 4) framed.insert({col, row});
            else if (onFrame != 0)
                qWarning("cell (%d, %d) of %s is partly framed", col, row, qPrintable(grid->objectName()));
        }
    return framed;
}

void StepMarksTest::VerifyMarksOfSampleLine(int line)
{
    const Expected expected = ExpectedForSampleLine(line);
    const std::pair<const char*, const Cells*> grids[] = {
        {"m1", &expected.m1}, {"m2", &expected.m2}, {"m3", &expected.m3}};
    for (const auto& [name, cells] : grids) {
        MatrixGridView* grid = Grid(name);
        QCOMPARE(FramedCells(grid), *cells);
        // Behind the frame a marked cell is tinted, unless it is the current
        // cell, which keeps the look it had.
        const QImage image = Pixels(grid);
        for (const auto& [col, row] : *cells) {
            const QRect cell = grid->visualRect(grid->model()->index(row, col));
            const QPoint inside = cell.topLeft()
                + QPoint(CellMarkDelegate::kFrameWidth + 1, CellMarkDelegate::kFrameWidth + 1);
            const bool current = col == grid->Grid().Col() && row == grid->Grid().Row();
            QCOMPARE(image.pixel(inside) == CellMarkDelegate::kTint.rgb(), !current);
        }
    }
}

void StepMarksTest::selectedLineMarksItsCells_data()
{
    QTest::addColumn<int>("clicked"); // the line clicked first
    QTest::addColumn<QList<int>>("keys"); // then these keys, in order
    QTest::addColumn<int>("line"); // the line selected in the end
    QTest::newRow("click a cell start") << 0 << QList<int>{} << 0;
    QTest::newRow("click a term") << 12 << QList<int>{} << 12;
    QTest::newRow("click a running total") << 31 << QList<int>{} << 31;
    QTest::newRow("click the cell end") << 43 << QList<int>{} << 43;
    QTest::newRow("click the stars") << 44 << QList<int>{} << 44;
    QTest::newRow("down") << 0 << QList<int>{Qt::Key_Down} << 1;
    QTest::newRow("down into the next cell") << 8 << QList<int>{Qt::Key_Down, Qt::Key_Down} << 10;
    QTest::newRow("up") << 64 << QList<int>{Qt::Key_Up} << 63;
    QTest::newRow("end") << 3 << QList<int>{Qt::Key_End} << 80;
    QTest::newRow("home") << 70 << QList<int>{Qt::Key_Home} << 0;
    QTest::newRow("page down") << 0 << QList<int>{Qt::Key_PageDown} << 12;
    QTest::newRow("page up") << 0 << QList<int>{Qt::Key_End, Qt::Key_PageUp} << 68;
}

void StepMarksTest::selectedLineMarksItsCells()
{
    QFETCH(int, clicked);
    QFETCH(QList<int>, keys);
    QFETCH(int, line);
    ClickLine(clicked);
    QCOMPARE(Focus(), Log());
    for (const int key : keys) Key(Qt::Key(key));
    QCOMPARE(SelectedLine(), line);
    QCOMPARE(form->State().Memo1.ItemIndex(), line);
    VerifyMarksOfSampleLine(line);

    // A mark moves nothing and writes nothing.
    for (const char* name : {"m1", "m2", "m3"}) {
        QCOMPARE(Grid(name)->currentIndex(), Grid(name)->model()->index(0, 0));
        QCOMPARE(Grid(name)->model()->rowCount(), 3);
    }
    QCOMPARE(Grid("m1")->Editor()->text(), QStringLiteral("2"));
    QCOMPARE(Grid("m3")->model()->index(2, 2).data().toString(), QStringLiteral("9"));
}

void StepMarksTest::withNoLineSelectedTheGridsLookAsBefore()
{
    const char* names[] = {"m1", "m2", "m3"};
    std::vector<QImage> before;
    for (const char* name : names) {
        QCOMPARE(FramedCells(Grid(name)), Cells{});
        before.push_back(Pixels(Grid(name)));
    }
    const auto looksAsBefore = [&] {
        for (std::size_t i = 0; i < std::size(names); ++i)
            if (Pixels(Grid(names[i])) != before[i]) return false;
        return true;
    };

    ClickLine(10);
    QVERIFY(!looksAsBefore());
    // Ctrl and a click take the selection away again.
    ClickLine(10, Qt::ControlModifier);
    QCOMPARE(SelectedLine(), -1);
    QCOMPARE(form->State().Memo1.ItemIndex(), StepLog::kNoItem);
    QVERIFY(looksAsBefore());

    // A new product empties the log, and with it the marks.
    ClickLine(20);
    QVERIFY(!looksAsBefore());
    DoIt();
    QCOMPARE(SelectedLine(), -1);
    QVERIFY(looksAsBefore());
}

void StepMarksTest::marksOutsideTheExtentShowWhenItGrowsBack()
{
    ClickLine(80); // the stars after result cell (2, 2)
    VerifyMarksOfSampleLine(80);
    const auto choose = [](DimensionCombo* box, const QString& digit) {
        box->setFocus(Qt::TabFocusReason);
        Type(digit);
    };
    // m1 and m3 lose their third row, m2 and m3 their third column.
    choose(Control<DimensionCombo>("rows1"), QStringLiteral("2"));
    choose(Control<DimensionCombo>("cols2"), QStringLiteral("2"));
    QCOMPARE(Grid("m1")->model()->rowCount(), 2);
    QCOMPARE(Grid("m3")->model()->columnCount(), 2);
    QCOMPARE(FramedCells(Grid("m1")), Cells{});
    QCOMPARE(FramedCells(Grid("m2")), Cells{});
    QCOMPARE(FramedCells(Grid("m3")), Cells{});

    choose(Control<DimensionCombo>("rows1"), QStringLiteral("3"));
    choose(Control<DimensionCombo>("cols2"), QStringLiteral("3"));
    QCOMPARE(SelectedLine(), 80);
    VerifyMarksOfSampleLine(80);
}

void StepMarksTest::newProductShowsTheLogFromTheTopWithNothingSelected()
{
    ClickLine(0);
    Key(Qt::Key_End);
    QVERIFY(Log()->verticalScrollBar()->value() > 0);
    QCOMPARE(Log()->indexAt(QPoint(2, 2)).row(), 68);
    DoIt();
    QCOMPARE(Log()->model()->rowCount(), 81);
    QCOMPARE(Log()->verticalScrollBar()->value(), 0);
    QCOMPARE(Log()->indexAt(QPoint(2, 2)).row(), 0);
    QVERIFY(!Log()->selectionModel()->hasSelection());
    for (const char* name : {"m1", "m2", "m3"}) QCOMPARE(FramedCells(Grid(name)), Cells{});
}

void StepMarksTest::screenReaderHearsTheCellsOfTheSelectedLine()
{
    QAbstractItemModel* log = Log()->model();
    QCOMPARE(log->index(9, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("row 1 of matrix 1 times column 2 of matrix 2, result row 1, column 2"));
    QCOMPARE(log->index(13, 0).data(Qt::AccessibleDescriptionRole).toString(),
             QStringLiteral("row 1, column 2 of matrix 1 times row 2, column 2 of matrix 2, result row 1, column 2"));

    // What an assistive technology is told when the user selects a line.
    struct Heard {
        QAccessible::Event type;
        QString name, description;
    };
    static std::vector<Heard>* heard = nullptr;
    std::vector<Heard> events;
    heard = &events;
    const auto previous = QAccessible::installUpdateHandler([](QAccessibleEvent* event) {
        if (!heard) return;
        QAccessibleInterface* item = event->accessibleInterface();
        if (event->object() && event->object()->objectName() == QLatin1String("Memo1") && event->child() >= 0 && item)
            heard->push_back({event->type(), item->text(QAccessible::Name), item->text(QAccessible::Description)});
    });
    QVERIFY(SetPlatformAccessibilityActive(true));
    ClickLine(9);
    Key(Qt::Key_Down);
    SetPlatformAccessibilityActive(false);
    QAccessible::installUpdateHandler(previous);
    heard = nullptr;

    const auto told = [&](QAccessible::Event type, const QString& name, const QString& description) {
        return std::any_of(events.begin(), events.end(), [&](const Heard& h) {
            return h.type == type && h.name == name && h.description == description;
        });
    };
    // Counted from 1, as the grids count: the line "Now at row 0, col 1"
    // leads to row 1, column 2 of the result.
    const QString cell01 = QStringLiteral("row 1 of matrix 1 times column 2 of matrix 2, result row 1, column 2");
    const QString term0 = QStringLiteral(
        "row 1, column 1 of matrix 1 times row 1, column 2 of matrix 2, result row 1, column 2");
    QVERIFY(told(QAccessible::Focus, QStringLiteral("Now at row 0, col 1"), cell01));
    QVERIFY(told(QAccessible::SelectionAdd, QStringLiteral("Now at row 0, col 1"), cell01));
    QVERIFY(told(QAccessible::Focus, QStringLiteral("2 x 4 = 8"), term0));
    QVERIFY(told(QAccessible::SelectionAdd, QStringLiteral("2 x 4 = 8"), term0));
}

void StepMarksTest::doubleClickStillSwitchesTheFont()
{
    const QRect line = Log()->visualRect(Log()->model()->index(4, 0));
    QTest::mouseDClick(Log()->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(Log()->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(form->State().Memo1.FontName(), "Courier New");
    QCOMPARE(SelectedLine(), 4);
    VerifyMarksOfSampleLine(4);
    QTest::mouseDClick(Log()->viewport(), Qt::LeftButton, {}, line.center());
    QCOMPARE(Log()->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(SelectedLine(), 4);
}

QTEST_MAIN(StepMarksTest)
#include "StepMarksTest.moc"
