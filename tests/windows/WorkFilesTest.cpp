// Saving the matrices to a file and opening them again, through the real
// window: the menu's shortcuts, typed cells and boxes, failures on disk,
// the question before a file is replaced and before unsaved work is closed.
#include "windows/files/WorkFiles.h"
#include "FileFaults.h"
#include "ProgramWindows.h"
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/Announcer.h"
#include "windows/base/ProgramActions.h"
#include "windows/base/ProgramSettings.h"
#include "windows/controls/MatrixGridView.h"
#include "workbench/files/WorkFile.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using namespace brevanta;

namespace {

// The question box the next action opens, answered by a click on one of
// its buttons; `text` is what it asked, empty when none opened.
void AnswerByClicking(QMessageBox::StandardButton button, QString& text)
{
    QTimer::singleShot(0, [button, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        text = box->text();
        if (!QTest::qWaitFor([box] { return box->isActiveWindow(); })) return box->reject();
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

const QByteArray kGoodFile = R"({
  "version": 1,
  "matrix1": {"rows": 1, "columns": 2, "cells": [[11, 12]]},
  "matrix2": {"rows": 2, "columns": 1, "cells": [[21], [22]]}
}
)";

} // namespace

class WorkFilesTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savedWorkOpensAgain();
    void badFileChangesNothing_data();
    void badFileChangesNothing();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void badFileOnEitherSideOfALimitChangesNothing_data();
    void badFileOnEitherSideOfALimitChangesNothing();
    void saveCutShortMidwayKeepsTheOldFile_data();
    void saveCutShortMidwayKeepsTheOldFile();
    void replacingIsAskedForTheNameWritten_data();
    void replacingIsAskedForTheNameWritten();
    void closingAsksOnlyForUnsavedWorkOfAFile_data();
    void closingAsksOnlyForUnsavedWorkOfAFile();
    void recentFilesInTheMenu();
    void recentFilesWithoutANameAreLeftOut();
    void fileGivenAtStart();

    void saveWritesTheFileOnShow_data();
    void saveWritesTheFileOnShow();
    void openAsksBeforeUnsavedWorkGoes_data();
    void openAsksBeforeUnsavedWorkGoes();
    void saveAsksBeforeReplacingAFileChangedElsewhere_data();
    void saveAsksBeforeReplacingAFileChangedElsewhere();
    void goneRecentFileLeavesTheList_data();
    void goneRecentFileLeavesTheList();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    MatrixGridView* Grid(const char* name) const { return Control<MatrixGridView>(name); }
    QString Announced() const
    {
        const auto* announcer = form->findChild<Announcer*>(QStringLiteral("announcer"));
        return announcer && announcer->isVisible() ? announcer->Text() : QString();
    }
    // Everything opening a file may change, as the window shows it.
    QStringList State() const
    {
        QStringList state = Shown(Grid("m1")) + Shown(Grid("m2"));
        for (const char* box : {"rows1", "cols1", "rows2", "cols2"}) state << Control<QComboBox>(box)->currentText();
        for (const char* label : {"r1", "c1", "r2", "c2", "stat1", "stat2"}) state << Control<QLabel>(label)->text();
        state << QString::number(Control("butGo")->isEnabled());
        return state;
    }
    // Types `text` into a box, replacing what it shows.
    void TypeInBox(const char* box, const QString& text)
    {
        auto* combo = Control<QComboBox>(box);
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        combo->lineEdit()->selectAll();
        Type(text);
    }
    void TypeInCell(const char* grid, int col, int row, const QString& text)
    {
        ClickCell(Grid(grid), col, row);
        Type(text);
    }
    void Save() { Key(Qt::Key_S, {}, Qt::ControlModifier); }
    void SaveAs() { Key(Qt::Key_S, {}, Qt::ControlModifier | Qt::ShiftModifier); }
    void Open() { Key(Qt::Key_O, {}, Qt::ControlModifier); }
    // The next file dialog gives back `path`; `asked` counts the dialogs.
    void Choose(const QString& path)
    {
        SetWorkFileChooser([this, path](QWidget*, FileChoice, const QString&) {
            ++asked;
            return path;
        });
    }

    // A file of the test's folder holding kGoodFile with `first` as the
    // first cell of matrix 1.
    QString MakeFile(const QString& name, int first)
    {
        const QString file = dir->filePath(name);
        if (!WriteAll(file, QByteArray(kGoodFile).replace("11", QByteArray::number(first)))) return {};
        return file;
    }
    // The first cell of matrix 1 as the file at `path` holds it.
    static QString FirstCellIn(const QString& path)
    {
        const QByteArray bytes = ReadAll(path);
        try {
            const auto cell = ReadWorkFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
                                  .matrix1.cells.at(0)
                                  .at(0);
            return cell ? QString::number(*cell) : QString();
        } catch (const std::exception& e) {
            return QString::fromStdString(e.what());
        }
    }
    // The question boxes the next actions open, answered in turn each by a
    // click on its button of that name, "Save", "Discard", "Cancel" or the
    // caption of a button of the program's own; what each asked is
    // collected in `questions`. A box beyond those is closed unanswered,
    // as Escape closes it, and collected too, so that a question asked
    // once more than it should be fails the test rather than hangs it.
    void AnswerInTurn(QStringList buttons)
    {
        questions.clear();
        answers = std::make_unique<QTimer>();
        answers->setInterval(10);
        connect(answers.get(), &QTimer::timeout, this, [this, buttons]() mutable {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || !box->isActiveWindow()) return;
            questions << box->text();
            if (buttons.isEmpty()) return box->reject();
            const QString name = buttons.takeFirst();
            const std::pair<const char*, QMessageBox::StandardButton> standard[] = {
                {"Save", QMessageBox::Save}, {"Discard", QMessageBox::Discard}, {"Cancel", QMessageBox::Cancel}};
            QAbstractButton* button = nullptr;
            for (const auto& [caption, which] : standard)
                if (name == QLatin1String(caption)) button = box->button(which);
            for (QAbstractButton* own : box->buttons())
                if (!button && own->text().remove(QLatin1Char('&')) == name) button = own;
            if (!button) {
                questions << QStringLiteral("(no button %1)").arg(name);
                return box->reject();
            }
            QTest::mouseClick(button, Qt::LeftButton);
        });
        answers->start();
    }
    // The closed box hands the keyboard back to the window.
    void BackToWindow()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // Opens the recent file of that number from the result grid's menu.
    void OpenRecent(int number)
    {
        ClickCell(Grid("m3"), 0, 0);
        bool chosen = false;
        QTimer::singleShot(0, [number, &chosen] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QStringLiteral("%1 ").arg(number))) {
                    menu->setActiveAction(action);
                    chosen = true;
                }
            QTest::keyClick(menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
        });
        Key(Qt::Key_F10, {}, Qt::ShiftModifier);
        QVERIFY2(chosen, "no such recent file in the menu");
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
    std::unique_ptr<QTemporaryDir> dir;
    int asked = 0;
    std::unique_ptr<QTimer> answers;
    QStringList questions;
};

void WorkFilesTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    ProgramSettings().remove(QStringLiteral("files"));
    asked = 0;
    questions.clear();
    Choose(QString());
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
}

void WorkFilesTest::cleanup()
{
    answers.reset();
    CloseProgram(form, about);
    SetWorkFileChooser({});
    const QStringList unread = reports->Take();
    reports.reset();
    dir.reset();
    QCOMPARE(unread, QStringList{});
}

// Typed cells, a hidden cell and the boxes are written, and come back when
// the file is opened over other work.
void WorkFilesTest::savedWorkOpensAgain()
{
    TypeInCell("m1", 2, 2, QStringLiteral("-9"));
    TypeInBox("rows1", QStringLiteral("2")); // hides the -9
    TypeInCell("m1", 0, 0, QStringLiteral("77"));
    TypeInBox("cols2", QStringLiteral("4"));
    TypeInCell("m2", 3, 1, QStringLiteral("5"));
    const QStringList saved = State();

    Choose(dir->filePath(QStringLiteral("lesson")));
    Save(); // no file yet: Save asks for one
    const QString file = dir->filePath(QStringLiteral("lesson.brevanta"));
    QCOMPARE(asked, 1);
    QVERIFY(QFile::exists(file));
    QCOMPARE(Announced(), QStringLiteral("Saved lesson.brevanta"));
    QCOMPARE(RecentWorkFiles(), QStringList{file});

    // Other work: a new size and cells.
    TypeInBox("rows1", QStringLiteral("3"));
    TypeInCell("m1", 2, 2, QStringLiteral("1"));
    TypeInBox("rows2", QStringLiteral("7"));
    TypeInCell("m2", 0, 0, QStringLiteral("8"));
    QVERIFY(State() != saved);

    // The other work is not in the file: Open asks first, and Discard lets
    // the file replace it.
    Choose(file);
    QString question;
    AnswerByClicking(QMessageBox::Discard, question);
    Open();
    QVERIFY2(question.startsWith(QStringLiteral("The matrices have changed since lesson.brevanta")),
             qPrintable(question));
    // The closed box hands the keyboard back to the window.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(State(), saved);
    QCOMPARE(Announced(), QStringLiteral("Opened lesson.brevanta"));
    TypeInBox("rows1", QStringLiteral("3"));
    QCOMPARE(Shown(Grid("m1")).last(), QStringLiteral("-9"));

    // Saved again under its name, without a question.
    TypeInCell("m1", 1, 1, QStringLiteral("6"));
    Save();
    QCOMPARE(asked, 2);
    QVERIFY2(ReadAll(file).contains("[77, 5, 0],\n      [1, 6, 4],\n      [3, 1, -9]"), ReadAll(file).constData());
}

void WorkFilesTest::badFileChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes"); // null: no file of that name
    QTest::addColumn<QString>("reason");
    QTest::newRow("not JSON") << "a.brevanta" << QByteArray("3 3\n1 2 3\n") << "line 1, column 3: this is not JSON";
    QTest::newRow("short row") << "b.brevanta" << QByteArray(kGoodFile).replace("[[11, 12]]", "[[11, 12],\n [13]]")
                               << "line 4: row 2 of matrix 1 has 1 entries, 2 expected.";
    QTest::newRow("no such file") << "gone.brevanta" << QByteArray() << QString::fromLocal8Bit(std::strerror(ENOENT));
    QTest::newRow("a folder") << "folder.brevanta" << QByteArray("/") << "it is a folder or a device, not a file";
    QTest::newRow("huge") << "huge.brevanta" << QByteArray("huge")
                          << "it is 104857600 bytes long, and a Brevanta file is at most 1048576 bytes";
}

// A file that cannot be read or is no Brevanta file changes nothing, and
// the error box says why, with the file's path.
void WorkFilesTest::badFileChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString file = dir->filePath(name);
    if (bytes == "/") QVERIFY(QDir().mkpath(file));
    else if (bytes == "huge") {
        // 100 MB that take no room: refused by its size, never read.
        QFile huge(file);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(100 * 1024 * 1024));
    } else if (!bytes.isNull()) QVERIFY(WriteAll(file, bytes));
    TypeInCell("m1", 1, 0, QStringLiteral("4"));
    const QStringList before = State();

    Choose(file);
    Open();
    const QStringList failures = reports->Take();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].startsWith(QStringLiteral("Cannot open %1: ").arg(file)) && failures[0].contains(reason),
             qPrintable(failures[0]));
    QCOMPARE(State(), before);
    QCOMPARE(Announced(), QString());
    QCOMPARE(RecentWorkFiles(), QStringList{});
}

void WorkFilesTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("full"); // a full disk; else a folder that cannot be written
    QTest::addColumn<bool>("existing");
    QTest::newRow("full disk, over a file") << true << true;
    QTest::newRow("full disk, new file") << true << false;
    QTest::newRow("read-only folder, over a file") << false << true;
    QTest::newRow("read-only folder, new file") << false << false;
}

// A save that fails says so with the system's reason, and leaves the file
// that was there as it was, with nothing half written beside it.
void WorkFilesTest::failedSaveKeepsTheOldFile()
{
    QFETCH(bool, full);
    QFETCH(bool, existing);
    // A 9 x 9 of long numbers, pasted: a file of over a kilobyte.
    ClickCell(Grid("m1"), 0, 0);
    QString block;
    for (int r = 0; r < 9; ++r)
        block += QStringList(9, QStringLiteral("-1234567890")).join(QLatin1Char('\t')) + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(block);
    Key(Qt::Key_V, {}, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Shown(Grid("m1")).size(), 81);
    const QString folder = dir->filePath(QStringLiteral("place"));
    NearlyFullDisk disk(folder + QStringLiteral("-full"));
    ReadOnlyFolder locked(folder + QStringLiteral("-locked"));
    const QString target = full ? disk.Path(QStringLiteral("keep.brevanta"))
                                : locked.Path(QStringLiteral("keep.brevanta"));
    if (existing) QVERIFY(WriteAll(target, kGoodFile));
    Choose(target);

    const QString said = Announced();
    QVERIFY(full ? disk.Fill(1024) : locked.Lock());
    Save();
    const QStringList failures = reports->Take();
    disk.Free();
    const QStringList files = full ? disk.Files() : locked.Files();
    locked.Free();

    QCOMPARE(failures.size(), 1);
    const QString reason = full ? disk.Reason() : locked.Reason();
    QVERIFY2(failures[0].startsWith(QStringLiteral("Cannot save to %1: ").arg(target)) && failures[0].contains(reason),
             qPrintable(failures[0]));
    QCOMPARE(Announced(), said);
    QCOMPARE(files, existing ? QStringList{QStringLiteral("keep.brevanta")} : QStringList{});
    if (existing) QCOMPARE(ReadAll(target), kGoodFile);
    QCOMPARE(RecentWorkFiles(), QStringList{});
}

void WorkFilesTest::badFileOnEitherSideOfALimitChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const auto bad = [](const char* row, const char* from, const char* to, const char* reason) {
        QTest::newRow(row) << QString::fromUtf8(row) + QStringLiteral(".brevanta")
                           << QByteArray(kGoodFile).replace(from, to) << QString::fromUtf8(reason);
    };
    bad("long row", "[[11, 12]]", "[[11, 12],\n [13, 14, 15]]", "line 4: row 2 of matrix 1 has 3 entries, 2 expected.");
    bad("no rows", "\"rows\": 1", "\"rows\": 0", "line 3: matrix 1 has 0 rows, and a matrix has 1 to 9.");
    bad("ten rows", "\"rows\": 1", "\"rows\": 10", "line 3: matrix 1 has 10 rows, and a matrix has 1 to 9.");
    bad("no columns", "\"columns\": 1", "\"columns\": 0", "line 4: matrix 2 has 0 columns, and a matrix has 1 to 9.");
    bad("ten columns", "\"columns\": 2", "\"columns\": 10",
        "line 3: matrix 1 has 10 columns, and a matrix has 1 to 9.");
    bad("ten rows of cells", "[[21], [22]]", "[[1], [2], [3], [4], [5], [6], [7], [8], [9], [10]]",
        "line 4: matrix 2 has 10 rows of cells, and a matrix has at most 9.");
    bad("ten entries in a row", "[[11, 12]]", "[[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]]",
        "line 3: row 1 of matrix 1 has 10 entries, and a matrix has at most 9 columns.");
    QTest::newRow("NUL after the file")
        << "nul.brevanta" << kGoodFile + QByteArray(1, '\0') + "{}"
        << "line 6, column 1: JSON cannot have a control character (U+0000) here, and a Brevanta file is JSON.";
}

// The same as a bad file above: a file past a limit, whichever side it is
// on, changes nothing, and the error box says why.
void WorkFilesTest::badFileOnEitherSideOfALimitChangesNothing()
{
    badFileChangesNothing();
}

void WorkFilesTest::saveCutShortMidwayKeepsTheOldFile_data()
{
    QTest::addColumn<bool>("existing");
    QTest::newRow("over a file") << true;
    QTest::newRow("new file") << false;
}

// The disk fills up after the first bytes of the file: the save fails with
// the system's reason, the old file stays byte for byte, nothing is left
// beside it, and the file last saved is still the one Save writes.
void WorkFilesTest::saveCutShortMidwayKeepsTheOldFile()
{
    QFETCH(bool, existing);
    TypeInCell("m1", 0, 0, QStringLiteral("-1234567890"));
    TypeInBox("cols2", QStringLiteral("9"));
    const QString first = dir->filePath(QStringLiteral("first.brevanta"));
    Choose(first);
    SaveAs();
    const qint64 size = QFileInfo(first).size();
    const QString said = Announced();
    const QString folder = dir->filePath(QStringLiteral("full"));
    QVERIFY(QDir().mkpath(folder));
    const QString target = QDir(folder).filePath(QStringLiteral("keep.brevanta"));
    if (existing) QVERIFY(WriteAll(target, kGoodFile));

    // Room for half of the file.
    const qint64 room = size / 2;
    QVERIFY2(room > 0, qPrintable(QString::number(size)));
    Choose(target);
    FileSizeLimit limit(room);
    SaveAs();
    limit.Free();
    const QStringList failures = reports->Take();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].startsWith(QStringLiteral("Cannot save to %1: ").arg(target))
                 && failures[0].contains(FileSizeLimit::Reason()),
             qPrintable(failures[0]));
    QCOMPARE(Announced(), said);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
             existing ? QStringList{QStringLiteral("keep.brevanta")} : QStringList{});
    if (existing) QCOMPARE(ReadAll(target), kGoodFile);
    QCOMPARE(RecentWorkFiles(), QStringList{first});
    TypeInCell("m1", 1, 0, QStringLiteral("5"));
    Save();
    QCOMPARE(asked, 2);
    QVERIFY(ReadAll(first).contains("[-1234567890, 5,"));
}

void WorkFilesTest::replacingIsAskedForTheNameWritten_data()
{
    QTest::addColumn<QString>("given"); // the name the file dialog gives back
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("\".brevanta\" added, No keeps it") << "keep" << QMessageBox::No << true << false;
    QTest::newRow("\".brevanta\" added, Yes replaces it") << "keep" << QMessageBox::Yes << true << true;
    // The file dialog has asked for this very name.
    QTest::newRow("whole name") << "keep.brevanta" << QMessageBox::No << false << true;
}

void WorkFilesTest::replacingIsAskedForTheNameWritten()
{
    QFETCH(QString, given);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    const QString target = dir->filePath(QStringLiteral("keep.brevanta"));
    QVERIFY(WriteAll(target, kGoodFile));
    Choose(dir->filePath(given));

    QString question;
    AnswerByClicking(answer, question);
    SaveAs();
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(!question.isEmpty(), asked);
    if (asked) QVERIFY2(question.startsWith(QStringLiteral("keep.brevanta already exists")), qPrintable(question));
    QCOMPARE(ReadAll(target) != kGoodFile, replaced);
    QCOMPARE(Announced(), replaced ? QStringLiteral("Saved keep.brevanta") : QString());
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("keep.brevanta")});
}

void WorkFilesTest::closingAsksOnlyForUnsavedWorkOfAFile_data()
{
    QTest::addColumn<bool>("file"); // a file was saved in this run
    QTest::addColumn<bool>("changed"); // the work changed since
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("written"); // the change reached the file
    QTest::newRow("no file, changed") << false << true << QMessageBox::Cancel << false << true << false;
    QTest::newRow("file, unchanged") << true << false << QMessageBox::Cancel << false << true << false;
    QTest::newRow("file, changed, Cancel") << true << true << QMessageBox::Cancel << true << false << false;
    QTest::newRow("file, changed, Discard") << true << true << QMessageBox::Discard << true << true << false;
    QTest::newRow("file, changed, Save") << true << true << QMessageBox::Save << true << true << true;
}

// With a file opened or saved in this run, closing with changes since asks
// Save / Discard / Cancel; without one, Exit closes as it always did.
void WorkFilesTest::closingAsksOnlyForUnsavedWorkOfAFile()
{
    QFETCH(bool, file);
    QFETCH(bool, changed);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(bool, written);
    const QString target = dir->filePath(QStringLiteral("work.brevanta"));
    if (file) {
        Choose(target);
        SaveAs();
    }
    const QByteArray before = ReadAll(target);
    if (changed) TypeInCell("m2", 1, 1, QStringLiteral("321"));

    QString question;
    AnswerByClicking(answer, question);
    QTest::mouseClick(Control<QPushButton>("Button3"), Qt::LeftButton); // Exit
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(!question.isEmpty(), asked);
    if (asked)
        QVERIFY2(question.startsWith(
                     QStringLiteral("The matrices have changed since work.brevanta was last opened or saved")),
                 qPrintable(question));
    QCOMPARE(form->isVisible(), !closed);
    QCOMPARE(ReadAll(target).contains("321"), written);
    if (!written) QCOMPARE(ReadAll(target), before);
}

// The five files used last are in the menu, the latest first, and open
// from there; a sixth pushes out the oldest.
void WorkFilesTest::recentFilesInTheMenu()
{
    QStringList files;
    for (int i = 1; i <= 6; ++i) {
        files.prepend(dir->filePath(QStringLiteral("f%1.brevanta").arg(i)));
        QVERIFY(WriteAll(files.front(), QByteArray(kGoodFile).replace("11", QByteArray::number(i))));
        Choose(files.front());
        Open();
    }
    QCOMPARE(RecentWorkFiles(), files.mid(0, 5));

    // The menu of the result grid, opened from the keyboard.
    ClickCell(Grid("m3"), 0, 0);
    QStringList entries;
    QTimer::singleShot(0, [&entries] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* action : menu->actions())
            if (action->text().contains(QStringLiteral(".brevanta ("))) entries << action->text();
        // The third recent file: f4.brevanta.
        QAction* third = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("3 "))) third = action;
        if (third) menu->setActiveAction(third);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    const QString folder = QDir::toNativeSeparators(dir->path());
    QStringList expected;
    for (int i = 0; i < 5; ++i) expected << QStringLiteral("%1 f%2.brevanta (%3)").arg(i + 1).arg(6 - i).arg(folder);
    QCOMPARE(entries, expected);
    QCOMPARE(Shown(Grid("m1")), (QStringList{"4", "12"}));
    QCOMPARE(Announced(), QStringLiteral("Opened f4.brevanta"));
    QCOMPARE(RecentWorkFiles().first(), files[2]);
}

// Entries of the settings that name no file are not offered: an empty one,
// and one with a NUL, which would open the file named by what stands before
// the NUL.
void WorkFilesTest::recentFilesWithoutANameAreLeftOut()
{
    const QString good = dir->filePath(QStringLiteral("good.brevanta"));
    QVERIFY(WriteAll(good, kGoodFile));
    const QString cut = good + QChar(u'\0') + QStringLiteral("other.brevanta");
    ProgramSettings().setValue(QStringLiteral("files/recent"), QStringList{cut, QString(), good});
    QCOMPARE(RecentWorkFiles(), QStringList{good});
}

// The file of the command line: opened as the window first shows, and kept
// among the recent files once the window is up; a bad one is reported, and
// the window is as it is at any start.
void WorkFilesTest::fileGivenAtStart()
{
    const QString good = dir->filePath(QStringLiteral("start.brevanta"));
    QVERIFY(WriteAll(good, kGoodFile));
    const QStringList atStart = State();
    OpenFileAtStart(*form, dir->filePath(QStringLiteral("missing.brevanta")));
    const QStringList failures = reports->Take();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].startsWith(QStringLiteral("Cannot open ")), qPrintable(failures[0]));
    QCOMPARE(State(), atStart);

    OpenFileAtStart(*form, good);
    QCOMPARE(Shown(Grid("m1")), (QStringList{"11", "12"}));
    QCOMPARE(Shown(Grid("m2")), (QStringList{"21", "22"}));
    QCOMPARE(Control<QLabel>("c1")->text(), QStringLiteral("2"));
    QTRY_COMPARE(RecentWorkFiles(), QStringList{good});
    // Opened at the start, it is the file Save writes.
    TypeInCell("m2", 0, 1, QStringLiteral("23"));
    Save();
    QCOMPARE(asked, 0);
    QVERIFY(ReadAll(good).contains("[23]"));
}

void WorkFilesTest::saveWritesTheFileOnShow_data()
{
    // Steps: "start a" (the command line's file), "open a", "undo", "redo",
    // "type" (55 into matrix 1's first cell), "save", "save as c", "close"
    // (Exit, and Save in its question).
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("written"); // the file saved last; empty: none
    QTest::addColumn<QString>("said"); // none once the window has closed
    const struct {
        const char* name;
        QStringList steps;
        const char* written;
        const char* said;
    } cases[] = {
        {"Open a, Open b, Undo, Save", {"open a", "open b", "undo", "type", "save"}, "a", "Saved a.brevanta"},
        {"Open a, Open b, Undo, Redo, Save",
         {"open a", "open b", "undo", "redo", "type", "save"},
         "b",
         "Saved b.brevanta"},
        {"Open a, Open b, Undo, close and Save", {"open a", "open b", "undo", "type", "close"}, "a", ""},
        {"Open a, Undo, Save asks for a name", {"open a", "undo", "save"}, "", "Undid Open a.brevanta"},
        {"start a, Undo, Save asks for a name", {"start a", "undo", "save"}, "", "Undid Open a.brevanta"},
        {"start a, Undo, Redo, Save", {"start a", "undo", "redo", "type", "save"}, "a", "Saved a.brevanta"},
        {"Open a, Save as c, Undo typing, Save",
         {"open a", "type", "save as c", "undo", "save"},
         "c",
         "Saved c.brevanta"},
        {"Save as c, Open b, Undo, Save", {"save as c", "open b", "undo", "type", "save"}, "c", "Saved c.brevanta"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << c.steps << QString::fromUtf8(c.written) << QString::fromUtf8(c.said);
}

// Save writes the file whose work is on show: undoing an Open takes the
// file back with its work, Redo brings both again, and Save as gives the
// work on show its new file for good.
void WorkFilesTest::saveWritesTheFileOnShow()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, written);
    QFETCH(QString, said);
    const QStringList names{"a", "b", "c"};
    QMap<QString, QByteArray> before;
    QVERIFY(!MakeFile(QStringLiteral("a.brevanta"), 11).isEmpty());
    QVERIFY(!MakeFile(QStringLiteral("b.brevanta"), 31).isEmpty());
    for (const QString& name : names) before[name] = ReadAll(dir->filePath(name + QStringLiteral(".brevanta")));

    int dialogs = 0;
    for (const QString& step : steps) {
        const QString file = dir->filePath(step.section(QLatin1Char(' '), -1) + QStringLiteral(".brevanta"));
        if (step == QLatin1String("start a")) OpenFileAtStart(*form, file);
        else if (step.startsWith(QLatin1String("open "))) {
            Choose(file);
            Open();
            ++dialogs;
        } else if (step == QLatin1String("undo")) Key(Qt::Key_Z, {}, Qt::ControlModifier);
        else if (step == QLatin1String("redo")) Key(Qt::Key_Z, {}, Qt::ControlModifier | Qt::ShiftModifier);
        else if (step == QLatin1String("type")) TypeInCell("m1", 0, 0, QStringLiteral("55"));
        else if (step == QLatin1String("save")) {
            Choose(QString()); // a name asked for is not given
            Save();
        } else if (step.startsWith(QLatin1String("save as "))) {
            Choose(file);
            SaveAs();
            ++dialogs;
        } else if (step == QLatin1String("close")) {
            AnswerInTurn({QStringLiteral("Save")});
            QTest::mouseClick(Control<QPushButton>("Button3"), Qt::LeftButton);
            QCOMPARE(questions.size(), 1);
            QVERIFY2(questions[0].contains(QStringLiteral("since %1.brevanta").arg(written)), qPrintable(questions[0]));
            QVERIFY(!form->isVisible());
        } else QFAIL(qPrintable(step));
        QCOMPARE(reports->Take(), QStringList{});
    }
    // Save asked for a name exactly where no file was on show.
    QCOMPARE(asked, dialogs + (written.isEmpty() ? 1 : 0));
    QCOMPARE(Announced(), said);
    for (const QString& name : names) {
        const QString file = dir->filePath(name + QStringLiteral(".brevanta"));
        if (name == written) QCOMPARE(FirstCellIn(file), Shown(Grid("m1")).first());
        else QVERIFY2(ReadAll(file) == before[name], qPrintable(name + QStringLiteral(".brevanta was written")));
    }
}

void WorkFilesTest::openAsksBeforeUnsavedWorkGoes_data()
{
    QTest::addColumn<bool>("recent"); // from the recent files, else Ctrl+O
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("failing"); // a's folder takes no file
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("saved");
    for (const bool recent : {false, true}) {
        const char* how = recent ? "recent file" : "Ctrl+O";
        QTest::addRow("%s, Cancel", how) << recent << "Cancel" << false << false << false;
        QTest::addRow("%s, Discard", how) << recent << "Discard" << false << true << false;
        QTest::addRow("%s, Save", how) << recent << "Save" << false << true << true;
        QTest::addRow("%s, Save fails", how) << recent << "Save" << true << false << false;
    }
}

// Open and the recent files ask before work with changes that are in no
// file gives way, before the file dialog opens or the file is read; Cancel,
// or a Save that fails, leaves everything as it was.
void WorkFilesTest::openAsksBeforeUnsavedWorkGoes()
{
    QFETCH(bool, recent);
    QFETCH(QString, answer);
    QFETCH(bool, failing);
    QFETCH(bool, opened);
    QFETCH(bool, saved);
    ReadOnlyFolder folder(dir->filePath(QStringLiteral("place")));
    const QString a = folder.Path(QStringLiteral("a.brevanta"));
    QVERIFY(WriteAll(a, QByteArray(kGoodFile).replace("11", "41")));
    const QString b = MakeFile(QStringLiteral("b.brevanta"), 31);
    const QByteArray aBefore = ReadAll(a);
    // b opened last, then a back on show by Undo: the list is b, a.
    Choose(a);
    Open();
    Choose(b);
    Open();
    Key(Qt::Key_Z, {}, Qt::ControlModifier);
    TypeInCell("m1", 1, 0, QStringLiteral("55"));
    const QStringList shown = State();
    const QStringList recentBefore = RecentWorkFiles();
    QCOMPARE(recentBefore, (QStringList{b, a}));
    asked = 0;

    if (failing) QVERIFY(folder.Lock());
    AnswerInTurn({answer});
    if (recent) OpenRecent(1);
    else Open();
    const QStringList failures = reports->Take();
    folder.Free();
    BackToWindow();

    QCOMPARE(questions.size(), 1);
    QVERIFY2(questions[0].startsWith(QStringLiteral("The matrices have changed since a.brevanta")),
             qPrintable(questions[0]));
    // The file dialog comes after the question, if at all.
    QCOMPARE(asked, !recent && answer != QLatin1String("Cancel") && !failing ? 1 : 0);
    QCOMPARE(failures.size(), failing ? 1 : 0);
    if (failing) QVERIFY2(failures[0].startsWith(QStringLiteral("Cannot save to %1").arg(a)), qPrintable(failures[0]));
    QCOMPARE(Shown(Grid("m1")).first(), opened ? QStringLiteral("31") : QStringLiteral("41"));
    if (!opened) QCOMPARE(State(), shown);
    QCOMPARE(Announced(), opened ? QStringLiteral("Opened b.brevanta") : QStringLiteral("Undid Open b.brevanta"));
    QCOMPARE(ReadAll(a) != aBefore, saved);
    if (saved) QCOMPARE(FirstCellIn(a), QStringLiteral("41"));
    // Opened or not, b is first and a second: a save of a, then b opened.
    QCOMPARE(RecentWorkFiles(), recentBefore);
}

void WorkFilesTest::saveAsksBeforeReplacingAFileChangedElsewhere_data()
{
    QTest::addColumn<QString>("way"); // "Ctrl+S", or "close" (Exit, Save in its question)
    QTest::addColumn<QString>("answer"); // "Enter": the key, on the default button
    QTest::addColumn<QString>("kept"); // what lesson.brevanta holds after: "theirs", "ours"
    const struct {
        const char* name;
        const char* way;
        const char* answer;
        const char* kept;
    } cases[] = {
        {"Cancel", "Ctrl+S", "Cancel", "theirs"},
        {"Enter", "Ctrl+S", "Enter", "theirs"},
        {"Replace", "Ctrl+S", "Replace", "ours"},
        {"Save as", "Ctrl+S", "Save as\u2026", "theirs"},
        {"close, Cancel", "close", "Cancel", "theirs"},
        {"close, Replace", "close", "Replace", "ours"},
        {"deleted", "Ctrl+S", "", "ours"},
    };
    for (const auto& c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.way) << QString::fromUtf8(c.answer) << QString::fromUtf8(c.kept);
}

// Another program rewrites the file between Open and Save, keeping its
// length and modification time: Save notices and asks, naming the file,
// and replaces it only if told so. A file deleted meanwhile is made anew
// without a question: there is nothing to lose.
void WorkFilesTest::saveAsksBeforeReplacingAFileChangedElsewhere()
{
    QFETCH(QString, way);
    QFETCH(QString, answer);
    QFETCH(QString, kept);
    const QString lesson = MakeFile(QStringLiteral("lesson.brevanta"), 11);
    const QString other = dir->filePath(QStringLiteral("other.brevanta"));
    Choose(lesson);
    Open();
    TypeInCell("m2", 0, 0, QStringLiteral("55"));

    QFile file(lesson);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    file.close();
    const QByteArray theirs = QByteArray(kGoodFile).replace("11", "99");
    if (answer.isEmpty()) QVERIFY(QFile::remove(lesson));
    else {
        QVERIFY(WriteAll(lesson, theirs));
        QVERIFY(file.open(QIODevice::ReadWrite) && file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
    }

    Choose(other);
    asked = 0;
    bool enterAsked = false;
    QString enterQuestion;
    if (answer == QLatin1String("Enter")) AnswerQuestionWith(Qt::Key_Return, enterAsked, enterQuestion);
    else if (way == QLatin1String("close")) AnswerInTurn({QStringLiteral("Save"), answer});
    else if (!answer.isEmpty()) AnswerInTurn({answer});
    if (way == QLatin1String("close")) QTest::mouseClick(Control<QPushButton>("Button3"), Qt::LeftButton);
    else Save();
    QCOMPARE(reports->Take(), QStringList{});

    if (enterAsked) questions << enterQuestion;
    const QStringList changed = questions.filter(QStringLiteral("changed by another program"));
    QCOMPARE(changed.size(), answer.isEmpty() ? 0 : 1);
    if (!changed.isEmpty())
        QVERIFY2(changed[0].startsWith(QStringLiteral("lesson.brevanta has been changed by another program")),
                 qPrintable(changed[0]));
    if (kept == QLatin1String("theirs")) QCOMPARE(ReadAll(lesson), theirs);
    else QCOMPARE(FirstCellIn(lesson), QStringLiteral("11"));
    QVERIFY(ReadAll(lesson).contains("[55]") == (kept == QLatin1String("ours")));
    const bool savedAs = answer == QStringLiteral("Save as\u2026");
    QCOMPARE(asked, savedAs ? 1 : 0);
    QCOMPARE(QFile::exists(other), savedAs);
    if (savedAs) QVERIFY(ReadAll(other).contains("[55]"));
    // Closing goes on only once the work is in a file.
    if (way == QLatin1String("close")) QCOMPARE(form->isVisible(), kept == QLatin1String("theirs"));
    if (!savedAs) return;
    // The work's file is the new one from now on: saved there, unasked.
    BackToWindow();
    TypeInCell("m1", 1, 0, QStringLiteral("56"));
    Save();
    QCOMPARE(asked, 1);
    QVERIFY2(ReadAll(other).contains("[11, 56]"), ReadAll(other).constData());
    QCOMPARE(ReadAll(lesson), theirs);
}

void WorkFilesTest::goneRecentFileLeavesTheList_data()
{
    QTest::addColumn<bool>("gone"); // else there, but no Brevanta file
    QTest::newRow("deleted") << true;
    QTest::newRow("not a Brevanta file") << false;
}

// A recent file that is gone leaves the list, and the message says so; one
// that is there but cannot be opened stays, to be put right.
void WorkFilesTest::goneRecentFileLeavesTheList()
{
    QFETCH(bool, gone);
    const QString first = MakeFile(QStringLiteral("first.brevanta"), 11);
    const QString second = MakeFile(QStringLiteral("second.brevanta"), 12);
    for (const QString& file : {first, second}) {
        Choose(file);
        Open();
    }
    if (gone) QVERIFY(QFile::remove(first));
    else QVERIFY(WriteAll(first, "not JSON"));
    const QStringList shown = State();

    OpenRecent(2);
    const QStringList failures = reports->Take();
    QCOMPARE(failures.size(), 1);
    QVERIFY2(failures[0].startsWith(QStringLiteral("Cannot open %1: ").arg(first)), qPrintable(failures[0]));
    const QString removed = QStringLiteral(". It has been removed from the recent files.");
    QCOMPARE(failures[0].endsWith(removed), gone);
    QCOMPARE(RecentWorkFiles(), gone ? QStringList{second} : (QStringList{second, first}));
    QCOMPARE(State(), shown);
}

int main(int argc, char* argv[])
{
    // Never the user's own settings or recent files.
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication application(argc, argv);
    // Exit closes the window; the test goes on.
    QApplication::setQuitOnLastWindowClosed(false);
    WorkFilesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "WorkFilesTest.moc"
