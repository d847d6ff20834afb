// A printed sheet against a bare QPdfWriter writing the same text:
//   worksheet_pdf: a worksheet of 40 tasks of mixed sizes with entries from
//                  -99 to 99 and its answer key, laid out and written as a
//                  PDF into memory;
//   its floor:     the same strings (every entry, task number and code,
//                  heading, name line and footer) in the same fonts, bold
//                  where the sheet has them bold, drawn
//                  by one QPainter at fixed places on as many pages of a
//                  QPdfWriter writing into memory: no measuring, no
//                  brackets, no layout.
// Runs on whatever platform QT_QPA_PLATFORM names; offscreen when unset.
#include "Paired.h"
#include "windows/base/CellText.h"
#include "windows/base/PageMatrix.h"
#include "windows/worksheet/WorksheetPrint.h"
#include "workbench/worksheet/SheetWords.h"
#include "workbench/worksheet/Worksheet.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <cstdio>
#include <vector>

using namespace brevanta;
using namespace brevanta::bench;

namespace {

const QPageLayout kA4(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                      QPageLayout::Millimeter);

Worksheet FortyMixed()
{
    WorksheetSettings settings;
    settings.tasks = 40;
    settings.mixed = true;
    settings.range = EntryRange::TwoDigits;
    return WorksheetOfSeed(settings, 20261216);
}

// The program: the sheet laid out and written as a PDF in memory.
int ProgramPdf(const Worksheet& sheet, QByteArray& pdf)
{
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(kA4);
    return PrintWorksheet(sheet, {}, writer);
}

// A string the sheet prints, in the size it is printed in.
struct Printed {
    QString text;
    double points;
    bool bold = false;
};

std::vector<Printed> SheetStrings(const Worksheet& sheet, int pages)
{
    std::vector<Printed> strings;
    const auto add = [&](const std::string& text, double points, bool bold = false) {
        strings.push_back({Text(text), points, bold});
    };
    add(std::string(kNameClassDate), 10);
    add(std::string(kDefaultSheetTitle), 15, true);
    for (std::size_t i = 0; i < sheet.tasks.size(); ++i) {
        const Task& task = sheet.tasks[i].task;
        add(TaskNumber(static_cast<int>(i + 1)), 11, true);
        add(PrintedTaskCode(sheet.tasks[i].code), 8);
        for (std::int32_t entry : task.factor1) add(std::to_string(entry), 11);
        add("\u00D7", 11);
        for (std::int32_t entry : task.factor2) add(std::to_string(entry), 11);
        add("=", 11);
    }
    add(std::string(kAnswerKeyHeading), 14, true);
    for (std::size_t i = 0; i < sheet.tasks.size(); ++i) {
        add(TaskNumber(static_cast<int>(i + 1)), 10, true);
        add(PrintedTaskCode(sheet.tasks[i].code), 8);
        for (std::int32_t entry : sheet.tasks[i].task.product) add(std::to_string(entry), 10);
    }
    for (int page = 1; page <= pages; ++page) {
        add(SheetCodeLine(sheet.code), 8);
        add(PageOfPages(page, pages), 8);
    }
    return strings;
}

// The floor: the same strings on as many pages, at fixed places.
int FloorPdf(const std::vector<Printed>& strings, int pages, QByteArray& pdf)
{
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(kA4);
    QPainter painter(&writer);
    const double step = writer.logicalDpiX() / 2.54; // a centimetre
    const auto perPage = (strings.size() + static_cast<std::size_t>(pages) - 1) / static_cast<std::size_t>(pages);
    double lastPoints = 0;
    bool lastBold = false;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::size_t onPage = i % perPage;
        if (i > 0 && onPage == 0) writer.newPage();
        if (strings[i].points != lastPoints || strings[i].bold != lastBold) {
            painter.setFont(PageFont(strings[i].points, strings[i].bold));
            lastPoints = strings[i].points;
            lastBold = strings[i].bold;
        }
        painter.drawText(
            QPointF(static_cast<double>(onPage % 12) * 1.5 * step, static_cast<double>(onPage / 12 + 1) * 0.8 * step),
            strings[i].text);
    }
    painter.end();
    return static_cast<int>((strings.size() + perPage - 1) / perPage);
}

void WorksheetPdf(benchmark::State& state)
{
    const Worksheet sheet = FortyMixed();
    QByteArray programBytes;
    QByteArray floorBytes;
    const int pages = ProgramPdf(sheet, programBytes);
    const std::vector<Printed> strings = SheetStrings(sheet, pages);
    RunPaired(
        state, Clock::Cpu, [&] { benchmark::DoNotOptimize(ProgramPdf(sheet, programBytes)); },
        [&] { benchmark::DoNotOptimize(FloorPdf(strings, pages, floorBytes)); });
    state.counters["pages"] = pages;
}

// Before timing: the floor writes as many pages, with as many strings as
// the program prints.
bool FloorMatchesProgram()
{
    const Worksheet sheet = FortyMixed();
    QByteArray programBytes;
    QByteArray floorBytes;
    const int pages = ProgramPdf(sheet, programBytes);
    const std::vector<Printed> strings = SheetStrings(sheet, pages);
    const int floorPages = FloorPdf(strings, pages, floorBytes);
    std::fprintf(stderr, "worksheet_pdf: %d pages, %zu strings; program %lld bytes, floor %lld bytes\n", pages,
                 strings.size(), static_cast<long long>(programBytes.size()),
                 static_cast<long long>(floorBytes.size()));
    if (floorPages != pages || programBytes.isEmpty() || floorBytes.isEmpty()) {
        std::fprintf(stderr, "worksheet_pdf: the floor wrote %d pages\n", floorPages);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    QApplication application(argc, argv);
    if (!FloorMatchesProgram()) return 1;
    benchmark::RegisterBenchmark("worksheet_pdf", &WorksheetPdf)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
