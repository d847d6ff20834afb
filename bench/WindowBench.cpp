// The Qt program against bare Qt windows doing the same visible work:
//   doit:    "Do it!" on a 9 x 9 by 9 x 9 product, until the new log and
//            result have been painted;
//   startup: the main and About windows built, the main window shown until
//            its first paint, both destroyed;
//   startup_german: the same start in German beside the start in English,
//            each with its language installed first.
//   startup_file/3, /9: the program's start as main() makes it, with its
//            features, once opening a file given on the command line (both
//            matrices shown at 3 x 3, or 9 x 9) and once without one, the
//            floor.
// Runs on whatever platform QT_QPA_PLATFORM names; offscreen when unset.
#include "HandProduct.h"
#include "Paired.h"
#include "windows/Languages.h"
#include "windows/ProgramFeatures.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/FailureReport.h"
#include "windows/controls/MatrixGridView.h"
#include "windows/controls/StepLogView.h"
#include "windows/files/WorkFiles.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <numeric>
#include <vector>

using namespace brevanta;
using namespace brevanta::bench;

namespace {

// Counts the paint events its widgets receive.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(std::vector<QWidget*> widgets) : widgets_(std::move(widgets)), painted_(widgets_.size())
    {
        for (QWidget* widget : widgets_) widget->installEventFilter(this);
    }

    void Reset() { std::fill(painted_.begin(), painted_.end(), 0); }
    bool AllPainted() const
    {
        return std::all_of(painted_.begin(), painted_.end(), [](int n) { return n > 0; });
    }
    int Total() const { return std::accumulate(painted_.begin(), painted_.end(), 0); }

    // Runs the event loop until every widget has been painted since Reset.
    // A platform that never paints would make every figure meaningless:
    // give up loudly rather than wait for ever.
    void ProcessUntilPainted()
    {
        QElapsedTimer waited;
        waited.start();
        while (!AllPainted()) {
            QCoreApplication::processEvents();
            if (waited.hasExpired(10'000)) {
                std::fprintf(stderr, "no paint within 10 s on the %s platform\n",
                             qPrintable(QGuiApplication::platformName()));
                std::exit(1);
            }
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            for (std::size_t i = 0; i < widgets_.size(); ++i)
                if (widgets_[i] == watched) ++painted_[i];
        return false;
    }

private:
    std::vector<QWidget*> widgets_;
    std::vector<int> painted_;
};

// Shows a window and waits for its first paint.
void ShowPainted(QWidget& window)
{
    PaintCounter counter({&window});
    window.show();
    counter.ProcessUntilPainted();
}

// ---------------------------------------------------------------- doit

// The main window with both matrices at 9 x 9, every entry typed.
struct MainWindowAt9 {
    TForm1 form;
    TForm2 about;
    QPushButton* butGo = nullptr;
    QListView* log = nullptr;
    QTableView* result = nullptr;

    MainWindowAt9()
    {
        form.SetAboutWindow(&about);
        ShowPainted(form);
        // Chosen from each box's list, as a user would.
        for (const char* name : {"rows1", "cols1", "rows2", "cols2"})
            form.findChild<QComboBox*>(QString::fromLatin1(name))->setCurrentIndex(8);
        Workbench& wb = form.State();
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) {
                wb.m1.SetCell(col, row, SampleText(1, col, row));
                wb.m2.SetCell(col, row, SampleText(2, col, row));
            }
        butGo = form.findChild<QPushButton*>(QStringLiteral("butGo"));
        log = form.findChild<QListView*>(QStringLiteral("Memo1"));
        result = form.findChild<QTableView*>(QStringLiteral("m3"));
        QCoreApplication::processEvents();
    }
};

// The floor: a bare window of the same size holding a list and a 9 x 9
// table where the main window has its log and result, showing the same
// number of lines and cells in the same font, fed ready-made texts.
struct BareLogWindow {
    QWidget window;
    QListWidget* list;
    QTableWidget* table;
    QStringList lines;
    QStringList results;

    BareLogWindow()
    {
        window.resize(TForm1::kClientWidth, TForm1::kClientHeight);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        window.setFont(font);
        list = new QListWidget(&window);
        list->setGeometry(0, 272, 265, 177);
        list->setUniformItemSizes(true);
        table = new QTableWidget(kSize, kSize, &window);
        table->setGeometry(376, 272, 297, 177);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        table->horizontalHeader()->setDefaultSectionSize(MatrixGridView::kColumnWidth + MatrixGridView::kLineWidth);
        table->verticalHeader()->setDefaultSectionSize(MatrixGridView::kRowHeight + MatrixGridView::kLineWidth);

        HandProduct product;
        product.Run();
        for (const std::string& line : product.Lines()) lines << QString::fromStdString(line);
        for (int row = 0; row < kSize; ++row)
            for (int col = 0; col < kSize; ++col) results << QString::fromStdString(product.Result(col, row));
        ShowPainted(window);
    }

    void Fill()
    {
        list->clear();
        list->addItems(lines);
        for (int i = 0; i < kCells; ++i) table->setItem(i / kSize, i % kSize, new QTableWidgetItem(results[i]));
    }
};

bool DoItFloorMatchesProgram()
{
    MainWindowAt9 program;
    if (!program.butGo->isEnabled()) {
        std::fprintf(stderr, "doit: \"Do it!\" is disabled after choosing 9 in every box\n");
        return false;
    }
    PaintCounter programPaints({program.log->viewport(), program.result->viewport()});
    program.butGo->click();
    programPaints.ProcessUntilPainted();

    BareLogWindow floor;
    PaintCounter floorPaints({floor.list->viewport(), floor.table->viewport()});
    floor.Fill();
    floorPaints.ProcessUntilPainted();

    const QAbstractItemModel* log = program.log->model();
    if (log->rowCount() != kLogLines || floor.list->count() != kLogLines) {
        std::fprintf(stderr, "doit: %d lines in the program's log, %d in the floor's\n", log->rowCount(),
                     floor.list->count());
        return false;
    }
    for (int i = 0; i < kLogLines; ++i)
        if (log->index(i, 0).data().toString() != floor.list->item(i)->text()) {
            std::fprintf(stderr, "doit: line %d differs\n", i + 1);
            return false;
        }
    for (int i = 0; i < kCells; ++i)
        if (program.result->model()->index(i / kSize, i % kSize).data().toString()
            != floor.table->item(i / kSize, i % kSize)->text()) {
            std::fprintf(stderr, "doit: result cell %d differs\n", i);
            return false;
        }
    // Whatever the press leads to must have been painted inside the timed
    // part: nothing more may come later.
    programPaints.Reset();
    floorPaints.Reset();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    if (programPaints.Total() != 0 || floorPaints.Total() != 0) {
        std::fprintf(stderr, "doit: %d late paints in the program, %d in the floor\n", programPaints.Total(),
                     floorPaints.Total());
        return false;
    }
    return true;
}

void DoIt(benchmark::State& state)
{
    MainWindowAt9 program;
    BareLogWindow floor;
    PaintCounter programPaints({program.log->viewport(), program.result->viewport()});
    PaintCounter floorPaints({floor.list->viewport(), floor.table->viewport()});
    // Press once and fill once, so that both start from a full log.
    program.butGo->click();
    programPaints.ProcessUntilPainted();
    floor.Fill();
    floorPaints.ProcessUntilPainted();
    RunPaired(
        state, Clock::Real,
        [&] {
            programPaints.Reset();
            program.butGo->click();
            programPaints.ProcessUntilPainted();
        },
        [&] {
            floorPaints.Reset();
            floor.Fill();
            floorPaints.ProcessUntilPainted();
        });
}

// ---------------------------------------------------------------- startup

int WidgetCount(const QWidget& window)
{
    return static_cast<int>(window.findChildren<QWidget*>().size());
}

// Controls of the kinds the main window uses, where it puts them, with its
// start-up contents.
void AddMainWindowKinds(QWidget& window)
{
    for (const QRect& place : {QRect(0, 200, 673, 9), QRect(-1, 263, 674, 9)}) { // lines across the window
        auto* line = new QFrame(&window);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        line->setGeometry(place);
    }
    for (const QRect& place : {QRect(328, 64, 25, 33), QRect(208, 208, 265, 13), QRect(208, 240, 220, 13),
                               QRect(8, 168, 27, 13), QRect(200, 168, 40, 13), QRect(360, 168, 27, 13),
                               QRect(552, 168, 40, 13), QRect(272, 432, 97, 13), QRect(272, 408, 97, 13)})
        (new QLabel(QStringLiteral("Columns"), &window))->setGeometry(place);
    const QRect grids[] = {{8, 8, 313, 153}, {360, 8, 313, 153}, {376, 272, 297, 177}};
    for (int i = 0; i < 3; ++i) {
        auto* grid = new QTableWidget(3, 3, &window);
        grid->setGeometry(grids[i]);
        // Like the matrices: no headings, two grids with their sample
        // entries and an in-place editor, an empty result.
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        if (i == 2) continue;
        for (int cell = 0; cell < 9; ++cell)
            grid->setItem(cell / 3, cell % 3, new QTableWidgetItem(QStringLiteral("2")));
        new QLineEdit(grid->viewport());
    }
    auto* panel = new QFrame(&window);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setGeometry(0, 200, 194, 65);
    for (int i = 0; i < 2; ++i) new QWidget(panel); // the bracket lines
    for (int i = 0; i < 6; ++i) (new QLabel(QStringLiteral("3"), panel))->setGeometry(8 + 30 * i, 8, 32, 13);
    for (const int left : {48, 248, 400, 600}) {
        auto* box = new QComboBox(&window);
        box->setEditable(true);
        for (int n = 1; n <= 9; ++n) box->addItem(QString::number(n));
        box->setGeometry(left, 168, 73, 21);
    }
    for (const QRect& place : {QRect(592, 216, 75, 33), QRect(272, 272, 97, 25), QRect(272, 304, 97, 25),
                               QRect(272, 368, 97, 25), QRect(272, 336, 97, 25)})
        (new QPushButton(QStringLiteral("Do it!"), &window))->setGeometry(place);
    (new QListWidget(&window))->setGeometry(0, 272, 265, 177);
}

// The About window's kinds: labels, a line, a button.
void AddAboutWindowKinds(QWidget& window)
{
    auto* line = new QFrame(&window);
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    for (int i = 0; i < 5; ++i) new QLabel(QStringLiteral("Brevanta 1.0"), &window);
    new QPushButton(QStringLiteral("Okie dokie"), &window);
}

// Tops a window up with labels until it holds `count` widgets.
void PadWithLabels(QWidget& window, int count)
{
    while (WidgetCount(window) < count) new QLabel(QStringLiteral("x"), &window);
}

struct WidgetCounts {
    int main = 0;
    int about = 0;
};

WidgetCounts ProgramWidgetCounts()
{
    TForm1 form;
    TForm2 about;
    return {WidgetCount(form), WidgetCount(about)};
}

void Startup(benchmark::State& state)
{
    const WidgetCounts counts = ProgramWidgetCounts();
    RunPaired(
        state, Clock::Real,
        [] {
            auto form = std::make_unique<TForm1>();
            auto about = std::make_unique<TForm2>();
            form->SetAboutWindow(about.get());
            ShowPainted(*form);
            about.reset();
            form.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        },
        [&counts] {
            auto window = std::make_unique<QWidget>();
            window->resize(TForm1::kClientWidth, TForm1::kClientHeight);
            AddMainWindowKinds(*window);
            PadWithLabels(*window, counts.main);
            auto about = std::make_unique<QWidget>();
            about->resize(TForm2::kClientWidth, TForm2::kClientHeight);
            AddAboutWindowKinds(*about);
            PadWithLabels(*about, counts.about);
            ShowPainted(*window);
            about.reset();
            window.reset();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        });
}

// A start in German beside a start in English: each installs its language
// (the German one reads the program's catalogs and Qt's), then builds,
// shows and closes the windows as above. Here the "floor" is the English
// start, and the ratio what German costs on top.
void StartupGerman(benchmark::State& state)
{
    const auto start = [](const char* language) {
        InstallLanguage(QString::fromLatin1(language),
                        {QStringLiteral(BREVANTA_LOCALE_DIR), QStringLiteral(BREVANTA_QM_DIR)});
        auto form = std::make_unique<TForm1>();
        auto about = std::make_unique<TForm2>();
        form->SetAboutWindow(about.get());
        ShowPainted(*form);
        about.reset();
        form.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    RunPaired(
        state, Clock::Real, [&] { start("de"); }, [&] { start("en"); });
    InstallLanguage(QStringLiteral("en"), {});
}

// The German start must really be German, or the figure measures nothing.
bool GermanStartIsGerman()
{
    const bool installed = InstallLanguage(QStringLiteral("de"),
                                           {QStringLiteral(BREVANTA_LOCALE_DIR), QStringLiteral(BREVANTA_QM_DIR)});
    const QString caption = TForm1().findChild<QPushButton*>(QStringLiteral("butGo"))->text();
    InstallLanguage(QStringLiteral("en"), {});
    if (installed && caption == QStringLiteral("Los!")) return true;
    std::fprintf(stderr, "startup_german: the German catalogs did not load (\"%s\")\n", qPrintable(caption));
    return false;
}

bool StartupFloorMatchesProgram()
{
    const WidgetCounts counts = ProgramWidgetCounts();
    QWidget window;
    AddMainWindowKinds(window);
    QWidget about;
    AddAboutWindowKinds(about);
    if (WidgetCount(window) > counts.main || WidgetCount(about) > counts.about) {
        std::fprintf(stderr, "startup: the floor has more widgets (%d + %d) than the program (%d + %d)\n",
                     WidgetCount(window), WidgetCount(about), counts.main, counts.about);
        return false;
    }
    std::fprintf(stderr, "startup: %d + %d widgets; the floor's kinds make %d + %d, topped up with labels\n",
                 counts.main, counts.about, WidgetCount(window), WidgetCount(about));
    return true;
}

// ---------------------------------------------------------------- startup_file

// A file of both matrices at `size` by `size`, with all 81 cells of each
// written (those beyond the size hidden), ten-digit entries: the largest
// file there is, its shown part the start's 3 by 3 or the largest 9 by 9.
QString WorkFileOfSize(const QTemporaryDir& dir, int size)
{
    QByteArray text = "{\n  \"version\": 1";
    for (const char* matrix : {"matrix1", "matrix2"}) {
        text += QByteArray(",\n  \"") + matrix + "\": {\"rows\": " + QByteArray::number(size)
            + ", \"columns\": " + QByteArray::number(size) + ", \"cells\": [";
        for (int r = 0; r < 9; ++r) {
            text += r == 0 ? "\n    [" : ",\n    [";
            for (int c = 0; c < 9; ++c) text += (c == 0 ? "" : ", ") + QByteArray::number(-1000000000 - r * 9 - c);
            text += "]";
        }
        text += "]}";
    }
    text += "\n}\n";
    const QString path = dir.filePath(QStringLiteral("%1x%1.brevanta").arg(size));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) return {};
    return path;
}

// The program's start as main() makes it, with the file on the command
// line opened (or none), until the main window's first paint; both windows
// then destroyed.
void StartWithFile(const QString& file)
{
    auto form = std::make_unique<TForm1>();
    auto about = std::make_unique<TForm2>();
    form->SetAboutWindow(about.get());
    AddProgramFeatures(*form, *about);
    OpenFileAtStart(*form, file);
    ShowPainted(*form);
    about.reset();
    form.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The start files, by their shown size.
std::map<int, QString>& StartFiles()
{
    static std::map<int, QString> files;
    return files;
}

void StartupWithFile(benchmark::State& state)
{
    const QString file = StartFiles()[static_cast<int>(state.range(0))];
    RunPaired(
        state, Clock::Real, [&file] { StartWithFile(file); }, [] { StartWithFile(QString()); });
}

// Each file really opens at the start: the window shows its matrices at
// their size, the hidden corner is there, and no failure is reported.
bool StartupFilesOpen()
{
    for (const auto& [size, file] : StartFiles()) {
        QStringList failures;
        const ErrorReporter previous = SetErrorReporter(
            [&failures](const QString&, const QString& text) { failures << text; });
        TForm1 form;
        TForm2 about;
        form.SetAboutWindow(&about);
        AddProgramFeatures(form, about);
        OpenFileAtStart(form, file);
        QCoreApplication::processEvents();
        SetErrorReporter(previous);
        const Workbench& wb = form.State();
        if (!failures.isEmpty() || wb.m1.RowCount() != size || wb.m2.ColCount() != size
            || wb.m2.Cell(8, 8) != "-1000000080") {
            std::fprintf(stderr, "startup_file: the %dx%d file did not open: %s\n", size, size,
                         qPrintable(failures.join(QLatin1Char(' '))));
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Never the user's own settings: the recent files are kept there.
    QTemporaryDir scratch;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
    QApplication application(argc, argv);
    for (const int size : {3, 9}) StartFiles()[size] = WorkFileOfSize(scratch, size);
    if (!DoItFloorMatchesProgram() || !StartupFloorMatchesProgram() || !GermanStartIsGerman() || !StartupFilesOpen())
        return 1;

    for (const auto& [name, function] :
         {std::pair{"doit", &DoIt}, std::pair{"startup", &Startup}, std::pair{"startup_german", &StartupGerman}})
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(0.2);
    // startup_file/3 and startup_file/9: the file's shown size.
    benchmark::RegisterBenchmark("startup_file", &StartupWithFile)
        ->Arg(3)
        ->Arg(9)
        ->Unit(benchmark::kMicrosecond)
        ->UseRealTime()
        ->MinTime(0.2);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
