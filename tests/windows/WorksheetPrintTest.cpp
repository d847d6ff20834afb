// The printed worksheet, read back with poppler's pdftotext as any PDF
// reader would show it: the words and where they stand on each page. The
// tasks are read back from the page alone, their factors split at the "×"
// and "=" printed between them, and checked against the sheet and against
// the answer key.
#include "windows/worksheet/WorksheetPrint.h"
#include "workbench/Exceptions.h"
#include "workbench/worksheet/Worksheet.h"

#include <QDir>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>

using namespace brevanta;

namespace {

struct Word {
    double xMin, yMin, xMax, yMax;
    QString text;
};

struct PdfPage {
    double width = 0;
    double height = 0;
    QList<Word> words;
};

QString Run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(tool), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every page's words with their boxes, in points from the top left corner.
QList<PdfPage> ReadPages(const QString& pdf)
{
    const QString html = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression tag(QStringLiteral(
        "<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<PdfPage> pages;
    for (auto it = tag.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (!m.captured(1).isEmpty()) {
            pages.append(PdfPage{m.captured(1).toDouble(), m.captured(2).toDouble(), {}});
        } else if (!pages.isEmpty()) {
            QString text = m.captured(7);
            text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            pages.last().words.append({m.captured(3).toDouble(), m.captured(4).toDouble(), m.captured(5).toDouble(),
                                       m.captured(6).toDouble(), text});
        }
    }
    return pages;
}

using Matrix = QList<QList<long long>>;

// Entries standing in rows: words whose tops are within a few points of
// each other are one row, read left to right.
Matrix Rows(QList<Word> entries)
{
    std::sort(entries.begin(), entries.end(), [](const Word& a, const Word& b) {
        return a.yMin < b.yMin - 2 || (std::abs(a.yMin - b.yMin) <= 2 && a.xMin < b.xMin);
    });
    Matrix rows;
    double rowTop = -100;
    for (const Word& word : entries) {
        if (word.yMin > rowTop + 2) {
            rows.append(QList<long long>());
            rowTop = word.yMin;
        }
        rows.last().append(word.text.toLongLong());
    }
    return rows;
}

// A task or a key entry as printed: its number's label, the task code after
// "code:", and the words in its part of the page.
struct Printed {
    int page = 0;
    Word label;
    QString code;
    QList<Word> words;

    QRectF Box() const
    {
        QRectF box(QPointF(label.xMin, label.yMin), QPointF(label.xMax, label.yMax));
        for (const Word& w : words) box |= QRectF(QPointF(w.xMin, w.yMin), QPointF(w.xMax, w.yMax));
        return box;
    }
    const Word* Find(const QString& text) const
    {
        for (const Word& w : words)
            if (w.text == text) return &w;
        return nullptr;
    }
    QList<Word> Entries(double from, double to) const
    {
        static const QRegularExpression integer(QStringLiteral("^-?\\d+$"));
        QList<Word> entries;
        for (const Word& w : words) {
            const double middle = (w.xMin + w.xMax) / 2;
            if (integer.match(w.text).hasMatch() && middle > from && middle < to) entries.append(w);
        }
        return entries;
    }
};

// The numbered pieces of pages [first, last), by number. A word belongs to
// the piece whose label is nearest above it in its row of pieces and
// nearest to its left; the footer under them all belongs to none.
std::map<int, Printed> ReadPieces(const QList<PdfPage>& pages, qsizetype first, qsizetype last)
{
    static const QRegularExpression number(QStringLiteral("^(\\d+)\\.$"));
    std::map<int, Printed> pieces;
    for (qsizetype p = first; p < last; ++p) {
        const QList<Word>& words = pages[p].words;
        double footer = pages[p].height;
        for (const Word& w : words)
            if (w.text == QStringLiteral("Page") || w.text == QStringLiteral("Sheet"))
                footer = std::min(footer, w.yMin - 1);
        QList<int> labels;
        for (const Word& w : words) {
            const QRegularExpressionMatch m = number.match(w.text);
            if (!m.hasMatch()) continue;
            const int n = m.captured(1).toInt();
            pieces[n].page = static_cast<int>(p);
            pieces[n].label = w;
            labels.append(n);
        }
        for (const Word& w : words) {
            if (w.yMin >= footer || number.match(w.text).hasMatch()) continue;
            double rowTop = -1;
            for (int n : labels)
                if (pieces[n].label.yMin <= w.yMin + 1) rowTop = std::max(rowTop, pieces[n].label.yMin);
            int owner = 0;
            for (int n : labels) {
                const Word& label = pieces[n].label;
                if (std::abs(label.yMin - rowTop) < 1 && label.xMin <= w.xMin + 1
                    && (!owner || label.xMin > pieces[owner].label.xMin))
                    owner = n;
            }
            if (owner) pieces[owner].words.append(w);
        }
        for (int n : labels) {
            Printed& piece = pieces[n];
            for (const Word& w : piece.words)
                if (w.text == QStringLiteral("code:")) {
                    const Word* next = nullptr;
                    for (const Word& v : piece.words)
                        if (std::abs(v.yMin - w.yMin) < 2 && v.xMin > w.xMax && (!next || v.xMin < next->xMin))
                            next = &v;
                    if (next) piece.code = next->text;
                }
        }
    }
    return pieces;
}

Matrix Expected(const std::vector<std::int32_t>& values, int rows, int cols)
{
    Matrix matrix(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) matrix[r].append(values[static_cast<std::size_t>(r * cols + c)]);
    return matrix;
}

Matrix Multiply(const Matrix& a, const Matrix& b)
{
    Matrix product(a.size());
    for (qsizetype r = 0; r < a.size(); ++r)
        for (qsizetype c = 0; c < b.value(0).size(); ++c) {
            long long sum = 0;
            for (qsizetype k = 0; k < b.size(); ++k) sum += a[r].value(k) * b[k][c];
            product[r].append(sum);
        }
    return product;
}

QPageLayout Paper(QPageSize::PageSizeId id)
{
    return QPageLayout(QPageSize(id), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

WorksheetSettings Settings(int tasks, bool mixed, int size, EntryRange range, bool key = true)
{
    WorksheetSettings settings;
    settings.tasks = tasks;
    settings.mixed = mixed;
    settings.rows1 = settings.inner = settings.cols2 = size;
    settings.range = range;
    settings.answerKey = key;
    return settings;
}

// A paged device that keeps what is drawn on it: each page's bracket lines
// (polylines) and texts, in the device's own units.
class RecordingEngine : public QPaintEngine {
public:
    struct Text {
        int page;
        QPointF at;
        QString text;
    };
    struct Line {
        int page;
        QPolygonF points;
    };

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    Type type() const override { return QPaintEngine::User; }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        if (mode == PolylineMode) lines.append({page, QPolygonF(QList<QPointF>(points, points + count))});
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        texts.append({page, at + painter()->transform().map(QPointF()), item.text()});
    }

    int page = 0;
    QList<Text> texts;
    QList<Line> lines;
};

class RecordingDevice : public QPagedPaintDevice {
public:
    RecordingDevice() : QPagedPaintDevice(nullptr) { }
    QPaintEngine* paintEngine() const override { return &engine; }
    bool newPage() override
    {
        ++engine.page;
        return true;
    }
    mutable RecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 1800; // 180 mm at 10 units a millimetre
        case PdmHeight:
            return 2670;
        case PdmWidthMM:
            return 180;
        case PdmHeightMM:
            return 267;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 254;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
};

} // namespace

Q_DECLARE_METATYPE(brevanta::WorksheetSettings)

class WorksheetPrintTest : public QObject {
    Q_OBJECT

private slots:
    void tasksAndKeyReadBackFromThePage_data();
    void tasksAndKeyReadBackFromThePage();
    void gridToFillHasTheProductsShape();
    void sameCodeSameText();
    void withoutKeyOnlyTaskPages();
    void longestTitleStaysWholeOnThePage_data();
    void longestTitleStaysWholeOnThePage();
    void unwritablePathLeavesNothing();

private:
    QTemporaryDir dir;
};

void WorksheetPrintTest::tasksAndKeyReadBackFromThePage_data()
{
    QTest::addColumn<WorksheetSettings>("settings");
    QTest::addColumn<int>("paper");
    QTest::addColumn<double>("smallestEntry"); // the height of an entry's box, in points
    QTest::addColumn<int>("mostPages");
    const auto a4 = static_cast<int>(QPageSize::A4);
    const auto letter = static_cast<int>(QPageSize::Letter);
    // An entry's box is about 1.1 times its font's size: 11 points on the
    // tasks and 10 in the key, the size of a textbook's print.
    QTest::newRow("12 mixed, A4") << Settings(12, true, 3, EntryRange::SmallSigned) << a4 << 10.5 << 5;
    QTest::newRow("12 mixed, Letter") << Settings(12, true, 3, EntryRange::TwoDigits) << letter << 10.5 << 5;
    QTest::newRow("40 mixed, A4") << Settings(40, true, 3, EntryRange::TwoDigits) << a4 << 10.5 << 12;
    QTest::newRow("40 mixed, Letter") << Settings(40, true, 3, EntryRange::TwoDigits) << letter << 10.5 << 12;
    // Nine columns of two-digit entries thrice over: smaller print, but on
    // the page.
    QTest::newRow("9 x 9 two-digit, Letter") << Settings(3, false, 9, EntryRange::TwoDigits) << letter << 4.0 << 4;
}

void WorksheetPrintTest::tasksAndKeyReadBackFromThePage()
{
    QFETCH(WorksheetSettings, settings);
    QFETCH(int, paper);
    QFETCH(double, smallestEntry);
    QFETCH(int, mostPages);
    const Worksheet sheet = WorksheetOfSeed(settings, 4242);
    const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
    const int pageCount = WriteWorksheetPdf(sheet, {}, pdf, Paper(static_cast<QPageSize::PageSizeId>(paper)));
    const QList<PdfPage> pages = ReadPages(pdf);
    QCOMPARE(pages.size(), pageCount);
    QVERIFY2(pageCount <= mostPages, qPrintable(QString::number(pageCount)));
    const QSizeF paperSize = QPageSize(static_cast<QPageSize::PageSizeId>(paper)).size(QPageSize::Point);
    QCOMPARE(qRound(pages[0].width), qRound(paperSize.width()));
    QCOMPARE(qRound(pages[0].height), qRound(paperSize.height()));

    // The key starts on a page of its own, after the last task's.
    qsizetype keyPage = -1;
    for (qsizetype p = 0; p < pages.size() && keyPage < 0; ++p)
        for (qsizetype i = 0; i + 1 < pages[p].words.size(); ++i)
            if (pages[p].words[i].text == QStringLiteral("Answer")
                && pages[p].words[i + 1].text == QStringLiteral("key"))
                keyPage = p;
    QVERIFY(keyPage > 0);
    const std::map<int, Printed> tasks = ReadPieces(pages, 0, keyPage);
    const std::map<int, Printed> key = ReadPieces(pages, keyPage, pages.size());
    QCOMPARE(static_cast<int>(tasks.size()), settings.tasks);
    QCOMPARE(static_cast<int>(key.size()), settings.tasks);
    QCOMPARE(tasks.rbegin()->second.page, static_cast<int>(keyPage) - 1);

    for (int n = 1; n <= settings.tasks; ++n) {
        const SheetTask& expected = sheet.tasks[static_cast<std::size_t>(n - 1)];
        const TaskSpec& spec = expected.task.spec;
        const Printed& task = tasks.at(n);
        const Word* times = task.Find(QStringLiteral("\u00D7"));
        const Word* equals = task.Find(QStringLiteral("="));
        QVERIFY2(times && equals, qPrintable(QString::number(n)));
        const Matrix factor1 = Rows(task.Entries(task.label.xMin - 1, times->xMin));
        const Matrix factor2 = Rows(task.Entries(times->xMax, equals->xMin));
        // Nothing is printed in the grid to fill in.
        QCOMPARE(task.Entries(equals->xMax, pages[task.page].width).size(), 0);
        QCOMPARE(factor1, Expected(expected.task.factor1, spec.rows1, spec.inner));
        QCOMPARE(factor2, Expected(expected.task.factor2, spec.inner, spec.cols2));
        QCOMPARE(task.code, QString::fromStdString(expected.code));

        // The key's product is the product of the factors on the page.
        const Printed& answer = key.at(n);
        QCOMPARE(answer.code, task.code);
        QVERIFY(!answer.Find(QStringLiteral("\u00D7")));
        QCOMPARE(Rows(answer.Entries(answer.label.xMin - 1, pages[answer.page].width)), Multiply(factor1, factor2));
    }

    // Readable: no piece over another, every word on the paper inside its
    // margins, entries in print of a size to read.
    for (const auto* pieces : {&tasks, &key})
        for (auto a = pieces->begin(); a != pieces->end(); ++a)
            for (auto b = std::next(a); b != pieces->end(); ++b)
                if (a->second.page == b->second.page)
                    QVERIFY2(!a->second.Box().intersects(b->second.Box()),
                             qPrintable(QStringLiteral("%1 and %2").arg(a->first).arg(b->first)));
    const double margin = 15 / 25.4 * 72;
    for (const PdfPage& page : pages)
        for (const Word& w : page.words) {
            QVERIFY2(w.xMin >= margin - 1 && w.xMax <= page.width - margin + 1, qPrintable(w.text));
            QVERIFY2(w.yMin >= margin - 1 && w.yMax <= page.height - margin + 1, qPrintable(w.text));
        }
    for (const auto* pieces : {&tasks, &key})
        for (const auto& [n, piece] : *pieces)
            for (const Word& w : piece.Entries(0, 1e9))
                QVERIFY2(w.yMax - w.yMin >= smallestEntry, qPrintable(QStringLiteral("%1 in %2").arg(w.text).arg(n)));

    // Every page: the sheet code and its number; each task page the line
    // for the student's name.
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    const QStringList pageTexts = text.split(QLatin1Char('\f'));
    for (int p = 0; p < pageCount; ++p) {
        QVERIFY(pageTexts[p].contains(QStringLiteral("Sheet code: ") + QString::fromStdString(sheet.code)));
        QVERIFY(pageTexts[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pageCount)));
        QCOMPARE(pageTexts[p].contains(QRegularExpression(QStringLiteral("Name: _+ +Class: _+ +Date: _+"))),
                 p < keyPage);
    }
    QVERIFY(pageTexts[0].contains(QStringLiteral("Matrix multiplication")));
}

void WorksheetPrintTest::gridToFillHasTheProductsShape()
{
    // Each task draws three bracketed blocks, two lines each; each key entry
    // one block.
    const Worksheet sheet = WorksheetOfSeed(Settings(40, true, 3, EntryRange::TwoDigits), 5);
    RecordingDevice device;
    PrintWorksheet(sheet, {}, device);
    const QList<RecordingEngine::Line>& lines = device.engine.lines;
    QCOMPARE(lines.size(), 40 * 6 + 40 * 2);
    std::map<std::pair<int, int>, double> widthOf; // by (inner, columns)
    for (int i = 0; i < 40; ++i) {
        const TaskSpec& spec = sheet.tasks[static_cast<std::size_t>(i)].task.spec;
        const auto& factor1 = lines[6 * i];
        const auto& left = lines[6 * i + 4];
        const auto& right = lines[6 * i + 5];
        const auto& keyLeft = lines[240 + 2 * i];
        const auto& keyRight = lines[240 + 2 * i + 1];
        const QRectF grid = left.points.boundingRect() | right.points.boundingRect();
        const QString task = QStringLiteral("task %1").arg(i + 1);
        // As many rows as matrix 1, at the same spacing.
        QVERIFY2(qAbs(grid.height() - factor1.points.boundingRect().height()) < 0.01, qPrintable(task));
        // Wider than the key's product: room for every entry by hand.
        const double keyWidth = (keyLeft.points.boundingRect() | keyRight.points.boundingRect()).width();
        QVERIFY2(grid.width() > keyWidth, qPrintable(task));
        // Nothing written in it.
        for (const RecordingEngine::Text& text : device.engine.texts)
            QVERIFY2(text.page != left.page || !grid.contains(text.at),
                     qPrintable(task + QLatin1Char(' ') + text.text));
        // One width for each shape, more columns wider.
        const auto [it, added] = widthOf.emplace(std::pair{spec.inner, spec.cols2}, grid.width());
        QVERIFY2(added || qAbs(it->second - grid.width()) < 0.01, qPrintable(task));
    }
    for (auto it = widthOf.begin(); std::next(it) != widthOf.end(); ++it) {
        const auto next = std::next(it);
        if (next->first.first == it->first.first) QVERIFY(next->second > it->second);
    }
}

void WorksheetPrintTest::sameCodeSameText()
{
    const Worksheet sheet = MakeWorksheet(Settings(12, true, 3, EntryRange::SmallSigned), 77);
    const Worksheet again = OpenSheetCode(sheet.code);
    const Worksheet other = MakeWorksheet(Settings(12, true, 3, EntryRange::SmallSigned), 78);
    const QString title = QStringLiteral("Übung 3 – Matrizen");
    QStringList texts;
    for (const Worksheet* s : {&sheet, &again, &other}) {
        const QString pdf = dir.filePath(QStringLiteral("same.pdf"));
        WriteWorksheetPdf(*s, title, pdf, Paper(QPageSize::A4));
        texts << Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    }
    QVERIFY(texts[0].contains(title));
    QCOMPARE(texts[1], texts[0]);
    QVERIFY(texts[2] != texts[0]);
}

void WorksheetPrintTest::withoutKeyOnlyTaskPages()
{
    const Worksheet sheet = WorksheetOfSeed(Settings(40, true, 3, EntryRange::Digits, false), 9);
    const QString pdf = dir.filePath(QStringLiteral("nokey.pdf"));
    // A title longer than a line of the page goes on over the next lines.
    const QString title = QStringLiteral("Week 4: products of matrices, by hand, for the homework of Thursday "
                                         "and the test of next Monday, with the answers to be handed in");
    const int pageCount = WriteWorksheetPdf(sheet, QStringLiteral("  ") + title + QStringLiteral("  "), pdf,
                                            Paper(QPageSize::A4));
    const QList<PdfPage> pages = ReadPages(pdf);
    QCOMPARE(pages.size(), pageCount);
    const std::map<int, Printed> tasks = ReadPieces(pages, 0, pages.size());
    QCOMPARE(static_cast<int>(tasks.size()), 40);
    QCOMPARE(tasks.rbegin()->second.page, pageCount - 1);
    const QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    QVERIFY(!text.contains(QStringLiteral("Answer key")));
    QVERIFY(text.simplified().contains(title));
    QVERIFY(!text.contains(QStringLiteral("Matrix multiplication")));
    const double margin = 15 / 25.4 * 72;
    double titleBottom = 0;
    for (const Word& w : pages[0].words) {
        QVERIFY2(w.xMax <= pages[0].width - margin + 1, qPrintable(w.text));
        if (w.text == QStringLiteral("handed")) titleBottom = w.yMax;
    }
    QVERIFY(titleBottom > 0 && titleBottom < tasks.at(1).label.yMin);
}

void WorksheetPrintTest::longestTitleStaysWholeOnThePage_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<QString>("title");
    // One word longer than a line, as a title of a language that joins its
    // words, or a pasted web address, can be.
    QString word;
    while (word.size() < 150) word += QStringLiteral("Matrizenmultiplikation");
    word.truncate(150);
    QTest::newRow("one long word, A4") << static_cast<int>(QPageSize::A4) << word;
    QTest::newRow("one long word, Letter") << static_cast<int>(QPageSize::Letter) << word;
    // The longest title of wide letters on a postcard: smaller, and whole.
    QString wide;
    while (wide.size() < 150) wide += QStringLiteral("WWW MMM ");
    wide.truncate(150);
    QTest::newRow("wide letters, A6") << static_cast<int>(QPageSize::A6) << wide;
}

void WorksheetPrintTest::longestTitleStaysWholeOnThePage()
{
    QFETCH(int, paper);
    QFETCH(QString, title);
    const Worksheet sheet = WorksheetOfSeed(Settings(2, false, 2, EntryRange::Digits, false), 3);
    const QString pdf = dir.filePath(QStringLiteral("title.pdf"));
    WriteWorksheetPdf(sheet, title, pdf, Paper(static_cast<QPageSize::PageSizeId>(paper)));
    const QList<PdfPage> pages = ReadPages(pdf);
    QVERIFY(!pages.isEmpty());
    const PdfPage& first = pages[0];
    const std::map<int, Printed> tasks = ReadPieces(pages, 0, pages.size());
    QVERIFY(tasks.count(1));
    QCOMPARE(tasks.at(1).page, 0);
    // The title's words: under the line for the name, over the first task.
    double nameBottom = 0;
    for (const Word& w : first.words)
        if (w.text == QStringLiteral("Name:")) nameBottom = w.yMax;
    QList<Word> titleWords;
    for (const Word& w : first.words)
        if (w.yMin > nameBottom && w.yMax < tasks.at(1).label.yMin) titleWords.append(w);
    std::sort(titleWords.begin(), titleWords.end(), [](const Word& a, const Word& b) {
        return a.yMin < b.yMin - 2 || (std::abs(a.yMin - b.yMin) <= 2 && a.xMin < b.xMin);
    });
    // Every letter of it on the paper, inside the margins, in the order
    // typed: broken between letters where a word is longer than a line,
    // never cut through one.
    const double margin = 15 / 25.4 * 72;
    QString shown;
    for (const Word& w : titleWords) {
        QVERIFY2(w.xMin >= margin - 1 && w.xMax <= first.width - margin + 1, qPrintable(w.text));
        shown += w.text;
    }
    QCOMPARE(shown, QString(title).remove(QLatin1Char(' ')));
    // Over more than one line, and at a size still to be read.
    QVERIFY(titleWords.last().yMin > titleWords.first().yMax);
    for (const Word& w : titleWords) QVERIFY2(w.yMax - w.yMin >= 8, qPrintable(w.text));
}

void WorksheetPrintTest::unwritablePathLeavesNothing()
{
    const Worksheet sheet = WorksheetOfSeed(Settings(2, false, 2, EntryRange::Digits), 1);
    const QString pdf = dir.filePath(QStringLiteral("missing/sheet.pdf"));
    try {
        WriteWorksheetPdf(sheet, {}, pdf, Paper(QPageSize::A4));
        QFAIL("written into a folder that is not there");
    } catch (const Exception& e) {
        const QString message = QString::fromStdString(e.Message());
        QVERIFY2(message.contains(pdf) && message.contains(QStringLiteral("No such file or directory")),
                 qPrintable(message));
    }
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(WorksheetPrintTest)
#include "WorksheetPrintTest.moc"
