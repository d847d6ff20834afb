#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using brevanta::TForm1;
using brevanta::TForm2;

namespace {

// The program's two windows as the program entry makes them: the main window
// showing and active, the About window created hidden.
struct Program {
    TForm1 form1;
    TForm2 form2;
    QPushButton* about = nullptr;
    QPushButton* exit = nullptr;
    QPushButton* okieDokie = nullptr;

    Program()
    {
        form1.SetAboutWindow(&form2);
        about = form1.findChild<QPushButton*>(QStringLiteral("Button4"));
        exit = form1.findChild<QPushButton*>(QStringLiteral("Button3"));
        okieDokie = form2.findChild<QPushButton*>(QStringLiteral("Button1"));
        form1.show();
    }

    // False (with the test failed) when the program could not start up.
    bool Started()
    {
        [this] {
            QVERIFY(about);
            QVERIFY(exit);
            QVERIFY(okieDokie);
            QVERIFY(QTest::qWaitForWindowActive(&form1));
        }();
        return !QTest::currentTestFailed();
    }

    // Presses "About" with the mouse and waits until the About window is the
    // active one.
    bool ShowAbout()
    {
        [this] {
            QTest::mouseClick(about, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&form2));
        }();
        return !QTest::currentTestFailed();
    }

    // The About windows that show at the moment.
    int VisibleAboutWindows() const
    {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible() && qobject_cast<TForm2*>(window)) ++count;
        return count;
    }
};

// Runs `steps` inside the application's event loop, the way the program runs,
// and tells whether the application ended by itself during them or within
// half a second after.
bool ApplicationEndsDuring(const std::function<void()>& steps)
{
    constexpr int kStillRunning = 77;
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(&stillRunning, &QTimer::timeout, qApp, [] { QCoreApplication::exit(kStillRunning); });
    QTimer::singleShot(0, qApp, [&] {
        steps();
        stillRunning.start(500);
    });
    return QApplication::exec() != kStillRunning;
}

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    void aboutShowsTheHiddenWindowActiveWithFocusOnOkieDokie();
    void aboutAgainBringsTheOneWindowBackToTheFront();
    void aboutBringsItBackFromMinimised();
    void mainWindowStaysUsableBesideIt();
    void hides_data();
    void hides();
    void keysThatPressNoButtonLeaveItShowing_data();
    void keysThatPressNoButtonLeaveItShowing();
    void closeRequestHidesItAndTheProgramRuns();
    void showsAgainWhereItWasLeft();
    void frame();
    void controls_data();
    void controls();
    void controlsDoNotOverlapVisibly();
    void okieDokieIsTheOnlyControlThatTakesFocus();
    void pictureIsTheIconOverTheWindowBackground();
    void exitWhileItShowsEndsTheProgram();
};

void AboutWindowTest::aboutShowsTheHiddenWindowActiveWithFocusOnOkieDokie()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.form2.isHidden());
    QCOMPARE(program.VisibleAboutWindows(), 0);

    QVERIFY(program.ShowAbout());
    QVERIFY(program.form2.isVisible());
    QCOMPARE(QApplication::activeWindow(), &program.form2);
    QCOMPARE(Focus(), program.okieDokie);
    QCOMPARE(program.form2.windowState(), Qt::WindowNoState);
    QVERIFY(program.form1.isVisible());
}

void AboutWindowTest::aboutAgainBringsTheOneWindowBackToTheFront()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());

    // The user goes back to the main window, which now lies over it.
    program.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form1));
    QVERIFY(program.form2.isVisible());

    QVERIFY(program.ShowAbout());
    QCOMPARE(program.VisibleAboutWindows(), 1);
    QCOMPARE(QApplication::activeWindow(), &program.form2);
    QCOMPARE(Focus(), program.okieDokie);

    // Pressed while it is in front already, it stays as it is.
    QVERIFY(program.ShowAbout());
    QCOMPARE(program.VisibleAboutWindows(), 1);
    QCOMPARE(QApplication::activeWindow(), &program.form2);
}

// Some window managers offer to minimise any window, this one too although
// it asks for no such button; "About" shows it again in its normal state.
void AboutWindowTest::aboutBringsItBackFromMinimised()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());

    program.form2.setWindowState(Qt::WindowMinimized);
    program.form1.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.form1));
    QVERIFY(program.form2.isMinimized());

    QVERIFY(program.ShowAbout());
    QCOMPARE(program.form2.windowState(), Qt::WindowNoState);
    QCOMPARE(program.VisibleAboutWindows(), 1);
    QCOMPARE(Focus(), program.okieDokie);
}

void AboutWindowTest::mainWindowStaysUsableBesideIt()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());

    auto* doIt = program.form1.findChild<QPushButton*>(QStringLiteral("butGo"));
    auto* log = program.form1.findChild<QAbstractItemView*>(QStringLiteral("Memo1"));
    QVERIFY(doIt);
    QVERIFY(log);
    QVERIFY(log->model());
    QCOMPARE(log->model()->rowCount(), 0);

    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(program.form1.isEnabled());
    QTest::mouseClick(doIt, Qt::LeftButton);
    QVERIFY(log->model()->rowCount() > 0);
    QVERIFY(program.form2.isVisible());
}

void AboutWindowTest::hides_data()
{
    QTest::addColumn<Qt::Key>("key"); // Qt::Key_unknown: a mouse click
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("click") << Qt::Key_unknown << QString() << Qt::KeyboardModifiers();
    QTest::newRow("Return") << Qt::Key_Return << QStringLiteral("\r") << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << QStringLiteral("\r") << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Space") << Qt::Key_Space << QStringLiteral(" ") << Qt::KeyboardModifiers();
}

// "Okie dokie" hides the window without destroying it, and the main window
// becomes the active one again.
void AboutWindowTest::hides()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());
    QPointer<TForm2> form2 = &program.form2;

    if (key == Qt::Key_unknown) QTest::mouseClick(program.okieDokie, Qt::LeftButton);
    else Key(key, text, modifiers);

    QTRY_VERIFY(program.form2.isHidden());
    QVERIFY(form2);
    QCOMPARE(program.VisibleAboutWindows(), 0);
    QVERIFY(program.form1.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &program.form1);
}

void AboutWindowTest::keysThatPressNoButtonLeaveItShowing_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Escape") << Qt::Key_Escape << QStringLiteral("\x1b") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Return") << Qt::Key_Return << QStringLiteral("\r") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Return") << Qt::Key_Return << QStringLiteral("\r")
                                 << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+keypad Enter") << Qt::Key_Enter << QStringLiteral("\r")
                                      << Qt::KeyboardModifiers(Qt::AltModifier | Qt::KeypadModifier);
    QTest::newRow("Tab") << Qt::Key_Tab << QStringLiteral("\t") << Qt::KeyboardModifiers();
    QTest::newRow("letter") << Qt::Key_O << QStringLiteral("o") << Qt::KeyboardModifiers();
}

void AboutWindowTest::keysThatPressNoButtonLeaveItShowing()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());

    Key(key, text, modifiers);
    QTest::qWait(50);

    QVERIFY(program.form2.isVisible());
    QCOMPARE(QApplication::activeWindow(), &program.form2);
    QCOMPARE(Focus(), program.okieDokie);
}

// The window system's close command (the one a title-bar button or Alt+F4
// sends) takes the same way as "Okie dokie": the window hides, and the
// program goes on running.
void AboutWindowTest::closeRequestHidesItAndTheProgramRuns()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    QVERIFY(program.form2.windowHandle());

    const bool ended = ApplicationEndsDuring([&] { program.form2.windowHandle()->close(); });

    QVERIFY(!ended);
    QCOMPARE(lastWindowClosed.count(), 0);
    QVERIFY(program.form2.isHidden());
    QVERIFY(program.form1.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &program.form1);

    // Still there: "About" brings it back.
    QVERIFY(program.ShowAbout());
    QCOMPARE(Focus(), program.okieDokie);
}

void AboutWindowTest::showsAgainWhereItWasLeft()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());
    QCOMPARE(program.form2.pos(), QPoint(322, 194));

    const QPoint movedTo(405, 260);
    program.form2.move(movedTo);
    QTRY_COMPARE(program.form2.pos(), movedTo);
    const QRect client = program.form2.geometry();

    QTest::mouseClick(program.okieDokie, Qt::LeftButton);
    QTRY_VERIFY(program.form2.isHidden());
    QVERIFY(program.ShowAbout());

    QCOMPARE(program.form2.pos(), movedTo);
    QCOMPARE(program.form2.geometry(), client);
    QCOMPARE(Focus(), program.okieDokie);
}

void AboutWindowTest::frame()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());
    const TForm2& form2 = program.form2;

    QCOMPARE(form2.windowTitle(), QStringLiteral("About this program"));
    QCOMPARE(form2.size(), QSize(220, 202));
    // The frame's outer corner sits at the designed place.
    QCOMPARE(form2.frameGeometry().topLeft(), QPoint(322, 194));
    QCOMPARE(form2.minimumSize(), QSize(220, 202));
    QCOMPARE(form2.maximumSize(), QSize(220, 202));

    // A title bar and nothing in it.
    const Qt::WindowFlags flags = form2.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    for (const Qt::WindowType hint :
         {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
          Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint, Qt::FramelessWindowHint})
        QVERIFY2(!flags.testFlag(hint), qPrintable(QString::number(hint, 16)));

    // A window of the application's own, not one that belongs to the main
    // window: window systems keep dialogs and transient windows above their
    // owner, and the main window must be able to cover it.
    QCOMPARE(form2.windowType(), Qt::Window);
    QVERIFY(!form2.parentWidget());
    QVERIFY(form2.windowHandle());
    QVERIFY(!form2.windowHandle()->transientParent());
    QVERIFY(!form2.isModal());
    // It never keeps the program running on its own.
    QVERIFY(!form2.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!form2.testAttribute(Qt::WA_DeleteOnClose));
}

void AboutWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("anchor"); // top-left corner, or top-right for right-aligned text
    QTest::addColumn<bool>("rightAligned");
    QTest::addColumn<QSize>("size"); // invalid: the control fits its text
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontPixels");
    QTest::addColumn<bool>("bold");

    const QSize fits;
    QTest::newRow("Image1") << "Image1" << QPoint(8, 8) << false << QSize(32, 32) << QString() << 11 << false;
    QTest::newRow("Label1") << "Label1" << QPoint(56, 16) << false << fits << "Brevanta 1.0" << 16 << true;
    QTest::newRow("Bevel1") << "Bevel1" << QPoint(0, 64) << false << QSize(217, 17) << QString() << 11 << false;
    QTest::newRow("Label2") << "Label2" << QPoint(16, 80) << false << QSize(193, 33)
                            << "Multiplies up to a 9x9 integer matrix. \nWritten for Advanced Algebra class" << 11
                            << false;
    QTest::newRow("Label3") << "Label3" << QPoint(209, 40) << true << fits << "By Tolvey" << 11 << false;
    QTest::newRow("Label4") << "Label4" << QPoint(56, 128) << false << fits << "January 19th, 2000" << 11 << false;
    QTest::newRow("Button1") << "Button1" << QPoint(80, 168) << false << QSize(75, 25) << "Okie dokie" << 11 << false;
}

void AboutWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(QPoint, anchor);
    QFETCH(bool, rightAligned);
    QFETCH(QSize, size);
    QFETCH(QString, text);
    QFETCH(int, fontPixels);
    QFETCH(bool, bold);

    TForm2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    auto* control = form2.findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
    QVERIFY(control);
    QVERIFY(control->isVisible());

    const QRect geometry = control->geometry();
    QCOMPARE(rightAligned ? QPoint(geometry.x() + geometry.width(), geometry.y()) : geometry.topLeft(), anchor);
    QCOMPARE(geometry.size(), size.isValid() ? size : control->sizeHint());

    QCOMPARE(control->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(control->font().pixelSize(), fontPixels);
    QCOMPARE(control->font().bold(), bold);

    if (auto* button = qobject_cast<QPushButton*>(control)) {
        QCOMPARE(button->text(), text);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        QCOMPARE(label->text(), text);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->alignment() & Qt::AlignHorizontal_Mask, rightAligned ? Qt::AlignRight : Qt::AlignLeft);
        // All of the text shows in the box.
        const int needed = label->wordWrap() ? label->heightForWidth(geometry.width()) : label->sizeHint().height();
        QVERIFY2(needed <= geometry.height(), qPrintable(QString::number(needed)));
        QVERIFY(label->sizeHint().width() <= geometry.width() || label->wordWrap());
    }
}

void AboutWindowTest::controlsDoNotOverlapVisibly()
{
    TForm2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));

    QList<QPair<QString, QRect>> drawn;
    for (QWidget* control : form2.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        QRect r = control->geometry();
        // The bevel draws only its two top rows; the rest of its box is empty.
        if (control->objectName() == QLatin1String("Bevel1")) r.setHeight(2);
        QVERIFY2(QRect(0, 0, 220, 202).contains(r), qPrintable(control->objectName()));
        drawn.append({control->objectName(), r});
    }
    QCOMPARE(drawn.size(), 7);
    for (qsizetype i = 0; i < drawn.size(); ++i)
        for (qsizetype j = i + 1; j < drawn.size(); ++j)
            QVERIFY2(!drawn[i].second.intersects(drawn[j].second),
                     qPrintable(drawn[i].first + QLatin1String(" / ") + drawn[j].first));
}

void AboutWindowTest::okieDokieIsTheOnlyControlThatTakesFocus()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());

    for (QWidget* control : program.form2.findChildren<QWidget*>())
        if (control != program.okieDokie)
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));

    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        Key(modifiers ? Qt::Key_Backtab : Qt::Key_Tab, QStringLiteral("\t"), modifiers);
        QCOMPARE(Focus(), program.okieDokie);
    }
    QTest::mouseClick(program.form2.findChild<QWidget*>(QStringLiteral("Label2")), Qt::LeftButton);
    QCOMPARE(Focus(), program.okieDokie);
    QVERIFY(program.form2.isVisible());
}

// The picture is the program's 32 x 32 icon, unscaled at the top-left of its
// box, and the icon's transparent pixels show the window's background.
void AboutWindowTest::pictureIsTheIconOverTheWindowBackground()
{
    TForm2 form2;
    form2.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form2));
    auto* image = form2.findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(image);

    const QImage icon = Argb(QImage(QStringLiteral(":/icons/brevanta-32.xpm")));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(Argb(image->pixmap().toImage()), icon);
    QVERIFY(!image->hasScaledContents());

    const QImage window = Argb(form2.grab().toImage());
    QCOMPARE(window.size(), QSize(220, 202));
    // An empty spot of the window, right of the picture.
    const QRgb background = window.pixel(46, 46);
    int transparent = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb iconPixel = icon.pixel(x, y);
            const QRgb shown = window.pixel(8 + x, 8 + y);
            if (qAlpha(iconPixel) == 0) {
                ++transparent;
                QCOMPARE(shown, background);
            } else {
                QCOMPARE(shown, iconPixel);
            }
        }
    QVERIFY(transparent > 0);
}

// "Exit" ends the program also while the About window shows: that window
// does not keep the application alive.
void AboutWindowTest::exitWhileItShowsEndsTheProgram()
{
    Program program;
    QVERIFY(program.Started());
    QVERIFY(program.ShowAbout());
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);

    const bool ended = ApplicationEndsDuring([&] { QTest::mouseClick(program.exit, Qt::LeftButton); });

    QVERIFY(ended);
    QCOMPARE(lastWindowClosed.count(), 1);
    QVERIFY(program.form1.isHidden());
}

QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
