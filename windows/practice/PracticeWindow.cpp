/*
 * Builds the practice window around a PracticeSession that it owns: the task controls, three
 * MatrixGridViews over the session's factors and answer, and the checking controls. The session's
 * signals drive the Follow methods, which copy state from the session back into the controls,
 * while the click handlers mostly just call into the session. A verdict reaches the student in
 * four ways: the delegate's tint, the cell notes, the EditorMark over the cell editor, and the
 * editor's accessible description. AddPracticeFeature makes the window the first time it is asked
 * for and keeps a single instance behind a shared QPointer.
 */
#include "windows/practice/PracticeWindow.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/FailureReport.h"
#include "windows/base/Fonts.h"
#include "windows/base/FormParts.h"
#include "windows/base/ProgramActions.h"
#include "windows/base/QuietEditorText.h"
#include "windows/controls/MatrixGridModel.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"
#include "windows/practice/AnswerMarks.h"
#include "windows/view/WindowZoom.h"
#include "workbench/practice/PracticeWords.h"
#include "workbench/practice/SpokenPractice.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace brevanta {

namespace {

// Sizes at zoom 1, for the window's font of 11 pixels. A product cell holds
// up to six characters ("-88209") and the sign of its verdict.
constexpr int kFontPixels = 11;
// Column widths and the row height in pixels at zoom 1. SizeGrids scales each one and adds
// kGridLine for the line between cells.
constexpr int kFactorColumn = 36;
constexpr int kAnswerColumn = 66;
constexpr int kRow = 24;
constexpr int kGridLine = 1;

// A control's words as the core has them, in the language of the run.
ShownWords Words(std::string_view control)
{
    return WordsOf(PracticeWindowWords(), control);
}

QString Caption(std::string_view control)
{
    return Text(Words(control).caption);
}

// The frame and the sign of the current cell's verdict, drawn over the
// student's cell editor, which covers that cell.
class EditorMark : public QWidget {
public:
    // The mark is a child of the editor, so it moves with the editor and is destroyed with it. It
    // lets the mouse and the focus pass through to the editor, and the event filter keeps it the
    // editor's size.
    EditorMark(QLineEdit* editor, std::function<CellVerdict()> verdict)
        : QWidget(editor), editor_(editor), verdict_(std::move(verdict))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        editor_->installEventFilter(this);
        setGeometry(editor_->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == editor_ && event->type() == QEvent::Resize) setGeometry(editor_->rect());
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // A child paints over its parent, so the frame and the sign show on top of the text being
        // typed. SizeGrids keeps that text clear of the sign with a right margin.
        PaintAnswerMark(painter, rect(), verdict_(), palette());
    }

private:
    QLineEdit* editor_;
    std::function<CellVerdict()> verdict_;
};

} // namespace

PracticeWindow::PracticeWindow(TForm1& form1) : QWidget(nullptr, Qt::Window), form1_(form1)
{
    RegisterFontSubstitutions();
    setObjectName(QStringLiteral("PracticeWindow"));
    setWindowTitle(Caption("PracticeWindow"));
    // Closing it never ends the program; the main window does.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFont(LayoutFont("MS Sans Serif", kFontPixels));

    // The task: its sizes and range, and its code.
    auto* taskBox = new QGroupBox(Caption("taskBox"), this);
    const auto sizeBox = [taskBox](const char* name) {
        QComboBox* box = SizeBox(name, taskBox);
        box->setAccessibleName(Text(Words(name).name));
        return box;
    };
    taskRows1 = sizeBox("taskRows1");
    taskInner = sizeBox("taskInner");
    taskCols2 = sizeBox("taskCols2");
    taskRange = ChoiceBox("taskRange", taskBox);
    // There is one item for each EntryRange, in enum order, so an item's index equals the range's
    // value. FollowTask and NewTaskClick cast in both directions on that basis.
    for (int range = 0; range < kEntryRangeCount; ++range)
        taskRange->addItem(Text(EntryRangeText(static_cast<EntryRange>(range))));
    taskRange->setAccessibleName(Text(Words("taskRange").name));
    newTask = new QPushButton(Caption("newTask"), taskBox);
    newTask->setObjectName(QStringLiteral("newTask"));
    taskCode = MakeLabel({}, "taskCode", taskBox);
    // Selectable and in the tab order, so the code can be copied and read using only the keyboard.
    taskCode->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    taskCode->setFocusPolicy(Qt::StrongFocus);
    codeEntry = new QLineEdit(taskBox);
    codeEntry->setObjectName(QStringLiteral("codeEntry"));
    codeEntry->setAccessibleName(Text(Words("codeEntry").name));
    codeEntry->setPlaceholderText(Text(std::string(Tr(kCodeEntryHint))));
    QuietFocusChanges(codeEntry);
    openCode = new QPushButton(Caption("openCode"), taskBox);
    openCode->setObjectName(QStringLiteral("openCode"));
    codeMessage = MakeWrappedLabel("codeMessage", taskBox);

    auto* settings = new QGridLayout(taskBox);
    // The caption is looked up by the control's objectName, so the names given to the controls
    // also serve as word keys. The buddy lets the label's mnemonic move the focus to the control.
    const auto labelled = [&](int row, int col, QWidget* control) {
        QLabel* label = MakeLabel(Caption(control->objectName().toStdString()), "", taskBox);
        label->setBuddy(control);
        settings->addWidget(label, row, col);
        settings->addWidget(control, row, col + 1);
    };
    labelled(0, 0, taskRows1);
    labelled(0, 2, taskInner);
    labelled(1, 0, taskCols2);
    labelled(1, 2, taskRange);
    settings->addWidget(newTask, 0, 4);
    settings->addWidget(taskCode, 2, 0, 1, 2);
    auto* codeRow = new QHBoxLayout;
    QLabel* codeLabel = MakeLabel(Caption("codeEntry"), "", taskBox);
    codeLabel->setBuddy(codeEntry);
    codeRow->addWidget(codeLabel);
    codeRow->addWidget(codeEntry, 1);
    settings->addLayout(codeRow, 2, 2, 1, 2);
    settings->addWidget(openCode, 2, 4);
    settings->addWidget(codeMessage, 3, 0, 1, 5);

    // The two factors and the student's product.
    const auto dropAll = [](std::uint8_t) { return std::uint8_t{0}; };
    // The factors are only shown: their key filter turns every key into 0.
    factor1 = new MatrixGridView(session_.factor1, dropAll, this);
    factor2 = new MatrixGridView(session_.factor2, dropAll, this);
    // What the student types passes the same filter as the main window's
    // matrices: digits and the minus sign.
    answer = new MatrixGridView(
        session_.answer,
        [this](std::uint8_t key) {
            // Each key goes to the main window's state along with the answer matrix, then is
            // handed back to the view unchanged.
            RunHandler([&] { form1_.State().mKeyPress(&session_.answer, key); });
            return key;
        },
        this);
    auto* grids = new QHBoxLayout;
    const auto gridColumn = [&](MatrixGridView* view, const char* name) {
        const ShownWords words = Words(name);
        const QString caption = Text(words.caption);
        view->setObjectName(QString::fromLatin1(name));
        // The matrix name is the caption with its '&' mnemonic marker removed.
        view->SetMatrixName(QString(caption).remove(QLatin1Char('&')));
        view->setAccessibleDescription(Text(words.description));
        // No scroll bars are needed, because SizeGrids gives each view a fixed size that fits all
        // of its cells.
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* column = new QVBoxLayout;
        QLabel* label = MakeLabel(caption, "", this);
        label->setBuddy(view);
        column->addWidget(label);
        column->addWidget(view);
        column->addStretch(1);
        grids->addLayout(column);
    };
    const auto sign = [&](const char* name) {
        QLabel* label = MakeLabel(Caption(name), "", this);
        label->setAlignment(Qt::AlignCenter);
        grids->addWidget(label);
    };
    gridColumn(factor1, "factor1");
    sign("times");
    gridColumn(factor2, "factor2");
    sign("equals");
    gridColumn(answer, "answer");
    grids->addStretch(1);

    // Checking, and what it found.
    check = new QPushButton(Caption("check"), this);
    check->setObjectName(QStringLiteral("check"));
    showSteps = new QPushButton(Caption("showSteps"), this);
    showSteps->setObjectName(QStringLiteral("showSteps"));
    showSteps->setAccessibleDescription(Text(Words("showSteps").description));
    verdict = MakeLabel({}, "verdict", this);
    QFont bold = font();
    bold.setBold(true);
    verdict->setFont(bold);
    wrongCells = MakeWrappedLabel("wrongCells", this);
    score = MakeLabel({}, "score", this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(check);
    buttons->addWidget(showSteps);
    buttons->addStretch(1);
    // Kept so that SetWorksheetOpener can insert its button after showSteps.
    buttons_ = buttons;
    buttons->addWidget(score);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(taskBox);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    layout->addWidget(verdict);
    layout->addWidget(wrongCells);
    // The window is never smaller than its contents, so grids that grow with a new task or a zoom
    // are not clipped.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    announcer = new Announcer(this);

    // The verdicts on the student's cells: drawn, in tooltips, and read out.
    answer->setItemDelegate(
        new AnswerMarkDelegate([this](int row, int col) { return session_.VerdictAt(row, col); }, answer));
    if (auto* model = qobject_cast<MatrixGridModel*>(answer->model()))
        model->SetCellNote([this](int col, int row) { return Text(DescribeVerdict(session_.VerdictAt(row, col))); });
    // The mark is owned by the editor. FollowVerdicts finds it among the editor's direct children
    // when it needs a repaint.
    new EditorMark(answer->Editor(),
                   [this] { return session_.VerdictAt(session_.answer.Row(), session_.answer.Col()); });

    QWidget* const order[] = {taskRows1, taskInner, taskCols2, taskRange, newTask, taskCode, codeEntry,
                              openCode,  factor1,   factor2,   answer,    check,   showSteps};
    // Links each control to the next one in this list for Tab.
    for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);

    connect(newTask, &QPushButton::clicked, this, [this] { NewTaskClick(); });
    connect(openCode, &QPushButton::clicked, this, [this] { OpenCodeClick(); });
    connect(codeEntry, &QLineEdit::returnPressed, this, [this] { OpenCodeClick(); });
    connect(check, &QPushButton::clicked, this, [this] { CheckClick(); });
    connect(showSteps, &QPushButton::clicked, this, [this] { ShowStepsClick(); });
    // Enter in a cell is dropped like any other control character, so the
    // keyboard checks with Ctrl+Enter from anywhere in the window.
    // The tooltip names the first, worded by Qt ("Strg+Enter").
    auto* checkKeys = new QAction(this);
    // Key_Enter is the keypad's Enter and Key_Return is the main keyboard's, so either one checks.
    checkKeys->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Enter), QKeySequence(Qt::CTRL | Qt::Key_Return)});
    check->setToolTip(checkKeys->shortcut().toString(QKeySequence::NativeText));
    // The shortcut applies to the whole window, so it fires from any control in it, the cell
    // editors included.
    checkKeys->setShortcutContext(Qt::WindowShortcut);
    connect(checkKeys, &QAction::triggered, this, [this] { CheckClick(); });
    addAction(checkKeys);

    // Every connection is scoped, and the destructor clears them first, so no session signal
    // reaches a window that is being destroyed.
    connections_.push_back(session_.TaskChanged.ConnectScoped([this] { FollowTask(); }));
    connections_.push_back(session_.VerdictsChanged.ConnectScoped([this] { FollowVerdicts(); }));
    connections_.push_back(session_.Checked.ConnectScoped([this] { FollowCheck(); }));
    connections_.push_back(session_.answer.CurrentChanged.ConnectScoped([this] { FollowVerdicts(); }));
    // Called once directly so the controls show the session's first task and verdicts before any
    // signal arrives.
    FollowTask();
    FollowVerdicts();
    score->setText(Text(ScoreText(0, 0)));
}

PracticeWindow::~PracticeWindow()
{
    // The grids are views of the session: take them down while it exists.
    connections_.clear();
    // The grids are deleted here, while session_ still holds the matrices they view. Members are
    // destroyed after this body and before QWidget deletes its children, so otherwise the grids
    // would outlive the session.
    delete factor1;
    delete factor2;
    delete answer;
}

void PracticeWindow::ShowInFront()
{
    // A minimized window is restored first, since show alone would leave it minimized.
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void PracticeWindow::SetZoom(double factor)
{
    zoom_ = factor;
    // The font size is rounded: at a factor of 1.25, the 11-pixel font becomes 13.75, which rounds
    // to 14.
    setFont(LayoutFont("MS Sans Serif", static_cast<int>(std::lround(kFontPixels * factor))));
    QFont bold = font();
    bold.setBold(true);
    // The verdict label's font was set on the label itself, so it does not follow the window's new
    // font and is set again here.
    verdict->setFont(bold);
    SizeGrids();
}

void PracticeWindow::SizeGrids()
{
    // At zoom 1.5 an answer column is lround(99) + 1 = 100 pixels and a row is lround(36) + 1 =
    // 37.
    const auto scaled = [this](int size) { return static_cast<int>(std::lround(size * zoom_)) + kGridLine; };
    for (MatrixGridView* view : {factor1, factor2, answer}) {
        const int column = scaled(view == answer ? kAnswerColumn : kFactorColumn);
        const int row = scaled(kRow);
        view->horizontalHeader()->setDefaultSectionSize(column);
        view->verticalHeader()->setDefaultSectionSize(row);
        const int frame = 2 * view->frameWidth();
        // Each view is sized to exactly its cells plus its frame on both sides. A 2×3 answer at
        // zoom 1 with a 1-pixel frame is 3·67 + 2 = 203 by 2·25 + 2 = 52.
        view->setFixedSize(view->Grid().ColCount() * column + frame, view->Grid().RowCount() * row + frame);
    }
    // The editor's right margin keeps typed text clear of the sign that EditorMark draws, for the
    // current row height.
    answer->Editor()->setTextMargins(0, 0, AnswerSignRoom(scaled(kRow)), 0);
}

void PracticeWindow::FollowTask()
{
    const TaskSpec& spec = session_.CurrentTask().spec;
    // The size boxes start at 1, so each index is the size minus 1.
    taskRows1->setCurrentIndex(spec.rows1 - 1);
    taskInner->setCurrentIndex(spec.inner - 1);
    taskCols2->setCurrentIndex(spec.cols2 - 1);
    taskRange->setCurrentIndex(static_cast<int>(spec.range));
    taskCode->setText(Text(TaskCodeLine(session_.Code())));
    verdict->clear();
    wrongCells->clear();
    // A new task may have different sizes, so the grids are fitted again.
    SizeGrids();
}

void PracticeWindow::FollowVerdicts()
{
    // The cell notes are read again, then the grid and the EditorMark are repainted, and each of
    // them asks the session afresh.
    if (auto* model = qobject_cast<MatrixGridModel*>(answer->model())) model->CellNotesChanged();
    answer->viewport()->update();
    for (QWidget* mark : answer->Editor()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) mark->update();
    // The editor is what a screen reader has in hand while the student is in
    // the grid: it says the verdict of the cell it is on.
    const auto current = session_.VerdictAt(session_.answer.Row(), session_.answer.Col());
    answer->Editor()->setAccessibleDescription(Text(DescribeVerdict(current)));
    const AnswerCheck* last = session_.LastCheck();
    // Show steps is enabled only after a check that found at least one wrong cell, because
    // ShowStepsClick follows the first of them.
    showSteps->setEnabled(last && !last->AllRight());
}

void PracticeWindow::FollowCheck()
{
    const AnswerCheck* last = session_.LastCheck();
    // Until the first check, the labels keep their text.
    if (!last) return;
    verdict->setText(Text(VerdictText(*last)));
    wrongCells->setText(Text(WrongCellsText(*last)));
    score->setText(Text(ScoreText(session_.Solved(), session_.Tried())));
    announcer->Say(Text(CheckAnnouncement(*last, session_.Solved(), session_.Tried())));
}

void PracticeWindow::SetWorksheetOpener(std::function<void()> open)
{
    // The button is made only on the first call. Later calls reuse it and replace its handler.
    if (!worksheet) {
        worksheet = new QPushButton(Caption("worksheet"), this);
        worksheet->setObjectName(QStringLiteral("worksheet"));
        worksheet->setAccessibleDescription(Text(Words("worksheet").description));
        // Beside the buttons of the task, before the score.
        buttons_->insertWidget(buttons_->indexOf(showSteps) + 1, worksheet);
        setTabOrder(showSteps, worksheet);
    }
    // Drops the earlier handler so that only the newest `open` runs.
    disconnect(worksheet, &QPushButton::clicked, this, nullptr);
    connect(worksheet, &QPushButton::clicked, this, [open = std::move(open)] { RunHandler(open); });
}

void PracticeWindow::OpenTaskCode(const QString& code)
{
    ShowInFront();
    codeEntry->setText(code);
    OpenCodeClick();
}

void PracticeWindow::NewTaskClick()
{
    RunHandler([this] {
        // Converts the box indices back into sizes (index + 1) and into the EntryRange of the same
        // index.
        session_.NewTask(taskRows1->currentIndex() + 1, taskInner->currentIndex() + 1, taskCols2->currentIndex() + 1,
                         static_cast<EntryRange>(taskRange->currentIndex()));
    });
    // The announcement reads the code and the spec back from the session, so it names whatever
    // task the session now holds.
    codeMessage->clear();
    const TaskSpec& spec = session_.CurrentTask().spec;
    announcer->Say(Text(NewTaskAnnouncement(session_.Code(), spec)));
}

void PracticeWindow::OpenCodeClick()
{
    RunHandler([this] {
        try {
            // On an ETaskCode refusal, the entry keeps its text so it can be corrected. Only a
            // successful open clears the entry and the message.
            session_.OpenCode(codeEntry->text().toStdString());
        } catch (const ETaskCode& e) {
            // Said where the code was typed; the task on screen stays.
            codeMessage->setText(Text(CodeRefusal(e.Message())));
            announcer->Say(codeMessage->text());
            return;
        }
        codeMessage->clear();
        codeEntry->clear();
        announcer->Say(Text(TaskOpenedAnnouncement(session_.Code())));
    });
}

void PracticeWindow::CheckClick()
{
    // The labels, the score and the announcement are left to FollowCheck, which is connected to
    // the session's Checked signal.
    RunHandler([this] { session_.Check(); });
}

void PracticeWindow::ShowStepsClick()
{
    const AnswerCheck* last = session_.LastCheck();
    // Nothing is shown when there has been no check, or when every cell was right.
    const auto wrong = last ? last->FirstWrong() : std::nullopt;
    if (!wrong) return;
    // This stays kNoItem unless ShowTaskSteps sets it, and then nothing is selected.
    int line = StepLog::kNoItem;
    RunHandler([&] { line = ShowTaskSteps(form1_.State(), session_.CurrentTask(), wrong->first, wrong->second); });
    if (line == StepLog::kNoItem) return;
    // Selected in the list as a click would select it: the step marks follow.
    const QModelIndex index = form1_.Memo1->model()->index(line, 0);
    form1_.Memo1->setCurrentIndex(index);
    form1_.Memo1->scrollTo(index, QAbstractItemView::PositionAtTop);
    form1_.Memo1->setFocus();
    // The main window is brought to the front in the same way ShowInFront brings this one.
    if (form1_.isMinimized()) form1_.showNormal();
    form1_.show();
    form1_.raise();
    form1_.activateWindow();
}

OpenPracticeTask AddPracticeFeature(TForm1& form1, Zoom* zoom, std::function<void()> openWorksheet)
{
    // The pointer is shared by both lambdas below. The QPointer becomes null if the window is
    // deleted, and then the next request makes a new one.
    auto window = std::make_shared<QPointer<PracticeWindow>>();
    const auto made = [&form1, zoom, window, openWorksheet]() -> PracticeWindow& {
        if (!*window) {
            auto* practice = new PracticeWindow(form1);
            *window = practice;
            if (openWorksheet) practice->SetWorksheetOpener(openWorksheet);
            if (zoom) {
                // Zoom levels are percentages: 125 sets a factor of 1.25.
                zoom->FollowOwnLayout(practice, [practice](int level) { practice->SetZoom(level / 100.0); });
                AddZoomShortcuts(zoom, *practice);
            }
            // The window has no parent, so it is deleted by hand when the main window is
            // destroyed. Its own lifetime bounds the connection, so the connection goes away if
            // the window goes first.
            QObject::connect(&form1, &QObject::destroyed, practice, [practice] { delete practice; });
        }
        return **window;
    };
    form1.Actions().Add(ProgramActions::Section::Practice, Text(std::string(Tr(kPracticeEntry))),
                        {QKeySequence(Qt::CTRL | Qt::Key_T)}, [made](QWidget*) { made().ShowInFront(); });
    // Every call shows the window, making it first if it does not exist yet.
    return [made](const QString& code) { made().OpenTaskCode(code); };
}

} // namespace brevanta
