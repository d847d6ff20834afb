// Matrices as text: what Copy matrix writes and what Paste matrix reads.
#include "workbench/transfer/MatrixText.h"

#include "workbench/Words.h"

#include "workbench/CharacterNames.h"
#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"
#include "workbench/Markup.h"
#include "workbench/MatrixGrid.h"

#include <algorithm>

namespace brevanta {

namespace {

[[noreturn]] void Fail(const std::string& message)
{
    throw EConvertError(message);
}

bool IsSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

std::string_view Unsigned(std::string_view text)
{
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return text;
}

// An entry as the message shows it: in double quotes, characters that would
// hide or turn the message around written by their number, and cut short
// with an ellipsis when long, never inside a UTF-8 sequence. A pasted text
// can be megabytes long; the message names the entry, it does not repeat it.
std::string Quoted(std::string_view text)
{
    constexpr std::size_t kLongest = 24;
    if (text.size() <= kLongest) return "\"" + WithHiddenCharactersShown(text) + "\"";
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return "\"" + WithHiddenCharactersShown(text.substr(0, cut)) + "\xE2\x80\xA6\"";
}

// Digits in groups of three after a group of one to three, the groups parted
// by a space, a no-break space, a narrow no-break space, a thin space or an
// apostrophe: "1 000", "12'345".
bool IsGroupedNumber(std::string_view text)
{
    static constexpr std::string_view kSeparators[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", "\xE2\x80\x89", "'"};
    std::size_t lead = 0;
    while (lead < text.size() && IsDigit(text[lead])) ++lead;
    if (lead < 1 || lead > 3) return false;
    text.remove_prefix(lead);
    bool grouped = false;
    while (!text.empty()) {
        const auto separator = std::find_if(std::begin(kSeparators), std::end(kSeparators),
                                            [&](std::string_view s) { return text.starts_with(s); });
        if (separator == std::end(kSeparators)) return false;
        text.remove_prefix(separator->size());
        if (text.size() < 3 || !AllDigits(text.substr(0, 3))) return false;
        text.remove_prefix(3);
        grouped = true;
    }
    return grouped;
}

bool IsDecimalFraction(std::string_view text)
{
    const std::size_t point = text.find_first_of(".,");
    if (point == std::string_view::npos) return false;
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = text.substr(point + 1);
    return (whole.empty() || AllDigits(whole)) && AllDigits(fraction);
}

// Why an entry that is not an integer text was refused, with its place.
std::string Why(std::string_view entry, int row, int col)
{
    const std::string_view digits = Unsigned(entry);
    const std::string quoted = Quoted(entry);
    if (AllDigits(digits))
        return Format(Tr("Row %1, column %2: %3 is outside the range -2147483648 to 2147483647"), row, col, quoted);
    if (IsGroupedNumber(digits))
        return Format(Tr("Row %1, column %2: %3 looks like one number with its digits grouped; write it without "
                         "separators"),
                      row, col, quoted);
    if (IsDecimalFraction(digits)) return Format(Tr("Row %1, column %2: %3 is not a whole number"), row, col, quoted);
    // Quoted, a character that does not show looks like nothing at all: the
    // entry would seem to be a number.
    if (const std::string invisible = FirstInvisibleName(entry); !invisible.empty())
        return Format(Tr("Row %1, column %2: %3 is not an integer: there is %4 in it"), row, col, quoted, invisible);
    return Format(Tr("Row %1, column %2: %3 is not an integer"), row, col, quoted);
}

// One entry, read as the program reads a cell, written back in plain decimal.
std::string Entry(std::string_view raw, int row, int col)
{
    std::string_view entry = Trimmed(raw);
    // Some programs put every field of their text in double quotes.
    if (entry.size() >= 2 && entry.front() == '"' && entry.back() == '"')
        entry = Trimmed(entry.substr(1, entry.size() - 2));
    if (entry.empty()) Fail(Format(Tr("Row %1, column %2 is empty"), row, col));
    // A typed "$" starts a hexadecimal number, but in a text from another
    // program it is money: a spreadsheet's "$10" is ten dollars, and reading
    // it as 16 would change the number without a word.
    if (Unsigned(entry).starts_with('$'))
        Fail(Format(Tr("Row %1, column %2: %3 looks like an amount of money; a pasted entry must be a whole number"),
                    row, col, Quoted(entry)));
    if (const auto value = TryStrToInt(entry)) return IntToStr(*value);
    Fail(Why(entry, row, col));
}

// The rows of a matrix as they are read, each checked as it comes.
class RowReader {
public:
    // `entries` holds the row's first entries, at most one past the largest
    // matrix; `separator` is set where a number whose digits are grouped by
    // it would fall apart into entries (a space, a comma).
    void Add(const std::vector<std::string_view>& entries, std::string_view separator = {})
    {
        const int row = static_cast<int>(rows_.size()) + 1;
        if (row > kMaxMatrixSize) Fail(Format(Tr("Row %1: a matrix has at most 9 rows"), row));
        if (entries.empty()) Fail(Format(Tr("Row %1 is empty"), row));
        std::vector<std::string> read;
        const std::size_t count = std::min<std::size_t>(entries.size(), kMaxMatrixSize);
        for (std::size_t i = 0; i < count; ++i) {
            const int col = static_cast<int>(i) + 1;
            if (i > 0 && !separator.empty()) CheckNotGrouped(entries[i - 1], entries[i], separator, row, col - 1);
            read.push_back(Entry(entries[i], row, col));
        }
        if (entries.size() > kMaxMatrixSize)
            Fail(Format(Tr("Row %1, column %2: a matrix has at most 9 columns"), row, kMaxMatrixSize + 1));
        if (!rows_.empty() && read.size() != rows_.front().size()) {
            const std::size_t first = rows_.front().size();
            // TRANSLATORS: English says "entries" for one entry too, as it always has.
            if (read.size() < first)
                Fail(Format(TrN("Row %1 has %2 entries, but row 1 has %3: column %4 is missing",
                                "Row %1 has %2 entries, but row 1 has %3: column %4 is missing", read.size()),
                            row, read.size(), first, read.size() + 1));
            Fail(Format(TrN("Row %1 has %2 entries, but row 1 has %3: column %4 is one too many",
                            "Row %1 has %2 entries, but row 1 has %3: column %4 is one too many", read.size()),
                        row, read.size(), first, first + 1));
        }
        rows_.push_back(std::move(read));
    }

    MatrixRows Rows()
    {
        if (rows_.empty()) Fail(Tr("There is no matrix on the clipboard"));
        return std::move(rows_);
    }

private:
    // "1 000" or "1,000" between entries reads as two numbers, the second
    // with leading zeros, which nobody writes in a matrix: it is one number
    // with its thousands set apart, and taking it as two would be wrong.
    static void CheckNotGrouped(std::string_view previous, std::string_view entry, std::string_view separator, int row,
                                int col)
    {
        previous = Trimmed(previous);
        entry = Trimmed(entry);
        const std::string_view lead = Unsigned(previous);
        if (entry.size() == 3 && entry.front() == '0' && AllDigits(entry) && AllDigits(lead) && lead.size() <= 3)
            Fail(Format(Tr("Row %1, column %2: %3 looks like one number with its digits grouped; write it without "
                           "separators"),
                        row, col, Quoted(std::string(previous) + std::string(separator) + std::string(entry))));
    }

    MatrixRows rows_;
};

// Splits at every `separator`, keeping at most one entry past the largest
// matrix: a row of a million entries is refused at its tenth.
std::vector<std::string_view> SplitAt(std::string_view line, std::string_view separator)
{
    std::vector<std::string_view> entries;
    while (entries.size() <= kMaxMatrixSize) {
        const std::size_t at = line.find(separator);
        entries.push_back(line.substr(0, at));
        if (at == std::string_view::npos) break;
        line.remove_prefix(at + separator.size());
    }
    return entries;
}

// Splits at runs of white space.
std::vector<std::string_view> SplitAtSpaces(std::string_view line)
{
    std::vector<std::string_view> entries;
    std::size_t i = 0;
    while (entries.size() <= kMaxMatrixSize) {
        while (i < line.size() && IsSpace(line[i])) ++i;
        if (i == line.size()) break;
        const std::size_t start = i;
        while (i < line.size() && !IsSpace(line[i])) ++i;
        entries.push_back(line.substr(start, i - start));
    }
    return entries;
}

// Rows of a spreadsheet or a plain text: one line each, blank lines skipped.
// The separator is the first of tab, semicolon and comma that the text
// holds anywhere (a spreadsheet's tabs win over commas inside its cells),
// else runs of spaces.
MatrixRows ReadLines(std::string_view text, ReadWork& work)
{
    std::string_view separator;
    for (std::string_view candidate : {"\t", ";", ","})
        if (text.find(candidate) != std::string_view::npos) {
            separator = candidate;
            break;
        }
    RowReader reader;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        work.bytes += line.size() + 1;
        if (end == std::string_view::npos) text = {};
        else text.remove_prefix(end + (text.substr(end, 2) == "\r\n" ? 2 : 1));
        // A line of tabs alone is a row of empty cells, not a blank line.
        if (Trimmed(line).empty() && (separator != "\t" || line.find('\t') == std::string_view::npos)) continue;
        if (separator.empty()) reader.Add(SplitAtSpaces(line), " ");
        else reader.Add(SplitAt(line, separator), separator == "," ? "," : "");
    }
    return reader.Rows();
}

// Entries of a bracketed row: commas between them, or only spaces as
// some programs print them.
std::vector<std::string_view> BracketEntries(std::string_view row)
{
    return row.find(',') != std::string_view::npos ? SplitAt(row, ",") : SplitAtSpaces(row);
}

// A nested list, [[1,2],[3,4]], or a single row, [1,2].
MatrixRows ReadBrackets(std::string_view text)
{
    text = Trimmed(text);
    if (text.size() < 2 || text.back() != ']') Fail(Tr("The matrix in brackets does not end with \"]\""));
    text = Trimmed(text.substr(1, text.size() - 2));
    RowReader reader;
    if (text.find('[') == std::string_view::npos) {
        if (!text.empty()) reader.Add(BracketEntries(text), ",");
        return reader.Rows();
    }
    int row = 0;
    while (true) {
        while (!text.empty() && (IsSpace(text.front()) || text.front() == ',')) text.remove_prefix(1);
        if (text.empty()) break;
        ++row;
        if (text.front() != '[')
            Fail(Format(Tr("Row %1: %2 stands outside the brackets of a row"), row,
                        Quoted(text.substr(0, text.find('[')))));
        const std::size_t close = text.find(']');
        const std::size_t open = text.find('[', 1);
        if (close == std::string_view::npos || (open != std::string_view::npos && open < close))
            Fail(Format(Tr("Row %1: its brackets do not close"), row));
        reader.Add(BracketEntries(text.substr(1, close - 1)), ",");
        text.remove_prefix(close + 1);
    }
    return reader.Rows();
}

// The body of a LaTeX matrix with everything but its entries, its & and its
// \\ blanked out: \begin{...} and \end{...}, the spacing of a row break as
// in \\[2pt] (so that its bracket is not taken for the \[ of display maths),
// \hline, and the \[, \] and $ of maths around the matrix. One pass from
// left to right, each byte looked at once: such commands may come by the
// million, and cutting each out of the string in turn would move all that
// follows it every time.
std::string LatexEntries(std::string_view body, ReadWork& work)
{
    std::string out;
    out.reserve(body.size());
    // A row break's spacing ends at the next "]". Knowing where the last one
    // stands tells at once that a "[" has none after it, where searching would
    // run to the end of the text, again for each of a million row breaks.
    const std::size_t lastClose = body.rfind(']');
    work.bytes += body.size() - (lastClose == std::string_view::npos ? 0 : lastClose);
    const auto afterSpaces = [&](std::size_t i) {
        for (; i < body.size() && IsSpace(body[i]); ++i) ++work.bytes;
        return i;
    };
    // Skips from `open` past the next `close`, or to the end of the text.
    const auto past = [&](std::size_t open, char close) {
        const std::size_t at = body.find(close, open);
        const std::size_t end = at == std::string_view::npos ? body.size() : at + 1;
        work.bytes += end - open;
        return end;
    };
    std::size_t i = 0;
    while (i < body.size()) {
        // The text between commands goes over as it stands, in one piece.
        std::size_t plain = i;
        while (plain < body.size() && body[plain] != '\\' && body[plain] != '$') ++plain;
        out.append(body, i, plain - i);
        work.bytes += plain - i;
        i = plain;
        if (i == body.size()) break;
        ++work.bytes;
        if (body[i] == '$') {
            out += ' ';
            ++i;
            continue;
        }
        const std::string_view command = body.substr(i);
        const char next = command.size() > 1 ? command[1] : '\0';
        if (next == '\\') {
            out += "\\\\";
            i += 2;
            const std::size_t open = afterSpaces(i);
            if (open < body.size() && body[open] == '[' && lastClose != std::string_view::npos && lastClose > open) {
                out += ' ';
                i = past(open, ']');
            }
        } else if (next == '[' || next == ']') {
            out += ' ';
            i += 2;
        } else if (command.starts_with("\\begin") || command.starts_with("\\end")) {
            // With its one argument in braces.
            std::size_t end = afterSpaces(i + (next == 'b' ? 6 : 4));
            if (end < body.size() && body[end] == '{') end = past(end, '}');
            out += ' ';
            i = end;
        } else if (command.starts_with("\\hline")) {
            out += ' ';
            i += 6;
        } else {
            out += '\\';
            ++i;
        }
    }
    return out;
}

// The body of a LaTeX matrix: & between entries, \\ between rows; its
// \begin and \end, math delimiters and rules may stand around it.
MatrixRows ReadLatex(std::string_view body, ReadWork& work)
{
    const std::string text = LatexEntries(body, work);
    RowReader reader;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t end = rest.find("\\\\");
        const std::string_view row = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
        work.bytes += row.size() + 2;
        if (Trimmed(row).empty()) continue;
        reader.Add(SplitAt(row, "&"));
    }
    return reader.Rows();
}

// The text with every Unicode minus sign as "-" and a leading byte order
// mark dropped.
std::string Normalized(std::string_view text, ReadWork& work)
{
    static constexpr std::string_view kMinusSign = "\xE2\x88\x92";
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t minus = text.find(kMinusSign);
        const std::size_t piece = minus == std::string_view::npos ? text.size() : minus;
        out.append(text.substr(0, piece));
        work.bytes += piece;
        text.remove_prefix(piece);
        if (!text.empty()) {
            out += '-';
            text.remove_prefix(kMinusSign.size());
            work.bytes += kMinusSign.size();
        }
    }
    return out;
}

std::string OneLine(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char ch) { return ch == '\t' || ch == '\r' || ch == '\n'; }, ' ');
    return text;
}

} // namespace

MatrixRows ReadMatrixText(std::string_view text)
{
    ReadWork work;
    return ReadMatrixText(text, work);
}

MatrixRows ReadMatrixText(std::string_view text, ReadWork& work)
{
    if (text.size() > kLongestMatrixText)
        Fail(Format(Tr("The clipboard holds more than %1 MB of text, far more than a matrix of at most 9 by 9 entries "
                       "needs: copy only the matrix"),
                    kLongestMatrixText / (1024 * 1024)));
    const std::string normalized = Normalized(text, work);
    const std::string_view body = normalized;
    if (body.find('&') != std::string_view::npos || body.find("\\\\") != std::string_view::npos
        || body.find("\\begin") != std::string_view::npos)
        return ReadLatex(body, work);
    if (Trimmed(body).starts_with('[')) return ReadBrackets(body);
    return ReadLines(body, work);
}

MatrixRows ShownMatrix(const MatrixGrid& grid)
{
    MatrixRows rows(static_cast<std::size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c) rows[static_cast<std::size_t>(r)].push_back(grid.Cell(c, r));
    return rows;
}

std::string TabSeparatedText(const MatrixRows& matrix)
{
    std::string text;
    for (const auto& row : matrix) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += OneLine(row[c]);
        }
        text += '\n';
    }
    return text;
}

std::string HtmlTable(const MatrixRows& matrix)
{
    std::string html = "<meta charset=\"utf-8\">\n<table>\n";
    for (const auto& row : matrix) {
        html += "<tr>";
        for (const std::string& cell : row) html += "<td>" + HtmlEscaped(cell) + "</td>";
        html += "</tr>\n";
    }
    html += "</table>\n";
    return html;
}

} // namespace brevanta
