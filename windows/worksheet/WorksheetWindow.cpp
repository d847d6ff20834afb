/*
 * A window that turns a teacher's choices into a worksheet, shows it, and hands it to printing,
 * PDF and quiz export. Each change of a choice is read back by ChosenSettings and rebuilt by
 * WorksheetOfSeed with the current seed. "New sheet" calls MakeWorksheet with fresh entropy, and a
 * typed code goes through OpenSheetCode. Every path ends in Show, which writes the sheet back into
 * the controls under the following_ guard so their change signals start no second rebuild. The
 * click handlers run their work inside RunHandler. AddWorksheetFeature makes one such window on
 * first use and deletes it with the main window.
 */
#include "windows/worksheet/WorksheetWindow.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/FailureReport.h"
#include "windows/base/Fonts.h"
#include "windows/base/FormParts.h"
#include "windows/base/PaperOutput.h"
#include "windows/base/ProgramActions.h"
#include "windows/base/QuietEditorText.h"
#include "windows/base/SaveFile.h"
#include "windows/view/WindowZoom.h"
#include "windows/worksheet/WorksheetPrint.h"
#include "workbench/worksheet/MoodleQuiz.h"
#include "workbench/worksheet/SheetCaptions.h"
#include "workbench/worksheet/SheetWords.h"

#include <QAccessible>
#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <QValidator>

#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace brevanta {

namespace {

// Base font size in pixels, which SetZoom scales; a factor of 1.5 gives lround(16.5) = 17 pixels.
constexpr int kFontPixels = 11;
// The list of tasks shows at least this many pixels at the window's
// designed size, about eight tasks; zoomed, as many tasks.
constexpr int kTaskListHeight = 120;

// A control's words, from the core.
QString Caption(const char* control)
{
    // Caption gives a control's visible text and Name its accessible name, both taken from the
    // same WorksheetWordsOf entry.
    return Text(WorksheetWordsOf(control).caption);
}
QString Name(const char* control)
{
    return Text(WorksheetWordsOf(control).name);
}

// The object name is read as Latin-1, so `name` must be plain ASCII or Latin-1 text.
QPushButton* MakeButton(const QString& text, const char* name, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

// The list of the sheet's tasks, which is made anew at every change of a
// choice. Qt 6.4's list view tells assistive technology that the focus has
// moved to its current item whenever that item changes, focus or not: a
// screen reader would then leave the choice the teacher is on and read out
// the list. Here the list speaks for its item only while it has the focus,
// and says which item it is on as the focus comes to it.
class TaskList : public QListWidget {
public:
    using QListWidget::QListWidget;

protected:
    // Without the focus, the list view's own handler is skipped and only the base item view's
    // runs, so the current item still moves but no focus is reported to assistive technology.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        if (hasFocus()) QListWidget::currentChanged(current, previous);
        else QAbstractItemView::currentChanged(current, previous);
    }
    // The queued check runs after the focus event has been handled. It re-tests focus, because the
    // focus may already have left. It sends nothing when no assistive technology is active or no
    // row is current, and it names the current row as the focused child.
    void focusInEvent(QFocusEvent* event) override
    {
        QListWidget::focusInEvent(event);
        // After the list's own focus event, which Qt raises once this
        // returns: the last one names what has the focus.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!hasFocus() || !QAccessible::isActive() || !currentIndex().isValid()) return;
                QAccessibleEvent focus(this, QAccessible::Focus);
                focus.setChild(currentIndex().row());
                QAccessible::updateAccessibility(&focus);
            },
            Qt::QueuedConnection);
    }
};

// The title box takes only what a title may be (SheetTitle): a change that
// would make it anything else, a character typed or a text pasted or
// dropped, is undone as a whole, and `refused` is told why.
class TitleValidator : public QValidator {
public:
    // The validator is given sheetTitle as its parent, so it is deleted with the box.
    TitleValidator(std::function<void(const QString&)> refused, QObject* parent)
        : QValidator(parent), refused_(std::move(refused))
    {
    }

    // The whole proposed text goes through SheetTitle, and the cursor position is ignored. Only
    // EWorksheet becomes Invalid, which makes QLineEdit drop the edit; any other exception leaves
    // validate.
    State validate(QString& input, int&) const override
    {
        try {
            SheetTitle(input.toStdString());
            return Acceptable;
        } catch (const EWorksheet& e) {
            refused_(Text(e.Message()));
            return Invalid;
        }
    }

private:
    std::function<void(const QString&)> refused_;
};

// Two draws of the random device: the first is shifted into the upper 32 bits and the second is
// XORed over the lower ones.
std::uint64_t SystemEntropy()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

} // namespace

WorksheetWindow::WorksheetWindow(OpenTask opener, Entropy entropy)
    : QWidget(nullptr, Qt::Window), openTask_(std::move(opener)), entropy_(std::move(entropy))
{
    RegisterFontSubstitutions();
    setObjectName(QStringLiteral("WorksheetWindow"));
    setWindowTitle(Caption("WorksheetWindow"));
    // Closing it never ends the program; the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(LayoutFont("MS Sans Serif", kFontPixels));
    // An empty `entropy` is replaced here, so entropy_() can always be called by the constructor's
    // last line and by NewSheetClick.
    if (!entropy_) entropy_ = SystemEntropy;

    // What the sheet holds.
    auto* choices = new QGroupBox(Caption("sheetGroup"), this);
    sheetTasks = new QSpinBox(choices);
    sheetTasks->setObjectName(QStringLiteral("sheetTasks"));
    // The spin box's bounds come from the settings limits, so any value it reports is one
    // WorksheetSettings allows.
    sheetTasks->setRange(WorksheetSettings::kMinTasks, WorksheetSettings::kMaxTasks);
    sheetTasks->setAccessibleName(Name("sheetTasks"));
    sheetMixed = new QRadioButton(Caption("sheetMixed"), choices);
    sheetMixed->setObjectName(QStringLiteral("sheetMixed"));
    sheetFixed = new QRadioButton(Caption("sheetFixed"), choices);
    sheetFixed->setObjectName(QStringLiteral("sheetFixed"));
    auto* sizesGroup = new QButtonGroup(this);
    sizesGroup->addButton(sheetMixed);
    sizesGroup->addButton(sheetFixed);
    // In each size box, index i stands for size i + 1, as mapped by ChosenSettings and Show.
    sheetRows1 = SizeBox("sheetRows1", choices);
    sheetInner = SizeBox("sheetInner", choices);
    sheetCols2 = SizeBox("sheetCols2", choices);
    sheetRows1->setAccessibleName(Name("sheetRows1"));
    sheetInner->setAccessibleName(Name("sheetInner"));
    sheetCols2->setAccessibleName(Name("sheetCols2"));
    sheetRange = ChoiceBox("sheetRange", choices);
    // An item's index is cast straight to EntryRange, so the items must follow the enum's order
    // from 0 to kEntryRangeCount − 1.
    for (int range = 0; range < kEntryRangeCount; ++range)
        sheetRange->addItem(Text(SheetRangeWords(static_cast<EntryRange>(range))));
    sheetRange->setAccessibleName(Name("sheetRange"));
    sheetTitle = new QLineEdit(choices);
    sheetTitle->setObjectName(QStringLiteral("sheetTitle"));
    sheetTitle->setAccessibleName(Name("sheetTitle"));
    sheetTitle->setPlaceholderText(Caption("sheetTitle"));
    // QLineEdit cuts what is typed or pasted at its length limit before a
    // validator sees it, 32767 characters by default, and without a word:
    // with no limit of its own, a text too long reaches the validator whole
    // and is refused, saying so.
    sheetTitle->setMaxLength(std::numeric_limits<int>::max());
    sheetTitleMessage = MakeLabel({}, "sheetTitleMessage", choices);
    sheetTitleMessage->setWordWrap(true);
    sheetTitleMessage->hide();
    sheetTitle->setValidator(new TitleValidator([this](const QString& why) { TitleRefused(why); }, sheetTitle));
    // textEdited comes only from a user edit that was accepted, since a refused one leaves the
    // text unchanged. An accepted edit therefore clears the last refusal.
    connect(sheetTitle, &QLineEdit::textEdited, this, [this] {
        sheetTitleMessage->clear();
        sheetTitleMessage->hide();
    });
    QuietFocusChanges(sheetTitle);
    sheetKey = new QCheckBox(Caption("sheetKey"), choices);
    sheetKey->setObjectName(QStringLiteral("sheetKey"));

    auto* grid = new QGridLayout(choices);
    // The label goes in column 0 and the control in column 1, spanning `span` columns. The grid's
    // six columns run from 0 to 5, and column 5 takes the spare width.
    const auto labelled = [&](int row, const QString& caption, QWidget* control, int span = 1) {
        QLabel* label = MakeLabel(caption, "", choices);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, 1, span);
    };
    labelled(0, Caption("sheetTasksLabel"), sheetTasks);
    grid->addWidget(sheetMixed, 1, 0, 1, 6);
    grid->addWidget(sheetFixed, 2, 0, 1, 6);
    auto* sizes = new QHBoxLayout;
    sizes->addSpacing(20);
    const auto sizeBox = [&](const QString& caption, QComboBox* box) {
        QLabel* label = MakeLabel(caption, "", choices);
        label->setBuddy(box);
        sizes->addWidget(label);
        sizes->addWidget(box);
    };
    sizeBox(Caption("sheetRows1Label"), sheetRows1);
    sizeBox(Caption("sheetInnerLabel"), sheetInner);
    sizeBox(Caption("sheetCols2Label"), sheetCols2);
    sizes->addStretch(1);
    grid->addLayout(sizes, 3, 0, 1, 6);
    labelled(4, Caption("sheetRangeLabel"), sheetRange);
    labelled(5, Caption("sheetTitleLabel"), sheetTitle, 5);
    // Under the title box, why a change of it was refused.
    grid->addWidget(sheetTitleMessage, 6, 1, 1, 5);
    grid->addWidget(sheetKey, 7, 0, 1, 6);
    grid->setColumnStretch(5, 1);

    // The sheet's code, and a code to open.
    sheetCode = MakeLabel({}, "sheetCode", this);
    sheetCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Tab focus lets keyboard users reach the code label and select its text.
    sheetCode->setFocusPolicy(Qt::StrongFocus);
    newSheet = MakeButton(Caption("newSheet"), "newSheet", this);
    sheetCodeEntry = new QLineEdit(this);
    sheetCodeEntry->setObjectName(QStringLiteral("sheetCodeEntry"));
    sheetCodeEntry->setAccessibleName(Name("sheetCodeEntry"));
    sheetCodeEntry->setPlaceholderText(Caption("sheetCodeEntry"));
    QuietFocusChanges(sheetCodeEntry);
    openSheetCode = MakeButton(Caption("openSheetCode"), "openSheetCode", this);
    sheetCodeMessage = MakeWrappedLabel("sheetCodeMessage", this);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(sheetCode);
    codeRow->addStretch(1);
    codeRow->addWidget(newSheet);
    auto* openRow = new QHBoxLayout;
    QLabel* openLabel = MakeLabel(Caption("sheetCodeEntryLabel"), "", this);
    openLabel->setBuddy(sheetCodeEntry);
    openRow->addWidget(openLabel);
    openRow->addWidget(sheetCodeEntry, 1);
    openRow->addWidget(openSheetCode);

    // The tasks, each of which opens in the practice window.
    taskList = new TaskList(this);
    taskList->setObjectName(QStringLiteral("taskList"));
    taskList->setAccessibleName(Name("taskList"));
    taskList->setAccessibleDescription(Text(WorksheetWordsOf("taskList").description));
    taskList->setMinimumHeight(kTaskListHeight);
    QLabel* tasksLabel = MakeLabel(Caption("taskListLabel"), "", this);
    tasksLabel->setBuddy(taskList);
    openTask = MakeButton(Caption("openTask"), "openTask", this);

    printSheet = MakeButton(Caption("printSheet"), "printSheet", this);
    exportPdf = MakeButton(Caption("exportPdf"), "exportPdf", this);
    exportQuiz = MakeButton(Caption("exportQuiz"), "exportQuiz", this);
    auto* outputs = new QHBoxLayout;
    outputs->addWidget(printSheet);
    outputs->addWidget(exportPdf);
    outputs->addWidget(exportQuiz);
    outputs->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(choices);
    layout->addLayout(codeRow);
    layout->addLayout(openRow);
    layout->addWidget(sheetCodeMessage);
    layout->addWidget(tasksLabel);
    layout->addWidget(taskList, 1);
    auto* taskRow = new QHBoxLayout;
    taskRow->addWidget(openTask);
    taskRow->addStretch(1);
    layout->addLayout(taskRow);
    layout->addLayout(outputs);
    announcer = new Announcer(this);

    // Each control's tab order is chained pairwise after the one before it, so this list is the
    // whole keyboard order.
    QWidget* const order[] = {sheetTasks,    sheetMixed, sheetFixed, sheetRows1, sheetInner, sheetCols2,
                              sheetRange,    sheetTitle, sheetKey,   sheetCode,  newSheet,   sheetCodeEntry,
                              openSheetCode, taskList,   openTask,   printSheet, exportPdf,  exportQuiz};
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    // Each button's tooltip names its keys, worded by Qt ("Strg+P").
    const auto shortcut = [this](QPushButton* button, const QList<QKeySequence>& keys,
                                 void (WorksheetWindow::*click)()) {
        auto* action = new QAction(this);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, click] { (this->*click)(); });
        addAction(action);
        button->setToolTip(keys.front().toString(QKeySequence::NativeText));
    };
    shortcut(printSheet, StandardShortcuts(QKeySequence::Print, {QKeySequence(Qt::CTRL | Qt::Key_P)}),
             &WorksheetWindow::PrintClick);
    shortcut(exportPdf, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}, &WorksheetWindow::ExportPdfClick);
    shortcut(exportQuiz, {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M)}, &WorksheetWindow::ExportQuizClick);
    auto* close = new QAction(this);
    close->setShortcuts(StandardShortcuts(QKeySequence::Cancel, {QKeySequence(Qt::Key_Escape)}));
    close->setShortcutContext(Qt::WindowShortcut);
    // Escape only closes the window: WA_QuitOnClose is off and the window is not set to delete on
    // close, so it and its sheet stay for the next ShowInFront.
    connect(close, &QAction::triggered, this, &QWidget::close);
    addAction(close);

    const auto changed = [this] { ChoicesChanged(); };
    connect(sheetTasks, &QSpinBox::valueChanged, this, changed);
    // buttonToggled fires for the radio button turning off and for the one turning on. Acting only
    // on the latter rebuilds the sheet once per switch.
    connect(sizesGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on) ChoicesChanged();
    });
    for (QComboBox* box : {sheetRows1, sheetInner, sheetCols2, sheetRange})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    connect(sheetKey, &QCheckBox::toggled, this, changed);
    connect(newSheet, &QPushButton::clicked, this, [this] { NewSheetClick(); });
    connect(openSheetCode, &QPushButton::clicked, this, [this] { OpenSheetCodeClick(); });
    connect(sheetCodeEntry, &QLineEdit::returnPressed, this, [this] { OpenSheetCodeClick(); });
    connect(taskList, &QListWidget::itemActivated, this, [this] { OpenTaskClick(); });
    connect(openTask, &QPushButton::clicked, this, [this] { OpenTaskClick(); });
    connect(printSheet, &QPushButton::clicked, this, [this] { PrintClick(); });
    connect(exportPdf, &QPushButton::clicked, this, [this] { ExportPdfClick(); });
    connect(exportQuiz, &QPushButton::clicked, this, [this] { ExportQuizClick(); });

    // The first sheet uses default settings and a fresh seed, and its Show also sets every
    // control's starting value.
    Show(MakeWorksheet(WorksheetSettings{}, entropy_()));
}

QString WorksheetWindow::PrintedTitle() const
{
    // SheetTitle fills in the default for a blank title and throws EWorksheet for one it refuses;
    // the callers run inside RunHandler.
    return Text(SheetTitle(sheetTitle->text().toStdString()));
}

void WorksheetWindow::TitleRefused(const QString& why)
{
    sheetTitleMessage->setText(why);
    sheetTitleMessage->show();
    announcer->Say(why);
}

void WorksheetWindow::ShowInFront()
{
    // A minimized window is restored first; otherwise raise and activateWindow would act on a
    // window that stays iconified.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void WorksheetWindow::SetZoom(double factor)
{
    setFont(LayoutFont("MS Sans Serif", static_cast<int>(std::lround(kFontPixels * factor))));
    // The task list's minimum height grows with the zoom, so it still shows about as many tasks.
    taskList->setMinimumHeight(static_cast<int>(std::lround(kTaskListHeight * factor)));
}

WorksheetSettings WorksheetWindow::ChosenSettings() const
{
    WorksheetSettings settings;
    settings.tasks = sheetTasks->value();
    settings.mixed = sheetMixed->isChecked();
    // Index 0 of a size box means size 1.
    settings.rows1 = sheetRows1->currentIndex() + 1;
    settings.inner = sheetInner->currentIndex() + 1;
    settings.cols2 = sheetCols2->currentIndex() + 1;
    settings.range = static_cast<EntryRange>(sheetRange->currentIndex());
    settings.answerKey = sheetKey->isChecked();
    return settings;
}

void WorksheetWindow::ChoicesChanged()
{
    // Show is setting the controls from a sheet, so their signals must not rebuild it.
    if (following_) return;
    // Only the settings change and sheet_.seed stays, so going back to an earlier choice gives
    // back the earlier tasks.
    RunHandler([this] { Show(WorksheetOfSeed(ChosenSettings(), sheet_.seed)); });
}

void WorksheetWindow::Show(Worksheet sheet)
{
    sheet_ = std::move(sheet);
    const WorksheetSettings& settings = sheet_.settings;
    // The guard is raised before the first setter. Each setter may emit a change signal, and
    // without the guard every one would start ChoicesChanged and a rebuild from half-set controls.
    following_ = true;
    sheetTasks->setValue(settings.tasks);
    (settings.mixed ? sheetMixed : sheetFixed)->setChecked(true);
    sheetRows1->setCurrentIndex(settings.rows1 - 1);
    sheetInner->setCurrentIndex(settings.inner - 1);
    sheetCols2->setCurrentIndex(settings.cols2 - 1);
    sheetRange->setCurrentIndex(static_cast<int>(settings.range));
    sheetKey->setChecked(settings.answerKey);
    following_ = false;
    // The three size boxes can be changed only when fixed sizes are chosen.
    for (QComboBox* box : {sheetRows1, sheetInner, sheetCols2}) box->setEnabled(!settings.mixed);

    sheetCode->setText(Text(SheetCodeLine(sheet_.code)));
    // The current row carries over to the new list. For example, row 7 on a new sheet of 5 tasks
    // becomes row 4, no current row starts at 0, and an empty list gives −1, which leaves no row
    // current.
    const int current = std::max(0, taskList->currentRow());
    taskList->clear();
    for (std::size_t i = 0; i < sheet_.tasks.size(); ++i) {
        const SheetTask& task = sheet_.tasks[i];
        const TaskSpec& spec = task.task.spec;
        // Tasks are listed from number 1, while the list's rows count from 0.
        taskList->addItem(Text(TaskListEntry(static_cast<int>(i + 1), spec.rows1, spec.inner, spec.cols2, task.code)));
    }
    taskList->setCurrentRow(std::min(current, taskList->count() - 1));
}

void WorksheetWindow::NewSheetClick()
{
    RunHandler([this] {
        // Only here, at construction and in OpenSheetCodeClick does the seed change; every other
        // change of a choice keeps it.
        Show(MakeWorksheet(ChosenSettings(), entropy_()));
        announcer->Say(Text(NewSheetWords(sheet_.code, static_cast<int>(sheet_.tasks.size()))));
    });
}

void WorksheetWindow::OpenSheetCodeClick()
{
    RunHandler([this] {
        try {
            // For a refused code, ESheetCode leaves before Show runs, so sheet_ and the controls
            // keep the sheet on show. Other exceptions go on to RunHandler.
            Show(OpenSheetCode(sheetCodeEntry->text().toStdString()));
        } catch (const ESheetCode& e) {
            // Said where the code was typed; the sheet on show stays.
            sheetCodeMessage->setText(Text(SheetCodeRefusal(e.Message())));
            announcer->Say(sheetCodeMessage->text());
            return;
        }
        // The message and the entry are cleared only after a code has opened.
        sheetCodeMessage->clear();
        sheetCodeEntry->clear();
        announcer->Say(Text(SheetOpenedWords(sheet_.code, static_cast<int>(sheet_.tasks.size()))));
    });
}

void WorksheetWindow::OpenTaskClick()
{
    const int row = taskList->currentRow();
    // Nothing happens with no current row, a row beyond the sheet's tasks, or no opener.
    if (row < 0 || static_cast<std::size_t>(row) >= sheet_.tasks.size() || !openTask_) return;
    const QString code = Text(sheet_.tasks[static_cast<std::size_t>(row)].code);
    RunHandler([&] { openTask_(code); });
}

QString WorksheetWindow::SuggestedPath(const QString& suffix) const
{
    // The suggested file is in the user's documents folder, named from the sheet's code and
    // `suffix`.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
        .filePath(Text(SheetFileName(sheet_.code, suffix.toStdString())));
}

void WorksheetWindow::PrintClick()
{
    RunHandler([this] {
        // The title is checked before the print dialog, so a refused title throws before anything
        // is shown.
        const QString title = PrintedTitle();
        const int pages = PrintWorksheetOnPrinter(sheet_, title, this);
        // A result of 0 pages means the dialog was cancelled, and then nothing is announced.
        if (pages > 0) announcer->Say(Text(SheetPrinted(static_cast<int>(sheet_.tasks.size()), pages)));
    });
}

void WorksheetWindow::ExportPdfClick()
{
    RunHandler([this] {
        const QString title = PrintedTitle();
        const QString path = AskSavePath(
            this, {Text(std::string(Tr(kExportPdfTitle))), Text(std::string(Tr(kPdfFiles))), QStringLiteral("pdf")},
            SuggestedPath(QStringLiteral("pdf")));
        // An empty path means the save dialog was cancelled.
        if (path.isEmpty()) return;
        const int pages = WriteWorksheetPdf(sheet_, title, path, WorksheetPdfLayout());
        announcer->Say(Text(SheetPdfSaved(static_cast<int>(sheet_.tasks.size()), pages)));
    });
}

void WorksheetWindow::ExportQuizClick()
{
    RunHandler([this] {
        // The quiz is built from the title text as typed, not from PrintedTitle. It is made before
        // the save dialog, so a failure to build it comes before any path is asked for.
        const std::string xml = MoodleQuizXml(sheet_, sheetTitle->text().toStdString());
        const QString path = AskSavePath(
            this, {Text(std::string(Tr(kExportQuizTitle))), Text(std::string(Tr(kQuizFiles))), QStringLiteral("xml")},
            SuggestedPath(QStringLiteral("xml")));
        if (path.isEmpty()) return;
        SaveFileWhole(path, QByteArray::fromStdString(xml), QuizWriteFailure);
        announcer->Say(
            Text(SheetQuizSaved(static_cast<int>(sheet_.tasks.size()), QFileInfo(path).fileName().toStdString())));
    });
}

std::function<void()> AddWorksheetFeature(TForm1& form1, Zoom* zoom, WorksheetWindow::OpenTask openTask)
{
    // The QPointer is shared by every copy of `show`, so all of them reach one window. If that
    // window is deleted, the pointer becomes null and the next call makes a new one.
    auto window = std::make_shared<QPointer<WorksheetWindow>>();
    std::function<void()> show = [&form1, zoom, window, openTask] {
        if (!*window) {
            auto* worksheet = new WorksheetWindow(openTask);
            *window = worksheet;
            if (zoom) {
                zoom->FollowOwnLayout(worksheet, [worksheet](int level) { worksheet->SetZoom(level / 100.0); });
                AddZoomShortcuts(zoom, *worksheet);
            }
            // Using the window as the connection's context drops the connection if the window is
            // deleted first, so it is never deleted twice.
            QObject::connect(&form1, &QObject::destroyed, worksheet, [worksheet] { delete worksheet; });
        }
        (*window)->ShowInFront();
    };
    // The menu entry ignores the widget it is given and runs the same `show` that is returned.
    form1.Actions().Add(ProgramActions::Section::Practice, Caption("worksheetEntry"), {}, [show](QWidget*) { show(); });
    return show;
}

} // namespace brevanta
