#include "windows/Unit2.h"

#include "windows/base/CellText.h"
#include "windows/base/FitText.h"
#include "windows/base/Fonts.h"
#include "windows/controls/Frames.h"
#include "workbench/Captions.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <initializer_list>

namespace brevanta {

namespace {

// A control's words as the core has them, in the language of the run.
ShownWords Words(const char* control)
{
    return WordsOf(AboutWindowWords(), control);
}

QString Caption(const char* control)
{
    return Text(Words(control).caption);
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent, Qt::Window)
{
    RegisterFontSubstitutions();
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Caption("Form2"));
    // A fixed frame with a title bar and nothing in it: no system menu, no
    // close, minimise or maximise button, no icon. An ordinary window, not a
    // Qt::Dialog: window systems keep dialogs above the application's other
    // windows (X11 marks them transient for the whole application), and the
    // main window must be able to cover this one while the user works there.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFont(LayoutFont("MS Sans Serif", 11));
    setFixedSize(kClientWidth, kClientHeight);
    move(kDesignedPosition);
    // Closing this window never ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    Image1 = MakeLabel(this, "Image1", {});
    Image1->setPixmap(QPixmap(QStringLiteral(":/icons/brevanta-32.xpm")));
    Image1->setGeometry(8, 8, 32, 32);
    // A picture has no caption of its own to read.
    Image1->setAccessibleName(Text(Words("Image1").name));

    // With the version, which comes from the build, the one place that states it.
    Label1 = MakeLabel(this, "Label1", Caption("Label1"));
    Label1->setFont(LayoutFont("MS Sans Serif", 16, true));
    Label1->move(56, 16);
    Label1->adjustSize();
    MarkFitsText(Label1);

    Bevel1 = new TBevel(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(0, 64, 217, 17);

    Label2 = MakeLabel(this, "Label2", Caption("Label2"));
    Label2->setWordWrap(true);
    Label2->setGeometry(16, 80, 193, 33);

    // Right-aligned: it keeps its right edge at 209 and grows to the left.
    Label3 = MakeLabel(this, "Label3", Caption("Label3"));
    Label3->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Label3->adjustSize();
    Label3->move(209 - Label3->width(), 40);
    MarkFitsText(Label3);

    Button1 = new QPushButton(Caption("Button1"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(80, 168, 75, 25);
    Button1->setFocusPolicy(Qt::StrongFocus);
    // Enter presses the button that has the focus, as Space does, but only
    // without Shift, Ctrl or Alt (see eventFilter).
    Button1->setAutoDefault(true);
    Button1->installEventFilter(this);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    Label4 = MakeLabel(this, "Label4", Caption("Label4"));
    Label4->move(56, 128);
    Label4->adjustSize();
    MarkFitsText(Label4);

    // A label's name is its caption; what each one tells goes into its
    // description.
    for (QWidget* control : std::initializer_list<QWidget*>{Label1, Label2, Label3, Label4, Button1})
        control->setAccessibleDescription(Text(Words(control->objectName().toLatin1().constData()).description));
    // Opened, the window is read as a dialog, by its description: the
    // whole of what it says, short lines too, which a screen reader would
    // pass over among its labels.
    setAccessibleDescription(Text(AboutWindowDescription()));

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget*) {
        if (!old) return;
        QWidget* window = old->window();
        if (window != this && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog))
            lastOtherWindow_ = window;
    });
}

void TForm2::Button1Click()
{
    close();
}

void TForm2::setVisible(bool visible)
{
    const bool handBackActivation = !visible && isVisible() && isActiveWindow();
    // Some window managers offer to minimise any window, this one too
    // although it asks for no such button. Showing it brings it back in its
    // normal state (showing a window that is minimised does nothing else).
    if (visible && isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    QWidget::setVisible(visible);
    if (handBackActivation) ActivateAnotherWindow();
}

// Hiding the active window leaves no window active on platforms whose window
// manager does not pick another one (and the user's keys would go nowhere).
// Activation goes back to the window the user came from, else to any other
// window of the application that can take it.
void TForm2::ActivateAnotherWindow()
{
    const auto canTakeActivation = [this](const QWidget* window) {
        return window && window != this && window->isVisible() && window->isEnabled() && !window->isMinimized()
            && (window->windowType() == Qt::Window || window->windowType() == Qt::Dialog);
    };
    QWidget* next = canTakeActivation(lastOtherWindow_) ? lastOtherWindow_.data() : nullptr;
    if (!next) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (canTakeActivation(window)) {
                next = window;
                break;
            }
        }
    }
    if (next) next->activateWindow();
}

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Button1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Button1->setFocus();
}

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // No cancel button: Escape does nothing here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace brevanta
