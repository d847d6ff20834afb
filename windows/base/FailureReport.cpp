#include "windows/base/FailureReport.h"

#include "windows/base/CellText.h"
#include "workbench/ErrorReport.h"
#include "workbench/Spoken.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>
#include <QTimer>

#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace brevanta {

namespace {

ErrorReporter& Reporter()
{
    static ErrorReporter reporter;
    return reporter;
}

// A failure's message, and for a screen reader the cell it is about, if any.
struct Failure {
    QString message;
    QString cell;
};

// Failures waiting to be shown, one box at a time, in order.
std::deque<Failure>& Pending()
{
    static std::deque<Failure> pending;
    return pending;
}

bool showing = false;

void ShowPending()
{
    if (showing) return; // the box on screen shows the next one when it closes
    showing = true;
    while (!Pending().empty()) {
        const Failure failure = Pending().front();
        Pending().pop_front();
        const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
        const QString text = QString::fromStdString(ErrorReportText(failure.message.toStdString()));
        if (Reporter()) Reporter()(caption, text);
        else ShowErrorBox(caption, text, failure.cell);
    }
    showing = false;
}

// A report holds whatever text the user pasted, up to tens of thousands of
// characters or line breaks. A message box sized to all of that would run
// off the screen, its OK button out of reach, so beyond these limits the box
// shows the beginning and keeps the whole text, exactly, in its details.
constexpr qsizetype kShownCharacters = 300;
constexpr int kShownLineBreaks = 10;
// A run of characters without a space longer than kLongestRun gets a break
// opportunity every kBreakEvery characters, so that the box wraps it at a
// readable width instead of growing to the screen's.
constexpr qsizetype kLongestRun = 80;
constexpr qsizetype kBreakEvery = 40;

bool BreaksLine(QChar ch)
{
    switch (ch.unicode()) {
    case u'\n':
    case u'\r':
    case u'\v':
    case u'\f':
    case 0x85:
    case 0x2028:
    case 0x2029:
        return true;
    default:
        return false;
    }
}

bool ShowsWhole(const QString& text)
{
    if (text.size() > kShownCharacters) return false;
    int lineBreaks = 0;
    qsizetype run = 0;
    for (const QChar ch : text) {
        if (BreaksLine(ch)) {
            if (++lineBreaks > kShownLineBreaks) return false;
            run = 0;
        } else if (ch.isSpace()) {
            run = 0;
        } else if (++run > kLongestRun) {
            return false;
        }
    }
    return true;
}

// The beginning of text, within the limits above, with a zero-width space
// every kBreakEvery characters of a run and an ellipsis at the end.
QString Shortened(const QString& text)
{
    QString shown;
    int lineBreaks = 0;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size() && shown.size() < kShownCharacters; ++i) {
        const QChar ch = text[i];
        if (BreaksLine(ch)) {
            if (++lineBreaks > kShownLineBreaks) break;
            run = 0;
        } else if (ch.isSpace()) {
            run = 0;
        } else {
            // Never between the halves of a surrogate pair, nor before a
            // combining mark.
            if (run >= kBreakEvery && !ch.isLowSurrogate() && !ch.isMark()) {
                shown += QChar(0x200B);
                run = 0;
            }
            ++run;
        }
        shown += ch;
    }
    if (!shown.isEmpty() && shown.back().isHighSurrogate()) shown.chop(1);
    shown += QChar(0x2026);
    return shown;
}

// The message box reads its message out as it shows it; its picture and its
// details area have no text of their own, so they get names, and a
// shortened message says where the whole of it is. The message names a bad
// text but not where it stands: a screen reader hears the cell too, in the
// box's description and, since the alert is read by its name as it opens,
// after the caption.
void DescribeForAssistiveTechnology(QMessageBox& box, bool whole, const QString& cell)
{
    for (QLabel* label : box.findChildren<QLabel*>())
        if (!label->pixmap().isNull()) label->setAccessibleName(Text(std::string(Tr(kErrorIconName))));
    std::vector<std::string> description;
    if (!cell.isEmpty()) {
        description.push_back(cell.toStdString());
        box.setAccessibleName(Text(ErrorBoxName(box.windowTitle().toStdString(), cell.toStdString())));
    }
    if (!whole) {
        description.emplace_back(Tr(kShortenedMessageNote));
        for (QTextEdit* details : box.findChildren<QTextEdit*>())
            details->setAccessibleName(Text(std::string(Tr(kWholeMessageName))));
    }
    if (!description.empty()) box.setAccessibleDescription(Text(JoinedSentences(description)));
}

void Report(const QString& message, const QString& cell = {})
{
    Pending().push_back({message, cell});
    // After the event that ran the handler has been dealt with.
    QTimer::singleShot(0, qApp, &ShowPending);
}

} // namespace

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (...) {
        const FailureWords failure = CurrentFailure();
        Report(Text(failure.message), Text(failure.cell));
    }
}

QString ApplicationTitle(const QString& programPath)
{
    QString name = programPath;
    const qsizetype separator = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    name = name.mid(separator + 1);
    if (const qsizetype dot = name.indexOf(u'.'); dot >= 0) name.truncate(dot);
    return name.left(1) + name.mid(1).toLower();
}

ErrorReporter SetErrorReporter(ErrorReporter reporter)
{
    return std::exchange(Reporter(), std::move(reporter));
}

void ShowErrorBox(const QString& caption, const QString& text, const QString& cell)
{
    const bool whole = ShowsWhole(text);
    QMessageBox box(QMessageBox::Critical, caption, whole ? text : Shortened(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    if (!whole) box.setDetailedText(text); // always plain text
    box.setObjectName(QLatin1String(kErrorBoxName));
    DescribeForAssistiveTechnology(box, whole, cell);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace brevanta
