// Whatever a person pastes into the main window, the window says what is
// wrong with it, loses nothing else and goes on working; and the error box
// stays on the screen however long the text it reports.
#include "WindowTestSupport.h"
#include "windows/Unit1.h"
#include "windows/base/FailureReport.h"
#include "windows/controls/MatrixGridView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <memory>

using namespace brevanta;

namespace {

const QStringList kSampleM1{"2", "5", "0", "1", "2", "4", "3", "1", "1"};
const QStringList kSampleM2{"5", "4", "2", "3", "1", "2", "2", "0", "1"};
const QStringList kSampleProduct{"25", "13", "14", "19", "6", "10", "20", "13", "9"};

QString NotAnInteger(const QString& text)
{
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid integer value.");
}

// A text of `length` characters made of `pattern` over and over.
QString Repeated(const QString& pattern, qsizetype length)
{
    return pattern.repeated(length / pattern.size() + 1).left(length);
}

// The largest text the cell editor holds, as a user can paste it.
constexpr qsizetype kLongest = 32767;

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pasteIntoACell_data();
    void pasteIntoACell();
    void pasteIntoABox_data();
    void pasteIntoABox();
    void longReportStaysOnTheScreen_data();
    void longReportStaysOnTheScreen();

private:
    template <typename T = QWidget>
    T* Control(const char* name) const
    {
        return Child<T>(*form, name);
    }
    void ClickCell(const char* grid, int col, int row) { ::ClickCell(Control<MatrixGridView>(grid), col, row); }
    void PressDoIt() { QTest::mouseClick(Control("butGo"), Qt::LeftButton); }
    // Both matrices hold their start-up texts, but for the cell of matrix 1
    // at `skip`, counted row by row.
    void CheckSamplesKept(qsizetype skip = -1)
    {
        QStringList m1 = Shown(Control<MatrixGridView>("m1"));
        QStringList expected = kSampleM1;
        if (skip >= 0) {
            m1.removeAt(skip);
            expected.removeAt(skip);
        }
        QCOMPARE(m1, expected);
        QCOMPARE(Shown(Control<MatrixGridView>("m2")), kSampleM2);
    }

    std::unique_ptr<ReportRecorder> reports;
    std::unique_ptr<TForm1> form;
};

void BadInputTest::init()
{
    reports = std::make_unique<ReportRecorder>();
    form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
}

void BadInputTest::cleanup()
{
    form.reset();
    // The recorder goes before the check, so that a failed test never leaves
    // the real message box in its place.
    const QStringList unread = reports->Take();
    reports.reset();
    QCOMPARE(unread, QStringList{}); // no test leaves a report unread
}

void BadInputTest::pasteIntoACell_data()
{
    // Pasted into cell (1, 0) of matrix 1, whose "5" is selected on entry.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("cell"); // what the cell holds afterwards
    QTest::addColumn<QString>("report"); // of "Do it!"; empty when it succeeds
    QTest::addColumn<qint64>("value"); // the cell's number when it succeeds

    const auto bad = [](const char* name, const QString& pasted) {
        QTest::newRow(name) << pasted << pasted << NotAnInteger(pasted) << qint64(0);
    };
    const auto good = [](const char* name, const QString& pasted, qint64 value) {
        QTest::newRow(name) << pasted << pasted << QString() << value;
    };
    bad("32767 digits", Repeated(QStringLiteral("9"), kLongest));
    const QString longer = Repeated(QStringLiteral("1234567890"), 40000);
    QTest::newRow("longer than the editor takes")
        << longer << longer.left(kLongest) << NotAnInteger(longer.left(kLongest)) << qint64(0);
    bad("markup", QStringLiteral("<b>7</b>"));
    bad("rich text", QStringLiteral("<html><body><img src=x><a href=\"x\">7</a></body></html>"));
    bad("tab between digits", QStringLiteral("1\t2"));
    bad("line break", QStringLiteral("7\r\n8"));
    bad("escape and bell", QStringLiteral("\x1b[31m7\a"));
    bad("NUL inside", QStringLiteral("7") + QChar(0) + QStringLiteral("8"));
    bad("Arabic-Indic digit", QStringLiteral("\u0663"));
    bad("full-width digits", QStringLiteral("\uff11\uff12"));
    bad("emoji", QStringLiteral("7\U0001F600"));
    bad("right-to-left override", QStringLiteral("\u202e12"));
    bad("leading byte order mark", QStringLiteral("\ufeff12"));
    bad("Latin-1 letters", QStringLiteral("\u00e9\u00df\u00ff"));
    bad("trailing space", QStringLiteral("12 "));
    bad("dollar alone", QStringLiteral("$"));
    bad("dollar minus one", QStringLiteral("$-1"));
    bad("hex beyond 32 bits", QStringLiteral("$100000000"));
    bad("hex with a letter beyond F", QStringLiteral("$FG"));
    bad("decimal beyond 32 bits", QStringLiteral("2147483648"));
    good("hex FF", QStringLiteral("$FF"), 255);
    good("hex lower case", QStringLiteral("$1a"), 26);
    good("hex all ones is -1", QStringLiteral("$FFFFFFFF"), -1);
    good("hex with leading zeros", QStringLiteral("$000000000007"), 7);
    good("leading spaces", QStringLiteral("   12"), 12);
    good("plus sign", QStringLiteral("+7"), 7);
    // The smallest number converts; times 3 it is too large, and we refuse
    // to wrap it.
    QTest::newRow("smallest number") << QStringLiteral("-2147483648") << QStringLiteral("-2147483648")
                                     << QStringLiteral("Integer overflow in -2147483648 x 3.") << qint64(0);
}

void BadInputTest::pasteIntoACell()
{
    QFETCH(QString, pasted);
    QFETCH(QString, cell);
    QFETCH(QString, report);
    QFETCH(qint64, value);
    auto* m1 = Control<MatrixGridView>("m1");
    auto* m3 = Control<MatrixGridView>("m3");

    ClickCell("m1", 1, 0);
    QCOMPARE(Focus(), m1->Editor());
    QCOMPARE(m1->Editor()->selectedText(), QStringLiteral("5"));
    Paste(pasted);
    QCOMPARE(m1->Editor()->text(), cell);
    QCOMPARE(m1->model()->index(0, 1).data().toString(), cell);
    QCOMPARE(reports->Take(), QStringList{}); // a paste into a cell is not judged yet

    PressDoIt();
    if (report.isEmpty()) {
        QCOMPARE(reports->Take(), QStringList{});
        // Row 0 of matrix 1 is (2, value, 0); the other rows are untouched.
        QStringList expected = kSampleProduct;
        expected[0] = QString::number(2 * 5 + value * 3 + 0 * 2);
        expected[1] = QString::number(2 * 4 + value * 1 + 0 * 0);
        expected[2] = QString::number(2 * 2 + value * 2 + 0 * 1);
        QCOMPARE(Shown(m3), expected);
    } else {
        QCOMPARE(reports->Take(), QStringList{report});
        QCOMPARE(Shown(m3), QStringList(9)); // stopped in the first result cell
    }
    CheckSamplesKept(1);
    QCOMPARE(m1->Editor()->text(), cell);
    for (const char* box : {"rows1", "cols1", "rows2", "cols2"})
        QCOMPARE(Control<QComboBox>(box)->currentText(), QStringLiteral("3"));
    QVERIFY(Control("butGo")->isEnabled());

    // Typing over the pasted text brings the window back to a normal product.
    ClickCell("m1", 1, 0);
    QCOMPARE(Focus(), m1->Editor());
    Key(Qt::Key_End);
    Key(Qt::Key_Home, {}, Qt::ShiftModifier);
    Type(QStringLiteral("5"));
    PressDoIt();
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(Shown(m3), kSampleProduct);
    CheckSamplesKept();
}

void BadInputTest::pasteIntoABox_data()
{
    // Pasted into the rows box of matrix 1 with its "3" selected. The box
    // holds one character, so the paste leaves the first one there.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("report"); // of the paste itself
    QTest::addColumn<int>("rows"); // of matrix 1 afterwards

    QTest::newRow("32767 characters from a digit")
        << QStringLiteral("2") + Repeated(QStringLiteral("x"), kLongest - 1) << QStringLiteral("2") << QString() << 2;
    QTest::newRow("32767 letters") << Repeated(QStringLiteral("x"), kLongest) << QStringLiteral("x")
                                   << NotAnInteger(QStringLiteral("x")) << 3;
    QTest::newRow("markup") << QStringLiteral("<b>5</b>") << QStringLiteral("<") << NotAnInteger(QStringLiteral("<"))
                            << 3;
    QTest::newRow("hex FF") << QStringLiteral("$FF") << QStringLiteral("$") << NotAnInteger(QStringLiteral("$")) << 3;
    QTest::newRow("tab") << QStringLiteral("\t4") << QStringLiteral("\t") << NotAnInteger(QStringLiteral("\t")) << 3;
    QTest::newRow("space") << QStringLiteral(" 4") << QStringLiteral(" ") << NotAnInteger(QStringLiteral(" ")) << 3;
    QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("4") << QString(QChar(0))
                         << NotAnInteger(QString(QChar(0))) << 3;
    QTest::newRow("Arabic-Indic digit") << QStringLiteral("\u0663") << QStringLiteral("\u0663")
                                        << NotAnInteger(QStringLiteral("\u0663")) << 3;
    QTest::newRow("Latin-1 letter") << QStringLiteral("\u00e97") << QStringLiteral("\u00e9")
                                    << NotAnInteger(QStringLiteral("\u00e9")) << 3;
    QTest::newRow("empty clipboard") << QString() << QString() << NotAnInteger(QString()) << 3;
}

void BadInputTest::pasteIntoABox()
{
    QFETCH(QString, pasted);
    QFETCH(QString, box);
    QFETCH(QString, report);
    QFETCH(int, rows);
    auto* rows1 = Control<QComboBox>("rows1");
    auto* m1 = Control<MatrixGridView>("m1");
    auto* m3 = Control<MatrixGridView>("m3");

    QTest::mouseClick(rows1->lineEdit(), Qt::LeftButton);
    QCOMPARE(Focus(), static_cast<QWidget*>(rows1));
    Key(Qt::Key_End);
    Key(Qt::Key_Home, {}, Qt::ShiftModifier);
    QCOMPARE(rows1->lineEdit()->selectedText(), QStringLiteral("3"));
    Paste(pasted);
    QCOMPARE(rows1->currentText(), box);
    QCOMPARE(reports->Take(), report.isEmpty() ? QStringList{} : QStringList{report});
    QCOMPARE(Control<QLabel>("r1")->text(), QString::number(rows));
    QCOMPARE(m1->model()->rowCount(), rows);
    QCOMPARE(m3->model()->rowCount(), rows);
    QCOMPARE(rows1->count(), 9); // nothing was added to the list

    // The product works with what the labels hold, whatever the box shows.
    PressDoIt();
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(Shown(m3), kSampleProduct.mid(0, 3 * rows));

    // A digit typed into the box puts everything back.
    QTest::mouseClick(rows1->lineEdit(), Qt::LeftButton);
    Type(QStringLiteral("3"));
    QCOMPARE(rows1->currentText(), QStringLiteral("3"));
    QCOMPARE(Control<QLabel>("r1")->text(), QStringLiteral("3"));
    PressDoIt();
    QCOMPARE(reports->Take(), QStringList{});
    QCOMPARE(Shown(m3), kSampleProduct);
    CheckSamplesKept();
}

void BadInputTest::longReportStaysOnTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");
    QTest::newRow("usual report") << NotAnInteger(QStringLiteral("1-2")) << false;
    QTest::newRow("overflow report") << QStringLiteral("Integer overflow in the total 2147483647 + 1.") << false;
    QTest::newRow("a few lines") << NotAnInteger(QStringLiteral("1\n2\n3")) << false;
    QTest::newRow("32767 letters") << NotAnInteger(Repeated(QStringLiteral("x"), kLongest)) << true;
    QTest::newRow("32767 wide letters") << NotAnInteger(Repeated(QStringLiteral("W"), kLongest)) << true;
    QTest::newRow("32767 words") << NotAnInteger(Repeated(QStringLiteral("ab "), kLongest)) << true;
    QTest::newRow("32767 line breaks") << NotAnInteger(Repeated(QStringLiteral("\n"), kLongest)) << true;
    QTest::newRow("32767 ideographs") << NotAnInteger(Repeated(QStringLiteral("\u6f22"), kLongest)) << true;
    QTest::newRow("32767 units of emoji") << NotAnInteger(Repeated(QStringLiteral("\U0001F600"), kLongest - 1)) << true;
}

void BadInputTest::longReportStaysOnTheScreen()
{
    QFETCH(QString, text);
    QFETCH(bool, shortened);
    // The screen the box must fit on, whatever screen this test runs on.
    const QSize screen(1024, 768);
    const QString caption = ApplicationTitle(QCoreApplication::applicationFilePath());
    const auto fits = [&](const QWidget* box) {
        for (const QSize size : {box->size(), box->sizeHint(), box->frameGeometry().size()}) {
            QVERIFY2(size.width() <= screen.width() && size.height() <= screen.height(),
                     qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
        }
    };
    const auto inspect = [&](QMessageBox* box) {
        QCOMPARE(box->windowTitle(), caption);
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->windowModality(), Qt::ApplicationModal);
        fits(box);
        if (!shortened) {
            QCOMPARE(box->text(), text);
            QCOMPARE(box->detailedText(), QString());
            QCOMPARE(box->buttons().size(), 1); // no details button
            return;
        }
        // The beginning of the text, marked as cut; the whole of it, exactly,
        // in the details.
        QCOMPARE(box->detailedText(), text);
        QString shown = box->text();
        QVERIFY(shown.endsWith(QChar(0x2026)));
        shown.chop(1);
        shown.remove(QChar(0x200b)); // break opportunities the box may add
        QVERIFY(!shown.isEmpty());
        QVERIFY(text.startsWith(shown));
        QAbstractButton* details = nullptr;
        for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QMessageBox::ActionRole) details = button;
        QVERIFY(details);
        QTest::mouseClick(details, Qt::LeftButton);
        QCoreApplication::processEvents();
        fits(box);
    };
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        shown = true;
        inspect(box);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    // A box the checks could not reach must not hold the test up.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, this, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    guard.start(10000);
    ShowErrorBox(caption, text);
    QVERIFY(shown);
}

QTEST_MAIN(BadInputTest)
#include "BadInputTest.moc"
