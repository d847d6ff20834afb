#pragma once

#include "windows/base/FailureReport.h"
#include "windows/controls/MatrixGridView.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
#include <QTimer>

// Records error reports in place of the modal message box.
class ReportRecorder {
public:
    ReportRecorder()
    {
        previous_ = brevanta::SetErrorReporter([this](const QString& caption, const QString& text) {
            captions << caption;
            texts << text;
        });
    }
    ~ReportRecorder() { brevanta::SetErrorReporter(previous_); }
    ReportRecorder(const ReportRecorder&) = delete;
    ReportRecorder& operator=(const ReportRecorder&) = delete;

    // Reports are shown once the event that failed has been dealt with.
    QStringList Take()
    {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return std::exchange(texts, {});
    }

    QStringList captions;
    QStringList texts;

private:
    brevanta::ErrorReporter previous_;
};

// The widget that has the keyboard focus now: keys go where a person's keys
// would go.
inline QWidget* Focus()
{
    return QApplication::focusWidget();
}

// One key, pressed and released on the focus widget, typing `text`.
inline void Key(Qt::Key key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* target = Focus();
    QVERIFY(target);
    QTest::sendKeyEvent(QTest::Press, target, key, text, modifiers);
    QTest::sendKeyEvent(QTest::Release, target, key, text, modifiers);
}

// Types each character of `chars` into the focus widget as its own key.
inline void Type(const QString& chars)
{
    for (const QChar ch : chars) {
        const int upper = ch.toUpper().unicode();
        const Qt::Key key = (upper >= 0x20 && upper <= 0x7e) ? Qt::Key(upper) : Qt::Key_unknown;
        Key(key, QString(ch));
    }
}

// Pastes `text` as a person does: puts it on the clipboard, then presses
// Shift+Insert in the focus widget.
inline void Paste(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_Insert, {}, Qt::ShiftModifier);
}

// The control of `window` with this objectName; a missing one ends the test
// run at once, naming it.
template <typename T = QWidget>
T* Child(const QWidget& window, const char* name)
{
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// A mouse click in the middle of a grid's cell.
inline void ClickCell(brevanta::MatrixGridView* view, int col, int row)
{
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, col)).center());
}

// The texts of a grid as the window shows them, row by row.
inline QStringList Shown(const brevanta::MatrixGridView* grid)
{
    QStringList texts;
    const QAbstractItemModel* model = grid->model();
    for (int row = 0; row < model->rowCount(); ++row)
        for (int col = 0; col < model->columnCount(); ++col) texts << model->index(row, col).data().toString();
    return texts;
}

// Empty when both pictures agree in every pixel; else the first that differs.
inline QString FirstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size()) return QStringLiteral("pictures differ in size");
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): #%3, was #%4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

// The question box the next action opens, answered by a key as a person
// answers it; `asked` tells whether one opened and `text` what it said.
inline void AnswerQuestionWith(Qt::Key key, bool& asked, QString& text)
{
    QTimer::singleShot(0, [key, &asked, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = true;
        text = box->text();
        // The keys go where a person's would: to the box's own focus.
        if (!QTest::qWaitFor([box] { return box->isAncestorOf(QApplication::focusWidget()); })) return box->reject();
        QTest::keyClick(QApplication::focusWidget(), key);
    });
}
