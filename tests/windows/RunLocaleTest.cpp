// The locale of a run in German on a desktop in another language, set up as
// the program's start sets it up for --lang de: Qt's file dialog writes its
// dates in German, while the desktop's numbers and measures stay its own and
// every number the program writes stays plain decimal.
#include "ProgramWindows.h"
#include "WindowTestSupport.h"

#include "windows/Languages.h"
#include "windows/controls/StepLogView.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/worksheet/WorksheetWindow.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <memory>

using namespace brevanta;

namespace {

// The environment's locale variables as the test was started with them.
QByteArray startLcAll;
QByteArray startLcTime;

// Opens the worksheet window as a person does: Ctrl+T, then "Worksheet…".
WorksheetWindow* OpenWorksheet()
{
    Key(Qt::Key_T, {}, Qt::ControlModifier);
    PracticeWindow* practice = ShownWindow<PracticeWindow>();
    if (!practice || !QTest::qWaitForWindowActive(practice)) return nullptr;
    return OpenWorksheetFrom(*practice);
}

} // namespace

class RunLocaleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileDialogWritesDatesInTheLanguageOfTheRun();
    void desktopNumbersMeasuresAndEnvironmentStay();
    void numbersTheProgramWritesStayPlainDecimal();

private:
    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> about;
};

void RunLocaleTest::initTestCase()
{
    QVERIFY(
        InstallLanguage(QStringLiteral("de"), {QStringLiteral(BREVANTA_LOCALE_DIR), QStringLiteral(BREVANTA_QM_DIR)}));
}

void RunLocaleTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    OpenProgram(form, about);
}

void RunLocaleTest::cleanup()
{
    CloseProgram(form, about);
    QCOMPARE(reports->Take(), QStringList{});
    reports.reset();
}

// The dialog of "Export PDF…", shown in the folder of a PDF file last
// changed on 5 March 2024 at 14:07: the file's line reads its date in German.
void RunLocaleTest::fileDialogWritesDatesInTheLanguageOfTheRun()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("week10.pdf")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("%PDF-1.4\n") > 0 && file.flush());
    QVERIFY(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
    file.close();

    WorksheetWindow* sheet = OpenWorksheet();
    QVERIFY(sheet);
    QVERIFY(QTest::qWaitForWindowActive(sheet));
    QString date;
    bool detailed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        // Whatever is found, the dialog goes, by Escape as a person sends it.
        const auto close = qScopeGuard([dialog] { QTest::keyClick(dialog, Qt::Key_Escape); });
        if (!QTest::qWaitFor([dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); })) return;
        // The file's folder, typed where the name goes, and Enter.
        Key(Qt::Key_A, {}, Qt::ControlModifier);
        Type(folder.path());
        Key(Qt::Key_Return);
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view) return;
        detailed = view->isVisible();
        const QAbstractItemModel* model = view->model();
        const bool listed = QTest::qWaitFor([&] {
            for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
                const QModelIndex name = model->index(row, 0, view->rootIndex());
                if (name.data().toString() == QLatin1String("week10.pdf")) {
                    date = name.siblingAtColumn(3).data().toString();
                    return true;
                }
            }
            return false;
        });
        if (!listed) date = QStringLiteral("(no week10.pdf in the dialog)");
    });
    QTest::mouseClick(sheet->exportPdf, Qt::LeftButton);
    QVERIFY(detailed);
    QCOMPARE(date, QStringLiteral("05.03.24 14:07"));
}

// Only the dates took the language of the run: the desktop's numbers and
// measures are as the environment names them, and the environment is as
// the run found it.
void RunLocaleTest::desktopNumbersMeasuresAndEnvironmentStay()
{
    QCOMPARE(qgetenv("LC_ALL"), startLcAll);
    QCOMPARE(qgetenv("LC_TIME"), startLcTime);
    const QByteArray named = startLcAll.isEmpty() ? qgetenv("LANG") : startLcAll;
    const QLocale desktop(QString::fromLatin1(named.isEmpty() ? QByteArray("C") : named));
    QVERIFY2(desktop.language() != QLocale::German, named.constData());
    const QLocale system = QLocale::system();
    QCOMPARE(system.decimalPoint(), desktop.decimalPoint());
    QCOMPARE(system.groupSeparator(), desktop.groupSeparator());
    QCOMPARE(system.measurementSystem(), desktop.measurementSystem());
    QCOMPARE(system.monthName(3, QLocale::LongFormat), QStringLiteral("März"));
}

// A product of numbers of four and more digits, negative ones among them:
// the log and the result write them plain, as in every language; so does
// the run's locale, which Qt's number fields use.
void RunLocaleTest::numbersTheProgramWritesStayPlainDecimal()
{
    ClickCell(form->m1, 0, 0);
    Type(QStringLiteral("1234"));
    ClickCell(form->m2, 0, 0);
    Type(QStringLiteral("-5"));
    QTest::mouseClick(form->butGo, Qt::LeftButton);
    QCOMPARE(form->m3->model()->index(0, 0).data().toString(), QStringLiteral("-6155")); // 1234 x -5 + 5 x 3 + 0 x 2
    QStringList lines;
    for (int row = 0; row < form->Memo1->model()->rowCount(); ++row)
        lines << form->Memo1->model()->index(row, 0).data().toString();
    QVERIFY2(lines.contains(QStringLiteral("1234 x -5 = -6170")), qPrintable(lines.mid(0, 6).join(u'\n')));
    QCOMPARE(QLocale().toString(-1234567), QStringLiteral("-1234567"));
    QCOMPARE(QLocale().language(), QLocale::German);
}

int main(int argc, char* argv[])
{
    startLcAll = qgetenv("LC_ALL");
    startLcTime = qgetenv("LC_TIME");
    // The settings of the run, the file dialog's among them, in a folder of
    // its own.
    QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // As the program's start does for --lang de, before the application
    // object.
    PrepareSystemLocale(RunLanguage(QStringLiteral("de")));
    QApplication application(argc, argv);
    RunLocaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RunLocaleTest.moc"
