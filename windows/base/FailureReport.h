#pragma once

#include <QString>

#include <functional>

namespace brevanta {

// How a failure reaches the user. The default shows a modal message box;
// tests put a recorder in its place so that nothing waits on a modal box.
using ErrorReporter = std::function<void(const QString& caption, const QString& text)>;

// Runs one event handler of the program. A failure it throws goes no further
// than here: its message is reported once the current event has been dealt
// with, never while Qt is still inside the event that ran the handler.
void RunHandler(const std::function<void()>& handler);

// The application's title, the caption of every error report: the program
// file's name after the last path separator, cut at its first full stop,
// every character but the first in lower case.
QString ApplicationTitle(const QString& programPath);

// Replaces the reporter; returns the one it replaced. An empty reporter
// restores the message box.
ErrorReporter SetErrorReporter(ErrorReporter reporter);

// The message box the program shows for a failure's message: plain text
// (never markup), OK button, stop icon, every other window blocked. `cell`
// names the cell the failure is about ("Matrix 2, row 1, column 3"), for
// assistive technology; empty when it is no cell's.
void ShowErrorBox(const QString& caption, const QString& text, const QString& cell = {});

// The object name of that box. A window built on the fly takes no font from
// the windows it stands over; the program's zoom finds the box by this name
// and zooms its font before it first shows, as it does a context menu's.
inline constexpr char kErrorBoxName[] = "errorBox";

} // namespace brevanta
