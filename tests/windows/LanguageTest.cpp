// The windows in other languages: in a pseudo-translation that wraps every
// marked text in [! and !], nothing shown or spoken may be left unwrapped;
// in German the windows, the log and an error read German over the
// accessibility tree; in every language and at every zoom level each window
// shows its texts whole.
#include "FileFaults.h"
#include "ProgramWindows.h"
#include "ShownWhole.h"
#include "WindowTestSupport.h"

#include "windows/Languages.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/Announcer.h"
#include "windows/base/PaperOutput.h"
#include "windows/base/ProgramSettings.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/files/WorkFiles.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/view/WindowZoom.h"
#include "windows/worksheet/WorksheetWindow.h"
#include "workbench/view/Zoom.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace brevanta;

namespace {

// The text with every [!...!] taken out, innermost first: what is left was
// not translated. A sentence made of others (a verdict of two status lines)
// wraps them inside its own wrapping.
QString Unwrapped(QString text)
{
    for (;;) {
        const qsizetype open = text.lastIndexOf(QLatin1String("[!"));
        if (open < 0) break;
        const qsizetype close = text.indexOf(QLatin1String("!]"), open + 2);
        if (close < 0) break;
        text.remove(open, close + 2 - open);
    }
    return text;
}

// Words are runs of two or more letters; numbers, signs and the single "x"
// between two factors are the same in every language.
bool HasWords(const QString& text)
{
    int run = 0;
    for (const QChar ch : text) {
        run = ch.isLetter() ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

using shown_whole::PathOf;

// Whether `text` is the name of a shortcut as Qt writes it ("Ctrl+P").
bool IsShortcutName(const QString& text)
{
    const QKeySequence keys = QKeySequence::fromString(text, QKeySequence::NativeText);
    return !keys.isEmpty() && keys.toString(QKeySequence::NativeText) == text;
}

// Every text of `window` a user sees or hears: captions, titles, items,
// tooltips and placeholders, the lines of lists and grids, the names and
// descriptions assistive technology reads (of the controls and of their
// cells and lines), and the actions of its menus.
class Texts {
public:
    void Add(const QString& text, const QObject* where, const char* what)
    {
        if (!text.isEmpty()) found_.append({text, PathOf(where) + QLatin1String(" (") + QLatin1String(what) + u')'});
    }

    void AddAccessible(QAccessibleInterface* accessible, const QObject* where, int depth)
    {
        if (!accessible || depth > 2) return;
        Add(accessible->text(QAccessible::Name), where, "accessible name");
        // Qt describes a control by its tooltip, which may name its keys.
        if (const QString description = accessible->text(QAccessible::Description); !IsShortcutName(description))
            Add(description, where, "accessible description");
        // Cells, lines and headers have no widget of their own.
        for (int i = 0; i < accessible->childCount(); ++i) {
            QAccessibleInterface* child = accessible->child(i);
            if (child && child->object() == nullptr) AddAccessible(child, where, depth + 1);
        }
    }

    void AddWindow(QWidget* window)
    {
        Add(window->windowTitle(), window, "window title");
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        widgets.prepend(window);
        for (QWidget* widget : widgets) {
            // Hidden controls say nothing, but an announcer speaks while it
            // takes no room.
            if (!widget->isVisible() && !qobject_cast<Announcer*>(widget)) continue;
            if (auto* label = qobject_cast<QLabel*>(widget)) Add(label->text(), widget, "caption");
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) Add(button->text(), widget, "caption");
            if (auto* box = qobject_cast<QGroupBox*>(widget)) Add(box->title(), widget, "title");
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) Add(edit->placeholderText(), widget, "placeholder");
            if (auto* combo = qobject_cast<QComboBox*>(widget))
                for (int i = 0; i < combo->count(); ++i) Add(combo->itemText(i), widget, "item");
            if (auto* view = qobject_cast<QAbstractItemView*>(widget)) {
                const QAbstractItemModel* model = view->model();
                for (int row = 0; row < model->rowCount(); ++row)
                    for (int col = 0; col < model->columnCount(); ++col)
                        Add(model->index(row, col).data().toString(), widget, "line");
            }
            // A tooltip that names a shortcut is worded by Qt's own catalog.
            if (!IsShortcutName(widget->toolTip())) Add(widget->toolTip(), widget, "tooltip");
            AddAccessible(QAccessible::queryAccessibleInterface(widget), widget, 0);
        }
        // After a tab, a menu entry shows its shortcut, worded by Qt's own
        // catalog ("Strg+P").
        for (const QAction* action : window->findChildren<QAction*>())
            if (!action->isSeparator()) Add(action->text().section(u'\t', 0, 0), action, "action");
    }

    // Every text found, as it reads.
    QStringList All() const
    {
        QStringList texts;
        for (const auto& found : found_) texts << found.text;
        return texts;
    }

    // "text" at place, one a line, for each text with words outside [!...!].
    QString Untranslated() const
    {
        QStringList lines;
        for (const auto& [text, where] : found_)
            if (HasWords(Unwrapped(text))) lines << QStringLiteral("\"%1\" at %2").arg(text, where);
        lines.removeDuplicates();
        return lines.join(u'\n');
    }

private:
    struct Found {
        QString text;
        QString where;
    };
    QList<Found> found_;
};

// A Brevanta file whose second row of matrix 1, on line 4, is one entry short.
const QByteArray kShortRowFile = R"({
  "version": 1,
  "matrix1": {"rows": 2, "columns": 2, "cells": [[11, 12],
                                                  [13]]},
  "matrix2": {"rows": 2, "columns": 1, "cells": [[21], [22]]}
}
)";

const QByteArray kGoodFile = R"({
  "version": 1,
  "matrix1": {"rows": 1, "columns": 2, "cells": [[11, 12]]},
  "matrix2": {"rows": 2, "columns": 1, "cells": [[21], [22]]}
}
)";

// What is wrong with how a pseudo-translated "Cannot open <path>: <reason>"
// is marked; empty when it is right. The frame's wrapping would hide an
// unmarked reason inside it, so each part is looked at on its own: the
// reason is a marked sentence, or the marked "line N: ..." around one.
QString BadlyMarkedOpenFailure(const QString& report, const QString& path)
{
    const QString head = QStringLiteral("[!Cannot open %1: ").arg(QDir::toNativeSeparators(path));
    // The error box ends a message without a full stop with one.
    const QString whole = report.endsWith(QLatin1String("!].")) ? report.chopped(1) : report;
    if (!whole.startsWith(head) || !whole.endsWith(QLatin1String("!]"))) return QStringLiteral("not in its frame");
    QString reason = whole.mid(head.size(), whole.size() - head.size() - 2);
    static const QRegularExpression lineFrame(QStringLiteral("^\\[!line \\d+: (.*)!\\]$"));
    if (const QRegularExpressionMatch match = lineFrame.match(reason); match.hasMatch()) reason = match.captured(1);
    if (!reason.startsWith(QLatin1String("[!")) || !reason.endsWith(QLatin1String("!]")) || HasWords(Unwrapped(reason)))
        return QStringLiteral("the reason \"%1\" is not marked").arg(reason);
    return {};
}

// Open… on the file at `path`: the test's chooser stands in for the file
// dialog, which would wait for a person.
void OpenThroughTheMenu(const QString& path)
{
    SetWorkFileChooser([path](QWidget*, FileChoice, const QString&) { return path; });
    Key(Qt::Key_O, {}, Qt::ControlModifier);
    SetWorkFileChooser({});
}

// Opens the worksheet window from the main window's menu by the keyboard:
// the entry whose caption holds `caption`, whatever the language wraps
// around it.
WorksheetWindow* OpenWorksheetFromMenu(QWidget& form, const QString& caption)
{
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) return nullptr;
    // Set after the wait, which runs the event loop: the menu the key opens
    // runs its own, in which this picks the entry.
    QTimer::singleShot(0, [caption] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (int i = 0; i <= menu->actions().size(); ++i) {
            const QAction* active = menu->activeAction();
            if (active && active->text().contains(caption)) break;
            QTest::keyClick(menu, Qt::Key_Down);
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    return ShownWindow<WorksheetWindow>();
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pseudoTranslationLeavesNothingUnwrapped();
    void germanStartReadsGermanOverTheAccessibilityTree();
    void germanWorksheetSaysWhyASheetCodeIsRefused();
    void practiceWindowReadsAsItAlwaysHas_data();
    void practiceWindowReadsAsItAlwaysHas();
    void everyTextShowsWholeInEveryWindow_data();
    void everyTextShowsWholeInEveryWindow();
    void tooltipsNameTheirKeysAsTheMenusDo_data();
    void tooltipsNameTheirKeysAsTheMenusDo();
    void unknownLanguagesStayEnglish();

private:
    void Use(const QString& language);

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
};

void LanguageTest::init()
{
    ProgramSettings().remove(QStringLiteral("files"));
    reports = std::make_unique<ReportRecorder>();
}

void LanguageTest::cleanup()
{
    CloseProgram(form, about);
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<PracticeWindow*>(widget)) delete widget;
    reports.reset();
    SetWorkFileChooser({});
    ProgramSettings().remove(QStringLiteral("files"));
    // The other tests of the program read English.
    QVERIFY(InstallLanguage(QStringLiteral("en"), {}));
}

void LanguageTest::Use(const QString& language)
{
    const bool pseudo = language == QLatin1String("pseudo");
    const CatalogFolders folders = pseudo
        ? CatalogFolders{QStringLiteral(BREVANTA_PSEUDO_LOCALE), QStringLiteral(BREVANTA_PSEUDO_TRANSLATIONS)}
        : CatalogFolders{QStringLiteral(BREVANTA_LOCALE_DIR), QStringLiteral(BREVANTA_QM_DIR)};
    QVERIFY2(InstallLanguage(language, folders), qPrintable(language));
}

void LanguageTest::pseudoTranslationLeavesNothingUnwrapped()
{
    Use(QStringLiteral("pseudo"));
    OpenProgram(form, about);
    const auto untranslatedNow = [&] {
        Texts now;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible()) now.AddWindow(window);
        for (const QString& report : reports->Take()) now.Add(report, nullptr, "error report");
        return now.Untranslated();
    };
    const auto check = [&](const char* step) {
        const QString untranslated = untranslatedNow();
        QVERIFY2(untranslated.isEmpty(),
                 qPrintable(QStringLiteral("after %1, shown or spoken but not marked for "
                                           "translation:\n%2")
                                .arg(QLatin1String(step), untranslated)));
    };
    check("the start");

    // A product: the log, its lines' descriptions, the result and what is said.
    QTest::mouseClick(Child<QPushButton>(*form, "butGo"), Qt::LeftButton);
    check("Do it!");
    Child<QListView>(*form, "Memo1")->setFocus();
    Key(Qt::Key_Down);
    check("a log line selected");

    // The verdict flips: the status lines and what a screen reader hears.
    Child<QComboBox>(*form, "cols1")->setFocus();
    Type(QStringLiteral("2"));
    check("a dimension that does not fit");
    Type(QStringLiteral("3"));

    // A cell that is no number, and "Do it!" on it: the error.
    auto* m1 = Child<MatrixGridView>(*form, "m1");
    ClickCell(m1, 0, 0);
    Type(QStringLiteral("-"));
    QTest::mouseClick(Child<QPushButton>(*form, "butGo"), Qt::LeftButton);
    check("a bad cell");

    // The About window.
    QTest::mouseClick(Child<QPushButton>(*form, "Button4"), Qt::LeftButton);
    QVERIFY(about->isVisible());
    check("About");
    about->hide();

    // Files: a bad one opened through Open…, which reports why; a good one,
    // announced; the recent files in the menu; and the question about
    // unsaved changes as the window closes.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bad = dir.filePath(QStringLiteral("bad.brevanta"));
    const QString good = dir.filePath(QStringLiteral("good.brevanta"));
    QVERIFY(WriteAll(bad, kShortRowFile) && WriteAll(good, kGoodFile));
    // Text that is no JSON, an empty file, another version, a folder and a
    // file too large to read: each reason in its own words.
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("text.brevanta")), "3 3\n1 2 3\n"));
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("empty.brevanta")), ""));
    QVERIFY(WriteAll(dir.filePath(QStringLiteral("v2.brevanta")), "{\"version\": 2}"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("folder.brevanta"))));
    QFile huge(dir.filePath(QStringLiteral("huge.brevanta")));
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(2 * 1024 * 1024));
    huge.close();
    for (const char* name :
         {"bad.brevanta", "text.brevanta", "empty.brevanta", "v2.brevanta", "folder.brevanta", "huge.brevanta"}) {
        const QString file = dir.filePath(QLatin1String(name));
        OpenThroughTheMenu(file);
        const QStringList failures = reports->Take();
        QCOMPARE(failures.size(), 1);
        const QString fault = BadlyMarkedOpenFailure(failures[0], file);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("%1: %2 in %3").arg(QLatin1String(name), fault, failures[0])));
        check(name);
    }
    OpenThroughTheMenu(good);
    check("a file opened");
    QCOMPARE(RecentWorkFiles(), QStringList{good});
    // The menu captions its recent files as it opens.
    QString inMenu;
    bool recentShown = false;
    ClickCell(Child<MatrixGridView>(*form, "m3"), 0, 0);
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (const QAction* action : menu->actions())
            recentShown = recentShown || action->text().contains(QLatin1String("good.brevanta"));
        inMenu = untranslatedNow();
        QTest::keyClick(menu, Qt::Key_Escape);
    });
    Key(Qt::Key_F10, {}, Qt::ShiftModifier);
    QVERIFY(recentShown);
    QVERIFY2(inMenu.isEmpty(), qPrintable(QStringLiteral("in the menu, not marked for translation:\n") + inMenu));
    // The question as the window closes with a changed cell; Cancel keeps
    // it open. The box's buttons are Qt's, from Qt's own catalogs.
    ClickCell(Child<MatrixGridView>(*form, "m1"), 1, 0);
    Type(QStringLiteral("5"));
    QString inQuestion;
    bool asked = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        asked = true;
        Texts question;
        question.Add(box->windowTitle(), box, "window title");
        question.Add(box->text(), box, "text");
        inQuestion = question.Untranslated();
        box->reject();
    });
    QTest::mouseClick(Child<QPushButton>(*form, "Button3"), Qt::LeftButton); // Exit
    QVERIFY(asked);
    QVERIFY2(inQuestion.isEmpty(),
             qPrintable(QStringLiteral("in the question, not marked for translation:\n") + inQuestion));
    QVERIFY(form->isVisible());

    // Practice: a task, a wrong answer checked, and a code that is no code.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    PracticeWindow* practice = ShownWindow<PracticeWindow>();
    QVERIFY(practice);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    QTest::mouseClick(Child<QPushButton>(*practice, "newTask"), Qt::LeftButton);
    check("a new task");
    QTest::mouseClick(Child<QPushButton>(*practice, "check"), Qt::LeftButton);
    check("a check of an empty answer");
    Child<QLineEdit>(*practice, "codeEntry")->setFocus();
    Type(QStringLiteral("OOOOOOOO"));
    QTest::mouseClick(Child<QPushButton>(*practice, "openCode"), Qt::LeftButton);
    check("a code that is no code");
    practice->hide();

    // The worksheet window: a new sheet, a sheet code that is no code, and
    // the sheet written as a PDF and as a Moodle quiz.
    WorksheetWindow* sheet = OpenWorksheetFromMenu(*form, QStringLiteral("Worksheet"));
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    check("the worksheet window");
    QTest::mouseClick(Child<QPushButton>(*sheet, "newSheet"), Qt::LeftButton);
    check("a new sheet");
    Child<QLineEdit>(*sheet, "sheetCodeEntry")->setFocus();
    Type(QStringLiteral("OOOOOOOOOO"));
    QTest::mouseClick(Child<QPushButton>(*sheet, "openSheetCode"), Qt::LeftButton);
    check("a sheet code that is no code");
    QTemporaryDir sheetDir;
    QVERIFY(sheetDir.isValid());
    const SavePathChooser previous = SetSavePathChooser(
        [&](QWidget*, const QString&) { return sheetDir.filePath(QStringLiteral("sheet")); });
    const auto restore = qScopeGuard([&] { SetSavePathChooser(previous); });
    QTest::mouseClick(Child<QPushButton>(*sheet, "exportPdf"), Qt::LeftButton);
    check("a sheet saved as PDF");
    QTest::mouseClick(Child<QPushButton>(*sheet, "exportQuiz"), Qt::LeftButton);
    check("a sheet saved as a quiz");
}

void LanguageTest::germanStartReadsGermanOverTheAccessibilityTree()
{
    Use(QStringLiteral("de"));
    OpenProgram(form, about);
    const auto name = [&](const char* control) {
        return QAccessible::queryAccessibleInterface(Child(*form, control))->text(QAccessible::Name);
    };
    QCOMPARE(name("butGo"), QStringLiteral("Los!"));
    QCOMPARE(name("Label10"), QStringLiteral("Zeilen"));
    QCOMPARE(name("stat1"), QStringLiteral("Diese Zahlen sind gleich, die Matrizen sind multiplizierbar"));
    QCOMPARE(name("m1"), QStringLiteral("Matrix 1"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Brevanta von Tolvey"));

    QTest::mouseClick(Child<QPushButton>(*form, "butGo"), Qt::LeftButton);
    QAccessibleInterface* log = QAccessible::queryAccessibleInterface(Child(*form, "Memo1"));
    QVERIFY(log->childCount() >= 5);
    QStringList lines;
    for (int i = 0; i < 5; ++i) lines << log->child(i)->text(QAccessible::Name);
    QCOMPARE(lines,
             (QStringList{QStringLiteral("Jetzt bei Zeile 0, Spalte 0"), QStringLiteral("2 x 5 = 10"),
                          QStringLiteral("10 zur Summe addiert, sie ist jetzt 10"), QStringLiteral("5 x 3 = 15"),
                          QStringLiteral("15 zur Summe addiert, sie ist jetzt 25")}));
    QCOMPARE(form->announcer->Text(), QStringLiteral("Ergebnis 3 mal 3 fertig, 81 Zeilen im Protokoll"));

    ClickCell(Child<MatrixGridView>(*form, "m1"), 1, 0);
    Type(QStringLiteral("-"));
    QTest::mouseClick(Child<QPushButton>(*form, "butGo"), Qt::LeftButton);
    QCOMPARE(reports->Take(), QStringList{QStringLiteral("„-“ ist keine gültige ganze Zahl.")});

    // A file that cannot be opened, in German.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString bad = dir.filePath(QStringLiteral("kurz.brevanta"));
    QVERIFY(WriteAll(bad, kShortRowFile));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    OpenThroughTheMenu(bad);
    QCOMPARE(reports->Take(),
             QStringList{QStringLiteral("%1 kann nicht geöffnet werden: Zeile 4 der Datei: Zeile 2 von Matrix 1 "
                                        "hat 1 Eintrag, 2 erwartet.")
                             .arg(QDir::toNativeSeparators(bad))});

    // Qt's own texts come from Qt's German catalog.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
}

void LanguageTest::germanWorksheetSaysWhyASheetCodeIsRefused()
{
    Use(QStringLiteral("de"));
    OpenProgram(form, about);
    WorksheetWindow* sheet = OpenWorksheetFromMenu(*form, QStringLiteral("Arbeitsblatt"));
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QCOMPARE(sheet->windowTitle(), QStringLiteral("Arbeitsblatt"));
    Child<QLineEdit>(*sheet, "sheetCodeEntry")->setFocus();
    Type(QStringLiteral("23456"));
    QTest::mouseClick(Child<QPushButton>(*sheet, "openSheetCode"), Qt::LeftButton);
    const QString refusal = QStringLiteral(
        "Dieser Arbeitsblattcode l\u00E4sst sich nicht \u00F6ffnen: Ein Arbeitsblattcode hat 10 Zeichen, dieser hat 5");
    QCOMPARE(Child<QLabel>(*sheet, "sheetCodeMessage")->text(), refusal);
    QCOMPARE(sheet->announcer->Text(), refusal);
}

void LanguageTest::practiceWindowReadsAsItAlwaysHas_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("texts");
    // Its captions, items, placeholder, accessible names and descriptions,
    // word for word as the windows' own catalogs had them before the core
    // took them over, mnemonics and all.
    QTest::newRow("de") << QStringLiteral("de")
                        << QStringList{
                               "Üben",
                               "Aufgabe",
                               "&Zeilen von Matrix 1:",
                               "Zeilen von Matrix 1",
                               "Spal&ten von Matrix 1 = Zeilen von Matrix 2:",
                               "Spalten von Matrix 1, Zeilen von Matrix 2",
                               "Spa&lten von Matrix 2:",
                               "Spalten von Matrix 2",
                               "&Einträge:",
                               "Einträge",
                               "0 bis 9",
                               "-9 bis 9",
                               "-99 bis 99",
                               "&Neue Aufgabe",
                               "&Code öffnen:",
                               "Aufgabencode öffnen",
                               "8 Zeichen",
                               "Ö&ffnen",
                               "Matrix &1",
                               "Erster Faktor der Aufgabe",
                               "Matrix &2",
                               "Zweiter Faktor der Aufgabe",
                               "&Dein Produkt",
                               "Gib hier Matrix 1 mal Matrix 2 ein",
                               "&Prüfen",
                               "&Rechenweg zeigen",
                               "Multipliziert die Aufgabe im Hauptfenster und wählt den Rechenweg der ersten falschen "
                               "Zelle aus",
                               "&Arbeitsblatt…",
                               "Erstellt ein Aufgabenblatt für die ganze Klasse",
                           };
    QTest::newRow("es") << QStringLiteral("es")
                        << QStringList{
                               "Práctica",
                               "Tarea",
                               "&Filas de la matriz 1:",
                               "Filas de la matriz 1",
                               "Col&umnas de la matriz 1 = filas de la matriz 2:",
                               "Columnas de la matriz 1, filas de la matriz 2",
                               "Co&lumnas de la matriz 2:",
                               "Columnas de la matriz 2",
                               "&Entradas:",
                               "Entradas",
                               "de 0 a 9",
                               "de -9 a 9",
                               "de -99 a 99",
                               "&Nueva tarea",
                               "Abrir un &código:",
                               "Abrir un código de tarea",
                               "8 caracteres",
                               "&Abrir",
                               "Matriz &1",
                               "Primer factor de la tarea",
                               "Matriz &2",
                               "Segundo factor de la tarea",
                               "Tu &producto",
                               "Escribe aquí la matriz 1 por la matriz 2",
                               "Co&mprobar",
                               "Mostrar los pa&sos",
                               "Multiplica la tarea en la ventana principal y selecciona los pasos de la primera celda "
                               "incorrecta",
                               "&Hoja de ejercicios…",
                               "Crea una hoja de ejercicios para toda la clase",
                           };
}

void LanguageTest::practiceWindowReadsAsItAlwaysHas()
{
    QFETCH(QString, language);
    QFETCH(QStringList, texts);
    Use(language);
    OpenProgram(form, about);
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    PracticeWindow* practice = ShownWindow<PracticeWindow>();
    QVERIFY(practice);
    Texts found;
    found.AddWindow(practice);
    QStringList shown = found.All();
    // A drop-down list reads its current item as its name on Linux: its own
    // name is asked for apart.
    for (const QComboBox* box : practice->findChildren<QComboBox*>()) shown << box->accessibleName();
    QStringList missing;
    for (const QString& text : texts)
        if (!shown.contains(text)) missing << text;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u'\n')));
    // The menu entry that opens it.
    QStringList entries;
    for (const QAction* action : form->findChildren<QAction*>()) entries << action->text().section(u'\t', 0, 0);
    QVERIFY2(entries.contains(language == QLatin1String("de") ? QStringLiteral("Üben…") : QStringLiteral("Práctica…")),
             qPrintable(entries.join(u'\n')));
}

void LanguageTest::everyTextShowsWholeInEveryWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("level");
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es")})
        for (const int level : kZoomLevels)
            QTest::newRow(qPrintable(QStringLiteral("%1 at %2 %").arg(language).arg(level))) << language << level;
}

// Every window of the program with its longest texts on show, in each
// language at each zoom level: no caption, item, value or cell is cut off,
// and no control covers a label's text.
void LanguageTest::everyTextShowsWholeInEveryWindow()
{
    QFETCH(QString, language);
    QFETCH(int, level);
    Use(language);
    OpenProgram(form, about);
    about->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    // Both status lines at their longest: the verdict of unequal dimensions.
    Child<QComboBox>(*form, "cols1")->setFocus();
    Type(QStringLiteral("2"));

    // Practice: a task of the widest entries, an empty answer checked and a
    // code refused, so that every line of it says something.
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    PracticeWindow* practice = ShownWindow<PracticeWindow>();
    QVERIFY(practice);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    practice->taskRange->setFocus();
    Key(Qt::Key_End);
    QCOMPARE(practice->taskRange->currentIndex(), practice->taskRange->count() - 1);
    QTest::mouseClick(practice->newTask, Qt::LeftButton);
    QTest::mouseClick(practice->check, Qt::LeftButton);
    practice->codeEntry->setFocus();
    Type(QStringLiteral("OOOOOOOO"));
    QTest::mouseClick(practice->openCode, Qt::LeftButton);
    QVERIFY(!practice->codeMessage->text().isEmpty());

    // The worksheet window, opened from the practice window, with a sheet
    // code refused.
    WorksheetWindow* sheet = OpenWorksheetFrom(*practice);
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    sheet->sheetCodeEntry->setFocus();
    Type(QStringLiteral("OOOOOOOOOO"));
    QTest::mouseClick(sheet->openSheetCode, Qt::LeftButton);
    QVERIFY(!sheet->sheetCodeMessage->text().isEmpty());

    Zoom* zoom = ZoomOf(*form);
    QVERIFY(zoom);
    zoom->SetLevel(level);
    QCOMPARE(zoom->Level(), level);

    QStringList cut;
    for (const QWidget* window : std::initializer_list<const QWidget*>{form.get(), about.get(), practice, sheet})
        cut << shown_whole::CutTexts(*window);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));

    // The status lines grow with their text, and stop short of "Do it!".
    const QRect go = Child(*form, "butGo")->geometry();
    for (const char* status : {"stat1", "stat2"})
        QVERIFY2(!Child(*form, status)->geometry().intersects(go),
                 qPrintable(QStringLiteral("%1 reaches into Do it!").arg(QLatin1String(status))));
}

void LanguageTest::tooltipsNameTheirKeysAsTheMenusDo_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "es"}) QTest::newRow(language) << QString::fromLatin1(language);
}

// A button's tooltip names its keys in the words of the language, as the
// main window's menu names the same keys after its entries: Qt's own.
void LanguageTest::tooltipsNameTheirKeysAsTheMenusDo()
{
    QFETCH(QString, language);
    Use(language);
    OpenProgram(form, about);
    // The keys a menu entry of the main window shows after its tab.
    const auto inMenu = [this](const QKeySequence& keys) {
        for (const QAction* action : form->findChildren<QAction*>())
            if (action->shortcuts().contains(keys) && action->text().contains(u'\t'))
                return action->text().section(u'\t', 1);
        return QString();
    };
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    PracticeWindow* practice = ShownWindow<PracticeWindow>();
    QVERIFY(practice);
    QVERIFY(QTest::qWaitForWindowActive(practice));
    WorksheetWindow* sheet = OpenWorksheetFrom(*practice);
    QVERIFY(sheet);

    const QKeySequence print(Qt::CTRL | Qt::Key_P);
    const QKeySequence pdf(Qt::CTRL | Qt::SHIFT | Qt::Key_E);
    QVERIFY(!inMenu(print).isEmpty());
    QCOMPARE(sheet->printSheet->toolTip(), inMenu(print));
    QCOMPARE(sheet->exportPdf->toolTip(), inMenu(pdf));
    // The keys of buttons without an entry in the main window's menu, read
    // back in the same words, are the keys that press them.
    const auto keysOf = [](const QWidget* button) {
        return QKeySequence::fromString(button->toolTip(), QKeySequence::NativeText);
    };
    QCOMPARE(keysOf(sheet->exportQuiz), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    QCOMPARE(keysOf(practice->check), QKeySequence(Qt::CTRL | Qt::Key_Enter));
}

void LanguageTest::unknownLanguagesStayEnglish()
{
    // No catalog for French: the program is in English, as written.
    QVERIFY(
        !InstallLanguage(QStringLiteral("fr"), {QStringLiteral(BREVANTA_LOCALE_DIR), QStringLiteral(BREVANTA_QM_DIR)}));
    OpenProgram(form, about);
    QCOMPARE(Child<QPushButton>(*form, "butGo")->text(), QStringLiteral("Do it!"));
    QCOMPARE(Child<QLabel>(*form, "stat1")->text(),
             QStringLiteral("These numbers are equal, the matrices can be multiplied"));
}

QTEST_MAIN(LanguageTest)
#include "LanguageTest.moc"
