// The zoom, driven as a person drives it: real keys, clicks and wheel turns
// on the real windows. The platform offers two screens (zoom-screens.json):
// a large one, where every level fits, and a laptop's, where the zoom stops.
#include "workbench/view/Zoom.h"
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/ProgramFeatures.h"
#include "windows/StartOptions.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/ZilLine.h"
#include "windows/base/Announcer.h"
#include "windows/base/Fonts.h"
#include "windows/base/ProgramActions.h"
#include "windows/controls/CellMarkDelegate.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/Frames.h"
#include "windows/controls/StepLogView.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/view/WindowZoom.h"
#include "windows/worksheet/WorksheetWindow.h"
#include "workbench/Exceptions.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>

using namespace brevanta;

namespace {

constexpr int kKeepsRunning = -1;

// Every control of a window that the layout places: the window's own
// children and those of its panel, by name.
QList<QWidget*> PlacedControls(const QWidget& window)
{
    QList<QWidget*> controls;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->objectName().isEmpty() || child->isWindow()) continue;
        QWidget* parent = child->parentWidget();
        if (parent == &window || qobject_cast<TPanel*>(parent)) controls << child;
    }
    return controls;
}

QImage Picture(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QScreen* ScreenNamed(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name)) return screen;
    qFatal("no screen %s", name);
    return nullptr;
}

// One notch of the mouse wheel with Ctrl held, over `widget`.
void CtrlWheel(QWidget* widget, int notches)
{
    const QPointF at = QRectF(widget->rect()).center();
    QWheelEvent wheel(at, widget->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyControlScalesWithTheLevel_data();
    void everyControlScalesWithTheLevel();
    void actualSizeIsPixelIdentical();
    void bracketsAtTwiceTheSizeHaveATwoPixelPen();
    void keysMenuAndWheelZoomBothWindows();
    void workingAtAZoomedLevel();
    void windowMovesBackJustEnoughToStayOnTheScreen();
    void zoomStopsWhereTheScreenEndsAndSaysSo();
    void errorReportTextIsZoomed();
    void anotherWindowFollowsTheZoom();
    void practiceWindowZoomsWithTheOthers();
    void worksheetShowsAsManyTasksAtEveryLevel();
    void levelIsKeptForTheNextStart();
    void keptLevelTooLargeForTheScreenIsKeptAsTheOneThatFits();
    void settingsThatCannotBeKeptAreSaidOnce();
    void keptLevelIsReadWholeOrPassedOver_data();
    void keptLevelIsReadWholeOrPassedOver();
    void commandLineOfTheProgram_data();
    void commandLineOfTheProgram();
    void desktopScalingMultipliesWithTheZoom();

private:
    Zoom& TheZoom() const { return *ZoomOf(*form); }
    void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) { Key(key, {}, modifiers); }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
};

void ZoomTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
}

void ZoomTest::cleanup()
{
    CloseProgram(form, about);
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{});
}

void ZoomTest::everyControlScalesWithTheLevel_data()
{
    QTest::addColumn<int>("level");
    for (const int level : kZoomLevels) QTest::addRow("%d %%", level) << level;
}

void ZoomTest::everyControlScalesWithTheLevel()
{
    QFETCH(int, level);
    const double f = level / 100.0;
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));

    struct Designed {
        QWidget* widget;
        QRect geometry;
        int fontPixels;
    };
    QList<Designed> designed;
    for (QWidget* window : {static_cast<QWidget*>(form.get()), static_cast<QWidget*>(about.get())}) {
        designed.append({window, QRect(window->pos(), window->size()), window->font().pixelSize()});
        for (QWidget* control : PlacedControls(*window))
            designed.append({control, control->geometry(), control->font().pixelSize()});
    }
    const int gridColumn = form->m1->columnWidth(0);
    const int gridRow = form->m1->rowHeight(0);

    TheZoom().SetLevel(level);
    QCOMPARE(TheZoom().Level(), level);

    const auto near = [f](int zoomed, int designed) { return std::abs(zoomed - designed * f) <= 1.0; };
    for (const auto& [widget, geometry, fontPixels] : designed) {
        const QString name = widget->objectName();
        const QRect now = widget->isWindow() ? QRect(widget->pos(), widget->size()) : widget->geometry();
        // A window keeps its place; everything inside it grows.
        if (widget->isWindow()) QCOMPARE(now.topLeft(), geometry.topLeft());
        else QVERIFY2(near(now.x(), geometry.x()) && near(now.y(), geometry.y()), qPrintable(name));
        QVERIFY2(near(now.width(), geometry.width()) && near(now.height(), geometry.height()),
                 qPrintable(QStringLiteral("%1: %2 x %3 from %4 x %5")
                                .arg(name)
                                .arg(now.width())
                                .arg(now.height())
                                .arg(geometry.width())
                                .arg(geometry.height())));
        QVERIFY2(near(widget->font().pixelSize(), fontPixels), qPrintable(name));
    }
    QVERIFY(near(form->m1->columnWidth(0), gridColumn));
    QVERIFY(near(form->m3->rowHeight(2), gridRow));
    QCOMPARE(form->Memo1->ItemHeight(), Zoomed(StepLogView::kItemHeight, level));
    QCOMPARE(form->ZilLine1->PenWidth(), ZoomedLineWidth(level));
    // The icon keeps its pixels, each a block of the zoomed size.
    QCOMPARE(about->Image1->pixmap().size(), QSize(Zoomed(32, level), Zoomed(32, level)));
}

void ZoomTest::actualSizeIsPixelIdentical()
{
    about->show();
    QVERIFY(QTest::qWaitForWindowExposed(about.get()));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QImage main = Picture(*form);
    const QImage aboutWindow = Picture(*about);
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 150);
    QVERIFY(Picture(*form) != main);
    PressKey(Qt::Key_0);
    QCOMPARE(TheZoom().Level(), 100);

    QCOMPARE(FirstDifference(Picture(*form), main), QString());
    QCOMPARE(FirstDifference(Picture(*about), aboutWindow), QString());
}

void ZoomTest::bracketsAtTwiceTheSizeHaveATwoPixelPen()
{
    TheZoom().SetLevel(200);
    for (TZilLine* line : {form->ZilLine1, form->ZilLine2}) {
        const QRect designed = line == form->ZilLine1 ? QRect(54, 23, 89, 10) : QRect(23, 24, 153, 25);
        QCOMPARE(line->geometry(), QRect(designed.topLeft() * 2, designed.size() * 2));
        QImage image(line->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        line->render(&image, {}, {}, QWidget::RenderFlags());
        // A pixel of the designed bracket is a 2 x 2 block: left, right and
        // bottom edge, the top-left pixel left out.
        const int w = designed.width();
        const int h = designed.height();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int dx = x / 2;
                const int dy = y / 2;
                const bool edge = (dx == w - 1 && dy <= h - 2) || (dy == h - 1 && dx >= 1) || (dx == 0 && dy >= 1);
                const QColor got = image.pixelColor(x, y);
                QVERIFY2(edge ? got == line->PenColor() : got.alpha() == 0,
                         qPrintable(QStringLiteral("%1 (%2, %3)").arg(line->objectName()).arg(x).arg(y)));
            }
        }
    }
}

void ZoomTest::keysMenuAndWheelZoomBothWindows()
{
    struct Step {
        std::function<void()> act;
        int level;
    };
    const auto menuItem = [this](const char* caption) {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        form->Memo1->setFocus();
        // Opened from the keyboard, chosen by keys, as a person would.
        QTimer::singleShot(0, this, [this, caption] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu && menu->objectName() == QLatin1String("programMenu"));
            // In the zoomed font, as the window it belongs to.
            const QMenu designed;
            QCOMPARE(menu->font().pointSizeF(), designed.font().pointSizeF() * TheZoom().Level() / 100);
            // An entry's caption ends in its shortcut, after a tab.
            const auto onCaption = [menu, caption] {
                const QAction* active = menu->activeAction();
                return active && active->text().section(u'\t', 0, 0) == QLatin1String(caption);
            };
            for (int i = 0; i < menu->actions().size() && !onCaption(); ++i) QTest::keyClick(menu, Qt::Key_Down);
            // Closed in any case: a missing entry fails the test, it does not
            // leave it waiting.
            QTest::keyClick(menu, onCaption() ? Qt::Key_Return : Qt::Key_Escape);
        });
        PressKey(Qt::Key_F10, Qt::ShiftModifier);
    };
    const Step steps[] = {
        {[this] { PressKey(Qt::Key_Plus); }, 125}, // Ctrl with the keypad's plus
        {[this] { PressKey(Qt::Key_Equal); }, 150},
        {[this] { PressKey(Qt::Key_Minus); }, 125},
        {[this] { PressKey(Qt::Key_0); }, 100},
        {[this] { PressKey(Qt::Key_Minus); }, 100}, // no level below the designed size
        {[&] { menuItem("Zoom in"); }, 125},
        {[&] { menuItem("Zoom out"); }, 100},
        {[this] { CtrlWheel(form->m3->viewport(), 2); }, 150},
        {[this] { CtrlWheel(form->rows1, -1); }, 125},
        {[&] { menuItem("Actual size"); }, 100},
    };
    for (const Step& step : steps) {
        step.act();
        QCOMPARE(TheZoom().Level(), step.level);
        QCOMPARE(form->size(), QSize(Zoomed(677, step.level), Zoomed(453, step.level)));
        QCOMPARE(about->size(), QSize(Zoomed(220, step.level), Zoomed(202, step.level)));
    }
    // A plain wheel turn still scrolls; it does not zoom.
    QWheelEvent wheel(QPointF(5, 5), form->m3->viewport()->mapToGlobal(QPointF(5, 5)), {}, {0, 120}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form->m3->viewport(), &wheel);
    QCOMPARE(TheZoom().Level(), 100);

    // The About window takes the keys too, and the main window follows.
    QTest::mouseClick(form->Button4, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowActive(about.get()));
    QCOMPARE(Focus(), about->Button1);
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 150);
    QCOMPARE(form->size(), QSize(Zoomed(677, 150), Zoomed(453, 150)));
    CtrlWheel(about->Label2, -1);
    QCOMPARE(TheZoom().Level(), 125);
    // The About window shows at its place, and its keys still work.
    QCOMPARE(about->pos(), TForm2::kDesignedPosition);
    Key(Qt::Key_Space, QStringLiteral(" "), Qt::NoModifier);
    QVERIFY(!about->isVisible());
}

void ZoomTest::workingAtAZoomedLevel()
{
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 150);

    // A box's drop-down list, in the zoomed font, chosen by keys.
    form->rows1->setFocus(Qt::TabFocusReason);
    PressKey(Qt::Key_Down, Qt::AltModifier);
    QTRY_VERIFY(form->rows1->view()->isVisible());
    QCOMPARE(form->rows1->view()->font().pixelSize(), Zoomed(11, 150));
    QTest::keyClick(form->rows1->view(), Qt::Key_Up);
    QTest::keyClick(form->rows1->view(), Qt::Key_Return);
    QTRY_VERIFY(!form->rows1->view()->isVisible());
    QCOMPARE(form->rows1->currentText(), QStringLiteral("2"));
    Type(QStringLiteral("x")); // the key filter still drops it
    QCOMPARE(form->rows1->currentText(), QStringLiteral("2"));
    Type(QStringLiteral("3"));
    QCOMPARE(form->State().m1.RowCount(), 3);

    // A cell: its editor sits over it; typing reaches the grid.
    ClickCell(form->m1, 1, 2);
    QCOMPARE(Focus(), form->m1->Editor());
    // Grid lines two pixels wide at 150 %: the editor covers the cell up to them.
    const QRect editedCell = form->m1->visualRect(form->m1->model()->index(2, 1));
    QCOMPARE(form->m1->Editor()->geometry(), editedCell.adjusted(0, 0, -1, -1));
    QCOMPARE(editedCell.width(), Zoomed(31, 150) - 1);
    const QImage lines = form->m1->viewport()->grab().toImage();
    const QColor gridColour = lines.pixelColor(editedCell.right() + 1, editedCell.center().y() - 25);
    for (const QPoint& line : {QPoint(editedCell.right(), editedCell.center().y() - 25),
                               QPoint(editedCell.left() - 2, 5), QPoint(editedCell.center().x(), editedCell.top() - 2)})
        QCOMPARE(lines.pixelColor(line), gridColour);
    QVERIFY(lines.pixelColor(editedCell.right() - 1, editedCell.center().y() - 25) != gridColour);
    Type(QStringLiteral("7a"));
    QCOMPARE(QString::fromStdString(form->State().m1.Cell(1, 2)), QStringLiteral("7"));

    // A product, then a log line selected by a click: the marks show, a
    // frame as wide as the zoom, over the tint.
    QTest::mouseClick(form->butGo, Qt::LeftButton);
    QCOMPARE(form->m3->model()->index(2, 0).data().toString(), QStringLiteral("38")); // 3 x 5 + 7 x 3 + 1 x 2
    QListView* log = form->Memo1;
    QCOMPARE(log->visualRect(log->model()->index(1, 0)).height(), Zoomed(13, 150));
    QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, log->visualRect(log->model()->index(3, 0)).center());
    QCOMPARE(log->currentIndex().data().toString(), QStringLiteral("5 x 3 = 15")); // m1 (1, 0) times m2 (0, 1)
    const QImage grid = form->m1->viewport()->grab().toImage();
    const QRect cell = form->m1->visualRect(form->m1->model()->index(0, 1));
    const int frame = Zoomed(CellMarkDelegate::kFrameWidth, 150);
    QCOMPARE(grid.pixelColor(cell.left() + frame - 1, cell.center().y()), CellMarkDelegate::kFrame);
    QCOMPARE(grid.pixelColor(cell.left() + frame + 1, cell.top() + frame + 1), CellMarkDelegate::kTint);

    // The accessibility tree places the cells where they are drawn.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->m1);
    QAccessibleInterface* accessibleCell = table->tableInterface()->cellAt(0, 1);
    QVERIFY(accessibleCell);
    QCOMPARE(accessibleCell->rect(), QRect(form->m1->viewport()->mapToGlobal(cell.topLeft()), cell.size()));
}

void ZoomTest::windowMovesBackJustEnoughToStayOnTheScreen()
{
    const QRect area = ScreenNamed("projector")->availableGeometry();
    form->move(1500, 900);
    TheZoom().SetLevel(200);
    const QRect frame = form->frameGeometry();
    QCOMPARE(frame.right(), area.right());
    QCOMPARE(frame.bottom(), area.bottom());
    // Zooming back leaves the window where it went.
    TheZoom().SetLevel(100);
    QCOMPARE(form->frameGeometry().topLeft(), frame.topLeft());
}

void ZoomTest::zoomStopsWhereTheScreenEndsAndSaysSo()
{
    const QRect laptop = ScreenNamed("laptop")->availableGeometry();
    form->move(laptop.topLeft() + QPoint(191, 126));
    QTRY_COMPARE(form->screen()->name(), QStringLiteral("laptop"));

    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(TheZoom().Level(), 150);
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 150);
    QCOMPARE(
        reports->Take(),
        QStringList{QString::fromUtf8("The screen has no room for the window at 175\u00a0%; it shows at 150\u00a0%.")});
    QVERIFY(laptop.contains(form->frameGeometry()));
    TheZoom().ActualSize();
    // Asked for more than fits at once: the largest level that fits.
    QVERIFY_THROWS_EXCEPTION(Exception, TheZoom().SetLevel(300));
    QCOMPARE(TheZoom().Level(), 150);
}

void ZoomTest::errorReportTextIsZoomed()
{
    const QFont designed = QApplication::font();
    TheZoom().SetLevel(200);
    bool checked = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        const QFont font = box->font();
        if (designed.pixelSize() > 0) QCOMPARE(font.pixelSize(), designed.pixelSize() * 2);
        else QCOMPARE(font.pointSizeF(), designed.pointSizeF() * 2);
        checked = true;
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ShowErrorBox(QStringLiteral("caption"), QStringLiteral("'x' is not a valid integer value."));
    QVERIFY(checked);
}

// A window of another kind, laid out by a QLayout, joins the zoom later:
// it takes the current level at once, its fonts grow and its layout
// follows them; its own hook hears every level.
void ZoomTest::anotherWindowFollowsTheZoom()
{
    TheZoom().SetLevel(150);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* title = new QLabel(QStringLiteral("Practice"), &window);
    QFont bold = title->font();
    bold.setPixelSize(16);
    bold.setBold(true);
    title->setFont(bold);
    auto* button = new QPushButton(QStringLiteral("Check"), &window);
    layout->addWidget(title);
    layout->addWidget(button);
    window.setFont(LayoutFont("MS Sans Serif", 11));
    window.resize(300, 200);
    QList<int> heard;
    TheZoom().Follow(&window, [&](int level) { heard << level; });
    QCOMPARE(heard, QList<int>{150});
    QCOMPARE(title->font().pixelSize(), 24);
    QCOMPARE(button->font().pixelSize(), Zoomed(11, 150));
    QCOMPARE(window.size(), QSize(450, 300));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(button->height() >= button->sizeHint().height()); // placed by its layout, at its zoomed size

    TheZoom().ActualSize();
    QCOMPARE(heard, (QList<int>{150, 100}));
    QCOMPARE(title->font().pixelSize(), 16);
    QCOMPARE(window.size(), QSize(300, 200));
}

void ZoomTest::practiceWindowZoomsWithTheOthers()
{
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_T);
    QWidget* practice = ShownWindow<PracticeWindow>();
    QVERIFY(practice);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    QCOMPARE(practice->font().pixelSize(), Zoomed(11, 150));
    // Its own keys zoom every window.
    PressKey(Qt::Key_Minus);
    QCOMPARE(TheZoom().Level(), 125);
    QCOMPARE(practice->font().pixelSize(), Zoomed(11, 125));
    QCOMPARE(form->size(), QSize(Zoomed(677, 125), Zoomed(453, 125)));
    CtrlWheel(practice, -1);
    QCOMPARE(TheZoom().Level(), 100);
    QCOMPARE(practice->font().pixelSize(), 11);
}

// The worksheet's list of tasks keeps its least height in lines, not in
// pixels: zoomed, it shows as many tasks as at the designed size, each
// line taller.
void ZoomTest::worksheetShowsAsManyTasksAtEveryLevel()
{
    PressKey(Qt::Key_T);
    PracticeWindow* practice = ShownWindow<PracticeWindow>();
    QVERIFY(practice);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    WorksheetWindow* sheet = OpenWorksheetFrom(*practice);
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QListWidget* list = sheet->taskList;
    QVERIFY(list->count() >= 10);
    const auto tasksShown = [list] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        return list->viewport()->height() / list->sizeHintForRow(0);
    };
    const int designed = tasksShown();
    QVERIFY(designed >= 5);
    for (const int level : {150, 250}) {
        TheZoom().SetLevel(level);
        QCOMPARE(TheZoom().Level(), level);
        QCOMPARE(sheet->font().pixelSize(), Zoomed(11, level));
        QVERIFY2(
            tasksShown() >= designed,
            qPrintable(QStringLiteral("%1 tasks at %2 %, %3 at 100 %").arg(tasksShown()).arg(level).arg(designed)));
    }
}

void ZoomTest::levelIsKeptForTheNextStart()
{
    const QString file =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("brevanta/brevanta.conf"));
    QFile::remove(file);
    QCOMPARE(ReadStartOptions({QStringLiteral("brevanta")}).zoom, 100);

    RememberZoom(TheZoom());
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    PressKey(Qt::Key_Equal);
    QVERIFY(QFile::exists(file));
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("view/zoom")).toInt(), 175);

    // The next start: the kept level, unless the command line says another.
    struct Case {
        QStringList arguments;
        int zoom;
        const char* warning;
    };
    const Case cases[] = {
        {{}, 175, ""},
        {{QStringLiteral("--zoom=250")}, 250, ""},
        {{QStringLiteral("--zoom"), QStringLiteral("100%")}, 100, ""},
        {{QStringLiteral("--zoom=120")},
         100,
         "'120' is not a zoom level; the levels are 100, 125, 150, 175, 200, 250 and 300 per cent; starting at 100 %."},
        {{QStringLiteral("--zoom=large")},
         100,
         "'large' is not a zoom level; the levels are 100, 125, 150, 175, 200, 250 and 300 per cent; starting at 100 "
         "%."},
    };
    for (const Case& c : cases) {
        const StartOptions options = ReadStartOptions(QStringList{QStringLiteral("brevanta")} + c.arguments);
        QCOMPARE(options.zoom, c.zoom);
        QCOMPARE(options.warning, QString::fromLatin1(c.warning));
    }
    // A level given for one run is not kept.
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(QStringLiteral("view/zoom")).toInt(), 175);

    // A file edited by hand to a level that is none.
    {
        QSettings settings(file, QSettings::IniFormat);
        settings.setValue(QStringLiteral("view/zoom"), QStringLiteral("huge"));
    }
    QCOMPARE(ReadStartOptions({QStringLiteral("brevanta")}).zoom, 100);
}

void ZoomTest::keptLevelTooLargeForTheScreenIsKeptAsTheOneThatFits()
{
    const QString file =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("brevanta/brevanta.conf"));
    const auto kept = [&] { return QSettings(file, QSettings::IniFormat).value(QStringLiteral("view/zoom")).toInt(); };
    const QRect laptop = ScreenNamed("laptop")->availableGeometry();
    form->move(laptop.topLeft() + QPoint(191, 126));
    QTRY_COMPARE(form->screen()->name(), QStringLiteral("laptop"));
    const QString noRoom = QString::fromUtf8(
        "The screen has no room for the window at 300\u00a0%; it shows at 150\u00a0%.");

    // A level for this run only leaves the kept one as it was.
    {
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("view/zoom"), 300);
    }
    StartOptions forThisRun = ReadStartOptions({QStringLiteral("brevanta"), QStringLiteral("--zoom=300")});
    QVERIFY(forThisRun.zoomForThisRun);
    RunHandler([&] { StartZoom(TheZoom(), forThisRun); });
    QCOMPARE(reports->Take(), QStringList{noRoom});
    QCOMPARE(TheZoom().Level(), 150);
    QCOMPARE(kept(), 300);
    // What the user chooses afterwards is kept.
    PressKey(Qt::Key_Minus);
    QCOMPARE(kept(), 125);

    // A kept level too large for this screen: said once, and the level that
    // fits is kept for the next start.
    CloseProgram(form, about);
    OpenProgram(form, about);
    form->move(laptop.topLeft() + QPoint(191, 126));
    QTRY_COMPARE(form->screen()->name(), QStringLiteral("laptop"));
    {
        QSettings(file, QSettings::IniFormat).setValue(QStringLiteral("view/zoom"), 300);
    }
    const StartOptions fromSettings = ReadStartOptions({QStringLiteral("brevanta")});
    QCOMPARE(fromSettings.zoom, 300);
    QVERIFY(!fromSettings.zoomForThisRun);
    RunHandler([&] { StartZoom(TheZoom(), fromSettings); });
    QCOMPARE(reports->Take(), QStringList{noRoom});
    QCOMPARE(TheZoom().Level(), 150);
    QCOMPARE(kept(), 150);
}

// A settings file the program cannot read or write does not stop the zoom,
// but the user hears once that the level will not be kept, and why. As the
// tests run as any user, root included, the file is made unusable by what
// stands at its place rather than by its permissions.
void ZoomTest::settingsThatCannotBeKeptAreSaidOnce()
{
    const QDir config(qEnvironmentVariable("XDG_CONFIG_HOME"));
    const QString folder = config.filePath(QStringLiteral("brevanta"));
    const QString file = config.filePath(QStringLiteral("brevanta/brevanta.conf"));
    const QString notKept = QStringLiteral("The zoom level cannot be kept for the next start: the settings file ")
        + file;
    const auto clear = [&] {
        QFile::remove(folder);
        QDir(folder).removeRecursively();
    };
    const auto said = [&](const QString& how) {
        const QStringList reported = reports->Take();
        QCOMPARE(reported.size(), 1);
        QCOMPARE(reported[0], notKept + how);
        QCOMPARE(form->announcer->Text(), reported[0]);
    };

    // Nothing to read, nowhere to write: the folder's place holds a file.
    clear();
    QVERIFY(QFile(folder).open(QIODevice::WriteOnly));
    StartOptions options = ReadStartOptions({QStringLiteral("brevanta")});
    QCOMPARE(options.zoom, 100);
    RunHandler([&] { StartZoom(TheZoom(), options, form->announcer); });
    QCOMPARE(reports->Take(), QStringList{});
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 125);
    said(QStringLiteral(" cannot be written (%1).").arg(QString::fromLocal8Bit(std::strerror(ENOTDIR))));
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 150);
    QCOMPARE(reports->Take(), QStringList{});

    // A file that cannot be read at the start: said at the start, and not
    // again when the level cannot be written either.
    CloseProgram(form, about);
    OpenProgram(form, about);
    clear();
    QVERIFY(QDir().mkpath(file));
    options = ReadStartOptions({QStringLiteral("brevanta")});
    QCOMPARE(options.zoom, 100);
    RunHandler([&] { StartZoom(TheZoom(), options, form->announcer); });
    said(QStringLiteral(" cannot be read (%1).").arg(QString::fromLocal8Bit(std::strerror(EISDIR))));
    PressKey(Qt::Key_Equal);
    QCOMPARE(TheZoom().Level(), 125);
    QCOMPARE(reports->Take(), QStringList{});
    clear();
}

void ZoomTest::keptLevelIsReadWholeOrPassedOver_data()
{
    QTest::addColumn<QByteArray>("line"); // of the settings file, as it stands there
    QTest::addColumn<int>("zoom");
    QTest::newRow("a level") << QByteArray("zoom=175") << 175;
    QTest::newRow("a level and a NUL") << QByteArray("zoom=175\0", 9) << 100;
    QTest::newRow("a level, a NUL and more") << QByteArray("zoom=250\0\0\0x", 12) << 100;
    QTest::newRow("a level and a NUL as the file writes one") << QByteArray("zoom=250\\0") << 100;
}

// The settings file as a crash or an editor may leave it: a kept level is
// taken only when nothing follows its digits.
void ZoomTest::keptLevelIsReadWholeOrPassedOver()
{
    QFETCH(QByteArray, line);
    QFETCH(int, zoom);
    const QString file =
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("brevanta/brevanta.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    const bool existed = QFile::exists(file);
    QFile settings(file);
    QVERIFY(settings.open(QIODevice::ReadWrite));
    const QByteArray before = settings.readAll();
    const auto restore = qScopeGuard([&] {
        settings.resize(0);
        settings.write(before);
        settings.close();
        if (!existed) settings.remove();
    });
    // Each row's file of a length of its own: the settings are read again
    // when the file's length or time has changed.
    const QByteArray text = "[view]\n" + line + "\n[test]\nrow=" + QTest::currentDataTag() + "\n";
    QVERIFY(settings.resize(0) && settings.write(text) == text.size() && settings.flush());
    const StartOptions options = ReadStartOptions({QStringLiteral("brevanta")});
    QCOMPARE(options.zoom, zoom);
    QCOMPARE(options.settingsProblem, QString());
}

void ZoomTest::commandLineOfTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Whether the program finds a display (the offscreen platform) or none
    // at all, as on a text console or over ssh.
    QTest::addColumn<bool>("display");
    QTest::addColumn<int>("exitCode"); // kKeepsRunning: it opens its window
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");
    const QString usage = QStringLiteral("--zoom <PERCENT>");
    const QString version = QStringLiteral("brevanta " BREVANTA_VERSION "\n");
    const auto row = [](const char* name, QStringList arguments, bool display, int exitCode, QString out, QString err) {
        QTest::newRow(name) << arguments << display << exitCode << out << err;
    };
    row("help", {QStringLiteral("--help")}, true, 0, usage, {});
    row("version", {QStringLiteral("--version")}, true, 0, version, {});
    // Text only: no display is opened, so none is needed.
    row("help without a display", {QStringLiteral("--help")}, false, 0, usage, {});
    row("version without a display", {QStringLiteral("--version")}, false, 0, version, {});
    row("both without a display", {QStringLiteral("-hv")}, false, 0, version, {});
    row("help of every Qt option", {QStringLiteral("--help-all")}, false, 0,
        QStringLiteral("--platform <platformName[:options]>"), {});
    row("help after a Qt option", {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--help")},
        false, 0, usage, {});
    row("bad zoom", {QStringLiteral("--zoom=abc")}, true, kKeepsRunning, {},
        QStringLiteral("brevanta: 'abc' is not a zoom level; the levels are 100, 125, 150, 175, 200, 250 and 300 "
                       "per cent; starting at 100 %.\n"));
    row("good zoom", {QStringLiteral("--zoom=150")}, true, kKeepsRunning, {}, {});
    // Qt's own options, in the forms Qt documents.
    row("Qt options",
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-style"), QStringLiteral("fusion"),
         QStringLiteral("--zoom=150"), QStringLiteral("-reverse")},
        false, kKeepsRunning, {}, {});
    row("Qt options with two dashes and =",
        {QStringLiteral("--platform"), QStringLiteral("offscreen"), QStringLiteral("-style=fusion"),
         QStringLiteral("-display"), QStringLiteral(":99")},
        false, kKeepsRunning, {}, {});
    // Mistakes of use end the program with status 2, as command-line tools do.
    row("unknown option", {QStringLiteral("--zoooom=150")}, false, 2, {}, QStringLiteral("Unknown option 'zoooom'."));
    row("question mark", {QStringLiteral("-?")}, false, 2, {}, QStringLiteral("Unknown option '?'."));
    row("second file", {QStringLiteral("a.brevanta"), QStringLiteral("b.brevanta")}, false, 2, {},
        QStringLiteral("brevanta: Unexpected argument 'b.brevanta': brevanta opens one file at a time."));
    row("second file after --", {QStringLiteral("--"), QStringLiteral("a.brevanta"), QStringLiteral("--zoom=150")},
        false, 2, {}, QStringLiteral("Unexpected argument '--zoom=150'"));
    row("Qt option without its value", {QStringLiteral("-platform")}, false, 2, {},
        QStringLiteral("brevanta: Missing value after '-platform'."));
    // The language for one run: the languages listed, a code taken, anything
    // else (a path too) refused.
    row("help lists the languages", {QStringLiteral("--help")}, false, 0,
        QStringLiteral("the desktop's language: en (English), de (Deutsch)"), {});
    row("language for a run", {QStringLiteral("--lang=de"), QStringLiteral("--zoom=abc")}, true, kKeepsRunning, {},
        QStringLiteral("brevanta: \u201eabc\u201c ist keine Zoomstufe; die Stufen sind 100, 125, 150, 175, 200, 250 "
                       "und 300 Prozent; Start bei 100 %.\n"));
    row("unknown language", {QStringLiteral("--lang"), QStringLiteral("fr")}, false, 2, {},
        QStringLiteral("brevanta: Unknown language 'fr'; the languages are en (English), de (Deutsch) and es "
                       "(Espa\u00f1ol)."));
    row("path for a language", {QStringLiteral("--lang=../../de")}, false, 2, {},
        QStringLiteral("Unknown language '../../de'"));
}

void ZoomTest::commandLineOfTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, display);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) environment.remove(QLatin1String(name));
    if (display) environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(BREVANTA_PROGRAM), arguments);
    QVERIFY(program.waitForStarted());
    if (exitCode == kKeepsRunning) {
        // Started: it is still there, waiting for its user.
        QVERIFY(!program.waitForFinished(1500));
        program.kill();
        program.waitForFinished();
    } else {
        QVERIFY(program.waitForFinished());
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
    }
    const QString stdOut = QString::fromLocal8Bit(program.readAllStandardOutput());
    const QString stdErr = QString::fromLocal8Bit(program.readAllStandardError());
    // Help wraps its lines at the width its longest option leaves, so words
    // are compared with the line breaks taken out.
    if (out.isEmpty()) QCOMPARE(stdOut, QString());
    else QVERIFY2(stdOut.simplified().contains(out.simplified()), qPrintable(stdOut));
    if (err.isEmpty()) QVERIFY2(!stdErr.contains(QLatin1String("brevanta")), qPrintable(stdErr));
    else QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    if (exitCode == 2) QVERIFY2(stdErr.contains(QLatin1String("--help")), qPrintable(stdErr));
}

// Run with QT_SCALE_FACTOR=2 (its own test): the desktop's scaling and the
// zoom multiply.
void ZoomTest::desktopScalingMultipliesWithTheZoom()
{
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2")) QSKIP("runs with QT_SCALE_FACTOR=2");
    TheZoom().SetLevel(150);
    const QPixmap picture = form->grab();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), QSize(Zoomed(677, 150) * 2, Zoomed(453, 150) * 2)); // 3 x 677 by 3 x 453, rounded
}

int main(int argc, char* argv[])
{
    // Never the user's own settings.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    // A caret that does not blink draws the same in every picture.
    QApplication::setCursorFlashTime(0);
    ZoomTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ZoomTest.moc"
