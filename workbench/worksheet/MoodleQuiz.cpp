// A worksheet as a Moodle quiz: the same tasks, with a field per cell of the
// product that Moodle marks on its own, cell by cell, as Check does.
#include "workbench/worksheet/MoodleQuiz.h"

#include "workbench/IntegerText.h"
#include "workbench/Markup.h"
#include "workbench/Words.h"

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

// "Week 3: task 2 (code 22D6VY8Q)": a question's heading, and its name in
// Moodle's question bank. The code opens the task in the practice window.
std::string QuestionHeading(std::string_view title, int number, std::string_view code)
{
    // TRANSLATORS: a question of the Moodle quiz: %1 is the sheet's title,
    // %2 the task's number, %3 its code.
    return Format(Tr("%1: task %2 (code %3)"), title, number, code);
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
    html += MatrixTableHtml(spec.rows1, spec.cols2,
                            [&](int r, int c) { return "{1:NUMERICAL:=" + IntToStr(task.Product(r, c)) + ":0}"; });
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
        const std::string name = QuestionHeading(title, number, task.code);
        xml += "  <question type=\"cloze\">\n"
               "    <name>\n"
               "      <text>"
            + XmlEscaped(name)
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
