/*
 * Turns exceptions thrown by event handlers into error boxes: RunHandler catches each kind and
 * queues its message, and a zero-delay timer later shows the queue in order, through the installed
 * reporter or else a modal message box. The showing flag keeps a box's own event loop, which can
 * run a later timer, from starting a second pass over the queue, so the messages come one box at a
 * time.
 */
#include "FailureReport.h"

#include "ErrorReport.h"
#include "Exceptions.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <exception>
#include <new>
#include <utility>

namespace brevanta {

namespace {

ErrorReporter& Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}

// Messages waiting to be shown, one box at a time, in order.
std::deque<QString>& Pending()
{
    static std::deque<QString> pending;
    return pending;
}

bool showing = false;

void ShowPending()
{
    if (showing) return; // the box on screen shows the next one when it closes
    showing = true;
    while (!Pending().empty()) {
        const QString message = Pending().front();
        Pending().pop_front();
        const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
        const QString text = QString::fromStdString(ErrorReportText(message.toStdString()));
        if (Reporter()) Reporter()(caption, text);
        else ShowErrorBox(caption, text);
    }
    showing = false;
}

void Report(const QString& message)
{
    Pending().push_back(message);
    // After the event that ran the handler has been dealt with.
    QTimer::singleShot(0, qApp, &ShowPending);
}

} // namespace

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Exception& e) {
        Report(QString::fromStdString(e.Message()));
    } catch (const std::bad_alloc&) {
        Report(QStringLiteral("Out of memory"));
    } catch (const std::exception& e) {
        Report(QString::fromUtf8(e.what()));
    } catch (...) {
        Report(QStringLiteral("Unexpected failure"));
    }
}

QString ApplicationTitle(const QString& programPath)
{
    QString name = programPath;
    // Either separator counts; with none, both searches give -1 and mid(0) keeps the whole path.
    // For example, "C:\\Tools\\BREVANTA.EXE" becomes "BREVANTA.EXE", is cut at the dot to
    // "BREVANTA", and is returned as "Brevanta".
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(separator + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    // Returns the reporter it replaces, so a caller can put it back; an empty reporter sends
    // messages to the message box again.
    return std::exchange(Reporter(), std::move(reporter));
}

void ShowErrorBox(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace brevanta
