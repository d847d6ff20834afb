// A worksheet as a Moodle quiz: the same tasks, with a field per cell of the
// product that Moodle marks on its own, cell by cell, as Check does.
#include "workbench/worksheet/MoodleQuiz.h"

#include "workbench/CharacterNames.h"
#include "workbench/IntegerText.h"
#include "workbench/Markup.h"
#include "workbench/Words.h"

#include <algorithm>
#include <cstdint>

namespace brevanta {

namespace {

// Text in a cloze question's HTML. Moodle finds the fields by their braces
// before the HTML is read, so a brace typed in a title would open a field of
// its own; as a character reference it is only shown. The characters that
// mean something inside a field go the same way, and those of HTML as HTML
// escapes them.
std::string ClozeHtmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    std::size_t plain = 0; // the start of the run of text that HTML escapes
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (std::string_view("{}~#/\\=:").find(ch) == std::string_view::npos) continue;
        out += HtmlEscaped(text.substr(plain, i - plain));
        out += "&#" + std::to_string(static_cast<unsigned char>(ch)) + ";";
        plain = i + 1;
    }
    out += HtmlEscaped(text.substr(plain));
    return out;
}

// Drawn with a bar down each side, as a matrix is written in class.
constexpr std::string_view kMatrixTable =
    "<table style=\"border-collapse:separate;border-left:2px solid;border-right:2px solid;"
    "display:inline-table;vertical-align:middle\">";
constexpr std::string_view kCell = "<td style=\"padding:2px 8px;text-align:right\">";

template <typename CellText>
std::string MatrixTableHtml(int rows, int cols, CellText cellText)
{
    std::string html(kMatrixTable);
    html += "<tbody>";
    for (int r = 0; r < rows; ++r) {
        html += "<tr>";
        for (int c = 0; c < cols; ++c) {
            html += kCell;
            html += cellText(r, c);
            html += "</td>";
        }
        html += "</tr>";
    }
    html += "</tbody></table>";
    return html;
}

// "Week 3: task 02 (code 22D6VY8Q)": a question's heading, and its name in
// Moodle's question bank. The code opens the task in the practice window.
// The number has as many digits as the last one of the longest sheet, as
// the question bank lists its questions by name, as text: task 02 comes
// before task 10 there, task 2 would come after it.
std::string QuestionHeading(std::string_view title, int number, std::string_view code)
{
    const std::size_t width = std::to_string(WorksheetSettings::kMaxTasks).size();
    std::string digits = std::to_string(number);
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    // TRANSLATORS: a question of the Moodle quiz: %1 is the sheet's title,
    // %2 the task's number, %3 its code.
    return Format(Tr("%1: task %2 (code %3)"), title, digits, code);
}

// Whether an "&" followed by `rest` would be read by Moodle's display as
// the start of a character reference: up to eight letters, digits or "#",
// then ";".
bool StartsReference(std::string_view rest)
{
    std::size_t length = 0;
    while (length < rest.size() && length <= 8) {
        const char ch = rest[length];
        if (ch == ';') return length >= 1;
        const bool name = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '#';
        if (!name) return false;
        ++length;
    }
    return false;
}

// A question's name as Moodle keeps it and shows it again. Its importer
// takes everything from a "<" that starts a tag to the next ">" out of a
// name, and the question bank shows the name as HTML, where an "&" that
// starts a reference ("&amp;") stands for another character. Both are
// written as numeric references, which pass the importer and show as the
// characters typed; every other character is kept as it is.
std::string MoodleNameText(std::string_view name)
{
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char ch = name[i];
        if (ch == '<') out += "&#60;";
        else if (ch == '&' && StartsReference(name.substr(i + 1))) out += "&#38;";
        else out += ch;
    }
    return out;
}

std::size_t Characters(std::string_view utf8)
{
    std::size_t count = 0;
    for (const char ch : utf8) count += (static_cast<unsigned char>(ch) & 0xC0u) != 0x80u;
    return count;
}

// Moodle cuts a longer name at its end, where the number and the code are.
constexpr std::size_t kMoodleNameLength = 255;

// The question's name for Moodle: its heading, the title shortened with
// "…" where the whole would be longer than Moodle keeps.
std::string QuestionName(std::string_view title, int number, std::string_view code)
{
    std::string name = MoodleNameText(QuestionHeading(title, number, code));
    if (Characters(name) <= kMoodleNameLength) return name;
    // Whole characters of the title, one fewer each time (a title is at
    // most kMaxTitleLength characters, so this ends soon).
    for (std::size_t end = title.size(); end > 0;) {
        do --end;
        while (end > 0 && (static_cast<unsigned char>(title[end]) & 0xC0u) == 0x80u);
        const std::string shortened = std::string(TrimmedInvisibleSpace(title.substr(0, end))) + "\u2026";
        name = MoodleNameText(QuestionHeading(shortened, number, code));
        if (Characters(name) <= kMoodleNameLength) return name;
    }
    return MoodleNameText(QuestionHeading("\u2026", number, code));
}

// Moodle sizes a field's box by the longest text among the field's answers,
// so a box as wide as its answer would tell the student how many digits it
// has and whether it is negative. Each field gets a second answer worth
// nothing, as long as the longest product any task can have: every box of
// every quiz is equally wide. No product equals it (its digits are all 9s,
// one more than any product has), and an answer that matches no answer is
// worth nothing too, so the grading is as before.
const std::string& WidthAnswer()
{
    static const std::string answer = [] {
        std::int64_t largest = 0;
        for (int range = 0; range < kEntryRangeCount; ++range) {
            const auto r = static_cast<EntryRange>(range);
            largest = std::max({largest, std::int64_t{HighestEntry(r)}, -std::int64_t{LowestEntry(r)}});
        }
        // The longest product text: a negative one of the largest size.
        const std::string longest = "-" + std::to_string(largest * largest * TaskSpec::kMaxSize);
        return std::string(longest.size(), '9');
    }();
    return answer;
}

std::string NumericField(std::int32_t product)
{
    return "{1:NUMERICAL:=" + IntToStr(product) + ":0~%0%" + WidthAnswer() + ":0}";
}

std::string QuestionHtml(const SheetTask& sheetTask, int number, std::string_view title)
{
    const Task& task = sheetTask.task;
    const TaskSpec& spec = task.spec;
    std::string html = "<p>" + ClozeHtmlEscaped(QuestionHeading(title, number, sheetTask.code)) + "</p>";
    html += "<p>" + ClozeHtmlEscaped(Tr("Multiply the matrices: type each entry of the product in its box.")) + "</p>";
    html += "<table style=\"border-collapse:collapse\"><tbody><tr><td>";
    html += MatrixTableHtml(spec.rows1, spec.inner, [&](int r, int c) { return IntToStr(task.Factor1(r, c)); });
    html += "</td><td style=\"padding:0 8px\">&times;</td><td>";
    html += MatrixTableHtml(spec.inner, spec.cols2, [&](int r, int c) { return IntToStr(task.Factor2(r, c)); });
    html += "</td><td style=\"padding:0 8px\">=</td><td>";
    // One numeric field per cell of the product, right only at the exact
    // value, each worth one point.
    html += MatrixTableHtml(spec.rows1, spec.cols2, [&](int r, int c) { return NumericField(task.Product(r, c)); });
    html += "</td></tr></tbody></table>";
    return html;
}

} // namespace

std::string MoodleQuizXml(const Worksheet& sheet, std::string_view typedTitle)
{
    const std::string title = SheetTitle(typedTitle);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // The questions go into a category of their own, named after the sheet
    // code: the title may hold a "/", which Moodle reads as a subcategory,
    // so it is the category's description instead. For the same reason a
    // "/" of the category's own words is taken out.
    // TRANSLATORS: the name of the quiz's category in Moodle; %1 is the
    // sheet code. Write no "/" in it.
    std::string category = Format(Tr("Worksheet %1"), sheet.code);
    std::erase(category, '/');
    xml += "  <question type=\"category\">\n"
           "    <category>\n"
           "      <text>$course$/top/"
        + XmlEscaped(category)
        + "</text>\n"
          "    </category>\n"
          "    <info format=\"html\">\n"
          "      <text>"
        + XmlEscaped(ClozeHtmlEscaped(title))
        + "</text>\n"
          "    </info>\n"
          "  </question>\n";
    int number = 0;
    for (const SheetTask& task : sheet.tasks) {
        ++number;
        // The name in one CDATA section: Moodle's importer drops every piece
        // of a text that is only white space, and an XML reference splits
        // a text into pieces, so a space after an escaped "&" could be lost.
        xml += "  <question type=\"cloze\">\n"
               "    <name>\n"
               "      <text>"
            + XmlCData(QuestionName(title, number, task.code))
            + "</text>\n"
              "    </name>\n"
              "    <questiontext format=\"html\">\n"
              "      <text>"
            + XmlEscaped(QuestionHtml(task, number, title))
            + "</text>\n"
              "    </questiontext>\n"
              "    <generalfeedback format=\"html\">\n"
              "      <text></text>\n"
              "    </generalfeedback>\n"
              "    <penalty>0.3333333</penalty>\n"
              "    <hidden>0</hidden>\n"
              "  </question>\n";
    }
    xml += "</quiz>\n";
    return xml;
}

std::string QuizWriteFailure(std::string_view path, std::string_view reason)
{
    return Format(Tr("Cannot write the quiz to %1: %2"), path, reason);
}

} // namespace brevanta
