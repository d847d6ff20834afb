// The Brevanta file: the two factor matrices as JSON, read with the place
// of every mistake.
#include "workbench/files/WorkFile.h"

#include "workbench/CharacterNames.h"
#include "workbench/Exceptions.h"
#include "workbench/IntegerText.h"
#include "workbench/Spoken.h"
#include "workbench/UserStep.h"
#include "workbench/Words.h"
#include "workbench/Workbench.h"
#include "workbench/files/SpokenFiles.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <set>

namespace brevanta {

namespace {

using Json = nlohmann::json;

const char* const kMatrixKeys[] = {"matrix1", "matrix2"};
// The members kept work has beyond a file's.
const char* const kFileKey = "file";
const char* const kChangedKey = "changed";

// ---- Writing ----------------------------------------------------------

// The rows and columns of the block of cells kept of a grid: as far as
// its visible extent or the last cell with text, shown or hidden,
// whichever is further.
std::pair<int, int> BlockOf(const MatrixGrid& grid)
{
    int rows = grid.RowCount();
    int cols = grid.ColCount();
    for (int r = 0; r < kWorkFileMaxSize; ++r)
        for (int c = 0; c < kWorkFileMaxSize; ++c)
            if (!grid.Cell(c, r).empty()) {
                rows = std::max(rows, r + 1);
                cols = std::max(cols, c + 1);
            }
    return {std::min(rows, kWorkFileMaxSize), std::min(cols, kWorkFileMaxSize)};
}

SavedMatrix TakeMatrix(const MatrixGrid& grid, int number)
{
    SavedMatrix matrix;
    matrix.rows = grid.RowCount();
    matrix.cols = grid.ColCount();
    const auto [rows, cols] = BlockOf(grid);
    matrix.cells.assign(static_cast<std::size_t>(rows), {});
    for (int r = 0; r < rows; ++r) {
        auto& row = matrix.cells[static_cast<std::size_t>(r)];
        row.resize(static_cast<std::size_t>(cols));
        for (int c = 0; c < cols; ++c) {
            const std::string& text = grid.Cell(c, r);
            if (text.empty()) continue;
            const std::optional<std::int32_t> value = TryStrToInt(text);
            if (!value) {
                const bool hidden = r >= matrix.rows || c >= matrix.cols;
                const std::string shown = WithHiddenCharactersShown(text);
                Exception failure(
                    hidden
                        // TRANSLATORS: %1 is the matrix's number, %2 the cell ("row 3, column 4"), %3 the
                        // size ("2 by 2"), %4 the cell's text.
                        ? Format(Tr("Matrix %1, %2, hidden by the size %3, holds \"%4\", which is not a whole "
                                    "number, so nothing was saved. A larger size shows it"),
                                 number, CellPlace(c, r), SizeWords(matrix.rows, matrix.cols), shown)
                        // TRANSLATORS: %1 is the matrix's number, %2 the cell ("row 3, column 4"), %3 its text.
                        : Format(Tr("Matrix %1, %2 holds \"%3\", which is not a whole number, so nothing was saved"),
                                 number, CellPlace(c, r), shown));
                if (!hidden) failure.SetCell({number, c, r});
                throw failure;
            }
            row[static_cast<std::size_t>(c)] = value;
        }
    }
    return matrix;
}

KeptMatrix TakeKeptMatrix(const MatrixGrid& grid)
{
    KeptMatrix matrix;
    matrix.rows = grid.RowCount();
    matrix.cols = grid.ColCount();
    const auto [rows, cols] = BlockOf(grid);
    matrix.cells.assign(static_cast<std::size_t>(rows), std::vector<std::string>(static_cast<std::size_t>(cols)));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            matrix.cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = grid.Cell(c, r);
    return matrix;
}

// A matrix in the file's layout, one row of cells a line; `entry` writes
// the entry of a cell as JSON.
template <typename Matrix, typename Cell>
void WriteMatrix(std::string& out, const char* key, const Matrix& matrix, std::string (*entry)(const Cell&))
{
    const auto& cells = matrix.cells;
    out += "  " + Json(key).dump() + ": {\n";
    out += "    \"rows\": " + Json(matrix.rows).dump() + ",\n";
    out += "    \"columns\": " + Json(matrix.cols).dump() + ",\n";
    out += "    \"cells\": [";
    for (std::size_t r = 0; r < cells.size(); ++r) {
        out += r == 0 ? "\n      [" : ",\n      [";
        const auto& row = cells[r];
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) out += ", ";
            out += entry(row[c]);
        }
        out += "]";
    }
    out += cells.empty() ? "]\n" : "\n    ]\n";
    out += "  }";
}

// The file's text up to its last member, the second matrix.
template <typename Matrix, typename Cell>
std::string WriteMatrices(const Matrix& matrix1, const Matrix& matrix2, std::string (*entry)(const Cell&))
{
    std::string out = "{\n  \"version\": " + Json(kWorkFileVersion).dump() + ",\n";
    WriteMatrix(out, kMatrixKeys[0], matrix1, entry);
    out += ",\n";
    WriteMatrix(out, kMatrixKeys[1], matrix2, entry);
    return out;
}

std::string NumberEntry(const std::optional<std::int32_t>& value)
{
    return value ? Json(*value).dump() : Json(nullptr).dump();
}

// A kept cell: its number where the text is that number as the program
// writes numbers, so that kept work of whole numbers reads as a file does.
std::string TextEntry(const std::string& text)
{
    if (text.empty()) return Json(nullptr).dump();
    const std::optional<std::int32_t> value = TryStrToInt(text);
    if (value && IntToStr(*value) == text) return Json(*value).dump();
    // A text that is not UTF-8 cannot be written as JSON; what shows of it
    // in a grid is what is kept.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// ---- Reading ----------------------------------------------------------

// How far the parser has read, and how many lines it has passed, kept as it
// reads: what it reports is placed on its line without going over the text
// again, which for a part on every line of a large file would take time
// growing with the square of its size.
struct ReadPosition {
    const char* begin = nullptr;
    std::size_t read = 0; // characters read
    std::size_t lineEnds = 0; // line feeds among them
    ReadWork* work = nullptr;

    // The line of what the parser has just read: its last character, not
    // the one after it, which it may have looked at to see a number end. A
    // line feed belongs to the line it ends.
    int Line() const
    {
        const bool atLineEnd = read > 0 && begin[read - 1] == '\n';
        return 1 + static_cast<int>(lineEnds - (atLineEnd ? 1 : 0));
    }
};

// Hands the text to the parser one character at a time, as it asks, and
// keeps the ReadPosition.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    CountingIterator(const char* at, ReadPosition* position) : at_(at), position_(position) { }
    reference operator*() const
    {
        const auto index = static_cast<std::size_t>(at_ - position_->begin);
        if (index >= position_->read) {
            position_->read = index + 1;
            if (*at_ == '\n') ++position_->lineEnds;
            ++position_->work->bytes;
        }
        return *at_;
    }
    CountingIterator& operator++()
    {
        ++at_;
        return *this;
    }
    CountingIterator operator++(int)
    {
        CountingIterator before = *this;
        ++at_;
        return before;
    }
    friend bool operator==(const CountingIterator& a, const CountingIterator& b) { return a.at_ == b.at_; }

private:
    const char* at_;
    ReadPosition* position_;
};

// Line (from 1) and column (from 1, in bytes) of the character at `index`,
// found by going over the text up to it: for the one mistake that ends a
// read.
struct Place {
    int line = 1;
    int column = 1;
};
Place PlaceOf(std::string_view text, std::size_t index, ReadWork& work)
{
    index = std::min(index, text.size());
    work.bytes += index;
    Place place;
    const std::string_view before = text.substr(0, index);
    place.line = 1 + static_cast<int>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lineStart = before.rfind('\n');
    place.column = 1 + static_cast<int>(index - (lineStart == std::string_view::npos ? 0 : lineStart + 1));
    return place;
}

[[noreturn]] void Fail(int line, const std::string& sentence)
{
    // TRANSLATORS: where a file is wrong: %1 is the line, %2 what is wrong
    // there, a sentence of its own ("line 4: the file gives no version.").
    throw Exception(Format(Tr("line %1: %2"), line, sentence));
}

// A count of a message's plural form. A negative number, which a file may
// give for a size, takes the form of many, as "-1 rows" always has.
std::uint64_t CountOf(long long n)
{
    return n < 0 ? 0 : static_cast<std::uint64_t>(n);
}

// How a value of the file is quoted in a message: as JSON, cut short when
// long, with any character that does not show named.
std::string Quoted(const Json& value)
{
    // TRANSLATORS: a JSON object or list quoted in a message where a value
    // of another kind belongs: "matrix 1 is a list, where an object ... belongs".
    if (value.is_object()) return Tr("an object");
    if (value.is_array()) return Tr("a list");
    std::string text = value.dump();
    constexpr std::size_t kLongest = 40;
    if (text.size() > kLongest) {
        std::size_t cut = kLongest;
        // Never in the middle of a UTF-8 character.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text = text.substr(0, cut) + "...";
    }
    return WithHiddenCharactersShown(text);
}

// The number of the matrix a key of the file names; 0 for any other key.
int MatrixNamed(std::string_view key)
{
    for (int number = 1; number <= 2; ++number)
        if (key == kMatrixKeys[number - 1]) return number;
    return 0;
}

// Whether a message may be about the parts inside the part at `path`: the
// file's own, a matrix's, its list of rows and each row's entries. Inside
// any other part nothing is noted, however many parts it holds and however
// long its name.
bool NotesItsParts(std::string_view path)
{
    if (path.empty()) return true;
    for (const char* matrix : kMatrixKeys) {
        const std::string cells = std::string(matrix) + "/cells";
        if (path == matrix || path == cells) return true;
        // A row: "matrix1/cells/3"; past the tenth none is noted.
        if (path.size() == cells.size() + 2 && path.substr(0, cells.size() + 1) == cells + "/") return true;
    }
    return false;
}

// The line on which each part of the file starts, by its path ("matrix1",
// "matrix1/cells/2", "matrix1/cells/2/0"), noted while the parser reads.
// Only the parts a message may be about are noted: indexes past a
// matrix's largest size are not, nor the parts inside a part that does
// not belong in the file.
class PartLines {
public:
    // The structure of a Brevanta file is four deep; deeper means no entry
    // can be there, and the parser is stopped before it builds a tower.
    static constexpr std::size_t kDeepest = 5;

    explicit PartLines(const ReadPosition& position) : position_(position) { }

    bool Event(nlohmann::json::parse_event_t event, Json& parsed)
    {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            Enter(event == Event::array_start);
            break;
        case Event::key: {
            Frame& frame = stack_.back();
            std::string key = parsed.get<std::string>();
            position_.work->bytes += 2 * key.size();
            if (!frame.keys.insert(key).second) {
                // TRANSLATORS: %1 is a key of the file, quoted as it is.
                if (frame.matrix == 0)
                    Fail(position_.Line(), Format(Tr("%1 is given twice in the file."), Quoted(parsed)));
                // TRANSLATORS: %1 is a key of the file, quoted as it is; %2 the matrix's number.
                Fail(position_.Line(), Format(Tr("%1 is given twice in matrix %2."), Quoted(parsed), frame.matrix));
            }
            frame.key = std::move(key);
            break;
        }
        case Event::value:
            if (const std::optional<std::string> path = ChildPath()) lines_.emplace(*path, position_.Line());
            break;
        case Event::object_end:
        case Event::array_end:
            stack_.pop_back();
            break;
        }
        return true;
    }

    // The line of the part at `path`; the nearest part noted above it for
    // a part that is not there.
    int LineOf(std::string path) const
    {
        for (;;) {
            if (const auto found = lines_.find(path); found != lines_.end()) return found->second;
            const std::size_t slash = path.rfind('/');
            if (slash == std::string::npos) return path.empty() ? 1 : LineOf(std::string());
            path.resize(slash);
        }
    }

private:
    struct Frame {
        bool array = false;
        long long index = -1;
        std::string key;
        // The matrix the part belongs to; 0 for a part of the file's own.
        int matrix = 0;
        bool notesParts = false;
        std::string path; // where the parts inside it are noted
        std::set<std::string> keys;
    };

    // The path of the part the parser starts now, in the innermost part
    // open; none for a part that is not noted.
    std::optional<std::string> ChildPath()
    {
        if (stack_.empty()) return std::string();
        Frame& parent = stack_.back();
        if (parent.array && ++parent.index > kWorkFileMaxSize) return std::nullopt;
        if (!parent.notesParts) return std::nullopt;
        const std::string step = parent.array ? std::to_string(parent.index) : parent.key;
        std::string path = parent.path.empty() ? step : parent.path + "/" + step;
        position_.work->bytes += path.size();
        return path;
    }

    void Enter(bool array)
    {
        if (stack_.size() >= kDeepest)
            Fail(position_.Line(), Tr("lists and objects are nested deeper than a Brevanta file's."));
        std::optional<std::string> path = ChildPath();
        if (path) lines_.emplace(*path, position_.Line());
        Frame frame;
        frame.array = array;
        if (stack_.size() == 1) frame.matrix = stack_.back().array ? 0 : MatrixNamed(stack_.back().key);
        else if (!stack_.empty()) frame.matrix = stack_.back().matrix;
        frame.notesParts = path && NotesItsParts(*path);
        if (frame.notesParts) frame.path = std::move(*path);
        stack_.push_back(std::move(frame));
    }

    const ReadPosition& position_;
    std::vector<Frame> stack_;
    std::map<std::string, int> lines_;
};

// What is read: a file, or work kept by a browser, whose entries may be
// texts and which may say its file.
enum class Form { File, Kept };

class Reader {
public:
    Reader(const Json& root, const PartLines& lines, Form form) : root_(root), lines_(lines), form_(form) { }

    KeptWork Read()
    {
        if (!root_.is_object())
            // TRANSLATORS: %1 is what the file holds instead, quoted as it is or "a list".
            Fail(lines_.LineOf(""), Format(Tr("a Brevanta file is a JSON object, { ... }, not %1."), Quoted(root_)));
        for (const auto& [key, value] : root_.items())
            if (key != "version" && key != kMatrixKeys[0] && key != kMatrixKeys[1]
                && !(form_ == Form::Kept && (key == kFileKey || key == kChangedKey)))
                Fail(lines_.LineOf(key),
                     // TRANSLATORS: %1 is a key of the file, quoted as it is; version,
                     // matrix1 and matrix2 are the file's keys, written as they are.
                     Format(Tr("%1 is not a part of a Brevanta file, which has version, matrix1 and matrix2."),
                            Quoted(Json(key))));
        const auto version = root_.find("version");
        if (version == root_.end()) Fail(lines_.LineOf(""), Tr("the file gives no version."));
        if (!version->is_number_integer() || *version != kWorkFileVersion)
            // TRANSLATORS: %1 is the version the file gives, quoted as it is; %2 the version read.
            Fail(lines_.LineOf("version"),
                 Format(Tr("the file is of version %1, and this program reads version %2."), Quoted(*version),
                        kWorkFileVersion));
        KeptWork work;
        work.matrix1 = Matrix(1);
        work.matrix2 = Matrix(2);
        if (form_ == Form::Kept) {
            work.file = FileName();
            work.changed = Changed(!work.file.empty());
        }
        return work;
    }

private:
    // The name of the file whose work was kept; "" for none.
    std::string FileName()
    {
        const auto found = root_.find(kFileKey);
        if (found == root_.end()) return {};
        // A name, not a path: the page names files by their names alone.
        const bool name = found->is_string() && !found->get_ref<const std::string&>().empty()
            && found->get_ref<const std::string&>().find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
        if (!name)
            // TRANSLATORS: %1 is what the kept work gives as its file's name, quoted as it is.
            Fail(lines_.LineOf(kFileKey), Format(Tr("the file's name %1 is not the name of a file."), Quoted(*found)));
        return found->get<std::string>();
    }

    // Whether the kept work had changes that are not in its file; given
    // only with a file.
    bool Changed(bool ofAFile)
    {
        const auto found = root_.find(kChangedKey);
        if (found == root_.end()) return false;
        if (!found->is_boolean() || (!ofAFile && found->get<bool>()))
            // TRANSLATORS: %1 is what the kept work gives, quoted as it is; "changed",
            // true and false are written as they are.
            Fail(lines_.LineOf(kChangedKey),
                 Format(Tr("changed is %1, where true for work with changes that are not in its file, or false, "
                           "belongs."),
                        Quoted(*found)));
        return found->get<bool>();
    }

    KeptMatrix Matrix(int number)
    {
        const std::string key = kMatrixKeys[number - 1];
        const auto found = root_.find(key);
        if (found == root_.end()) Fail(lines_.LineOf(""), Format(Tr("matrix %1 is missing."), number));
        const Json& json = *found;
        if (!json.is_object())
            // TRANSLATORS: %2 is what the file holds instead, quoted as it is or "a list"; rows,
            // columns and cells are the file's keys, written as they are.
            Fail(lines_.LineOf(key),
                 Format(Tr("matrix %1 is %2, where an object with rows, columns and cells belongs."), number,
                        Quoted(json)));
        for (const auto& [part, value] : json.items())
            if (part != "rows" && part != "columns" && part != "cells")
                Fail(lines_.LineOf(key + "/" + part),
                     // TRANSLATORS: %1 is a key of the file, quoted as it is; rows, columns and cells
                     // are the file's keys, written as they are.
                     Format(Tr("%1 is not a part of matrix %2, which has rows, columns and cells."), Quoted(Json(part)),
                            number));

        KeptMatrix matrix;
        matrix.rows = Size(json, key, number, "rows");
        matrix.cols = Size(json, key, number, "columns");

        const auto cells = json.find("cells");
        if (cells == json.end()) Fail(lines_.LineOf(key), Format(Tr("the cells of matrix %1 are missing."), number));
        const std::string cellsPath = key + "/cells";
        if (!cells->is_array())
            // TRANSLATORS: %2 is what the file holds instead, quoted as it is or "an object".
            Fail(lines_.LineOf(cellsPath),
                 Format(Tr("the cells of matrix %1 are %2, where a list of rows belongs."), number, Quoted(*cells)));
        if (cells->size() > kWorkFileMaxSize)
            Fail(lines_.LineOf(cellsPath + "/" + std::to_string(kWorkFileMaxSize)),
                 Format(TrN("matrix %1 has %2 row of cells, and a matrix has at most 9.",
                            "matrix %1 has %2 rows of cells, and a matrix has at most 9.", cells->size()),
                        number, cells->size()));
        std::size_t width = 0;
        for (std::size_t r = 0; r < cells->size(); ++r) {
            const Json& row = (*cells)[r];
            const std::string rowPath = cellsPath + "/" + std::to_string(r);
            const std::size_t rowNumber = r + 1;
            if (!row.is_array())
                // TRANSLATORS: %3 is what the file holds instead, quoted as it is or "an object".
                Fail(lines_.LineOf(rowPath),
                     Format(Tr("row %1 of matrix %2 is %3, where a list of entries belongs."), rowNumber, number,
                            Quoted(row)));
            if (row.size() > kWorkFileMaxSize)
                Fail(lines_.LineOf(rowPath),
                     Format(TrN("row %1 of matrix %2 has %3 entry, and a matrix has at most 9 columns.",
                                "row %1 of matrix %2 has %3 entries, and a matrix has at most 9 columns.", row.size()),
                            rowNumber, number, row.size()));
            if (r == 0) width = row.size();
            else if (row.size() != width) {
                // TRANSLATORS: the entries a row should have, as in "row 2 of matrix 1 has
                // 2 entries, 3 expected"; %4 of the sentence after this one.
                const std::string expected = Format(TrN("%1 expected", "%1 expected", width), width);
                // TRANSLATORS: %3 is the row's count of entries, %4 the count expected, as
                // in "3 expected". English says "entries" for one entry too, as it always has.
                Fail(lines_.LineOf(rowPath),
                     Format(TrN("row %1 of matrix %2 has %3 entries, %4.", "row %1 of matrix %2 has %3 entries, %4.",
                                row.size()),
                            rowNumber, number, row.size(), expected));
            }
            auto& values = matrix.cells.emplace_back(width);
            for (std::size_t c = 0; c < width; ++c)
                values[c] = Entry(row[c], lines_.LineOf(rowPath + "/" + std::to_string(c)), number, rowNumber, c + 1);
        }
        return matrix;
    }

    int Size(const Json& json, const std::string& key, int number, const char* what)
    {
        const bool rows = std::string_view(what) == "rows";
        const auto found = json.find(what);
        if (found == json.end())
            Fail(lines_.LineOf(key),
                 rows ? Format(Tr("the number of rows of matrix %1 is missing."), number)
                      : Format(Tr("the number of columns of matrix %1 is missing."), number));
        const int line = lines_.LineOf(key + "/" + what);
        const std::optional<std::int32_t> size = WholeNumber(*found);
        if (!size)
            // TRANSLATORS: %2 is what the file gives, quoted as it is.
            Fail(line,
                 rows ? Format(Tr("the number of rows of matrix %1 is %2, not a whole number."), number, Quoted(*found))
                      : Format(Tr("the number of columns of matrix %1 is %2, not a whole number."), number,
                               Quoted(*found)));
        if (*size < 1 || *size > kWorkFileMaxSize)
            Fail(line,
                 rows ? Format(TrN("matrix %1 has %2 row, and a matrix has 1 to 9.",
                                   "matrix %1 has %2 rows, and a matrix has 1 to 9.", CountOf(*size)),
                               number, *size)
                      : Format(TrN("matrix %1 has %2 column, and a matrix has 1 to 9.",
                                   "matrix %1 has %2 columns, and a matrix has 1 to 9.", CountOf(*size)),
                               number, *size));
        return *size;
    }

    // A cell's text: a number as the program writes numbers, "" for null;
    // in kept work, a text as it is.
    std::string Entry(const Json& value, int line, int matrix, std::size_t row, std::size_t col) const
    {
        if (value.is_null()) return {};
        if (form_ == Form::Kept && value.is_string()) return value.get<std::string>();
        const auto notWhole = [&] {
            // TRANSLATORS: %4 is the entry as the file gives it, quoted as it is or "a list".
            return Format(Tr("entry %1 of row %2 of matrix %3 is %4, not a whole number."), col, row, matrix,
                          Quoted(value));
        };
        if (!value.is_number()) Fail(line, notWhole());
        const std::optional<std::int32_t> number = WholeNumber(value);
        if (number) return IntToStr(*number);
        if (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>()) Fail(line, notWhole());
        // TRANSLATORS: %4 is the entry as the file gives it.
        Fail(line,
             Format(Tr("entry %1 of row %2 of matrix %3 is %4, outside the range of -2147483648 to 2147483647."), col,
                    row, matrix, Quoted(value)));
    }

    // A JSON number that is a whole number within 32 bits; 3.0 is one, as
    // a script may write it.
    static std::optional<std::int32_t> WholeNumber(const Json& value)
    {
        constexpr auto kLow = std::numeric_limits<std::int32_t>::min();
        constexpr auto kHigh = std::numeric_limits<std::int32_t>::max();
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            if (n <= static_cast<std::uint64_t>(kHigh)) return static_cast<std::int32_t>(n);
            return std::nullopt;
        }
        if (value.is_number_integer()) {
            const auto n = value.get<std::int64_t>();
            if (n >= kLow && n <= kHigh) return static_cast<std::int32_t>(n);
            return std::nullopt;
        }
        if (value.is_number_float()) {
            const double d = value.get<double>();
            if (std::isfinite(d) && std::trunc(d) == d && d >= kLow && d <= kHigh) return static_cast<std::int32_t>(d);
        }
        return std::nullopt;
    }

    const Json& root_;
    const PartLines& lines_;
    const Form form_;
};

// A file's matrix with its numbers written as the program writes numbers.
KeptMatrix TextsOf(const SavedMatrix& matrix)
{
    KeptMatrix texts{matrix.rows, matrix.cols, {}};
    for (const auto& row : matrix.cells) {
        auto& cells = texts.cells.emplace_back();
        for (const auto& value : row) cells.push_back(value ? IntToStr(*value) : std::string());
    }
    return texts;
}

// Puts both matrices in place as the user would: the boxes take the sizes
// through their handlers, so that the labels, the verdict and the brackets
// follow, then every cell of both grids takes its text, each grid's in one
// batch.
void ShowWork(Workbench& wb, const KeptMatrix& matrix1, const KeptMatrix& matrix2)
{
    wb.SetSizes({matrix1.rows, matrix1.cols, matrix2.rows, matrix2.cols});
    const auto fill = [](MatrixGrid& grid, const KeptMatrix& matrix) {
        grid.BeginUpdate();
        // Every cell a grid can hold, so that no hidden text of the work
        // before stays behind the new one's.
        for (int r = 0; r < kWorkFileMaxSize; ++r)
            for (int c = 0; c < kWorkFileMaxSize; ++c) {
                const auto row = static_cast<std::size_t>(r);
                const auto col = static_cast<std::size_t>(c);
                const bool held = row < matrix.cells.size() && col < matrix.cells[row].size();
                grid.SetCell(c, r, held ? matrix.cells[row][col] : std::string());
            }
        grid.EndUpdate();
    };
    fill(wb.m1, matrix1);
    fill(wb.m2, matrix2);
}

// Reads a file, or kept work, whole, before anything is made of it.
KeptWork ReadText(std::string_view text, ReadWork& work, Form form)
{
    if (text.size() > kWorkFileMaxBytes) throw Exception(TooLargeReason(text.size(), kWorkFileMaxBytes));
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) throw Exception(Tr("the file is empty"));

    // A character JSON has no place for where it stands, named, as it may
    // not show: a NUL, a no-break space between values, a line break
    // inside a text.
    const auto notJsonHere = [&](std::size_t index, const Utf8Character& ch) {
        const Place place = PlaceOf(text, index, work);
        // TRANSLATORS: %3 names a character that does not show, "a control
        // character (U+0000)" or "a no-break space (U+00A0)".
        return Exception(Format(Tr("line %1, column %2: JSON cannot have %3 here, and a Brevanta file is JSON."),
                                place.line, place.column, CharacterInMessage(text.substr(index), ch)));
    };
    ReadPosition position{text.data(), 0, 0, &work};
    PartLines lines(position);
    Json root;
    try {
        root = Json::parse(
            CountingIterator(text.data(), &position), CountingIterator(text.data() + text.size(), &position),
            [&lines](int, Json::parse_event_t event, Json& parsed) { return lines.Event(event, parsed); },
            /*allow_exceptions=*/true, /*ignore_comments=*/false);
    } catch (const Json::parse_error& e) {
        // e.byte counts the characters read, the one that failed last; one
        // past the text when the text ended first.
        const std::size_t index = e.byte == 0 ? 0 : e.byte - 1;
        const bool ended = e.byte > text.size();
        const Utf8Character ch = ended ? Utf8Character{} : FirstCharacter(text.substr(index));
        const bool notUtf8 = !ended
            && (!ch.valid || std::string_view(e.what()).find("ill-formed UTF-8") != std::string_view::npos);
        if (!ended && !notUtf8 && !InvisibleName(ch.code).empty()) throw notJsonHere(index, ch);
        const Place place = PlaceOf(text, index, work);
        if (notUtf8)
            throw Exception(Format(Tr("line %1, column %2: the text is not UTF-8, as a Brevanta file is."), place.line,
                                   place.column));
        if (ended)
            throw Exception(
                Format(Tr("line %1, column %2: the file ends before its JSON does."), place.line, place.column));
        throw Exception(
            Format(Tr("line %1, column %2: this is not JSON, as a Brevanta file is."), place.line, place.column));
    } catch (const Json::exception&) {
        // A number too large for the parser: place it where it stopped.
        throw Exception(Format(Tr("line %1: a number is too large to read."), position.Line()));
    }
    // The parser takes a NUL for the end of the text, and would leave
    // whatever follows it unread.
    const std::size_t nul = text.find('\0');
    work.bytes += std::min(nul, text.size());
    if (nul != std::string_view::npos) throw notJsonHere(nul, FirstCharacter(text.substr(nul)));
    return Reader(root, lines, form).Read();
}

} // namespace

SavedWork TakeWork(const Workbench& wb)
{
    SavedWork work;
    work.matrix1 = TakeMatrix(wb.m1, 1);
    work.matrix2 = TakeMatrix(wb.m2, 2);
    return work;
}

std::string WriteWorkFile(const SavedWork& work)
{
    return WriteMatrices(work.matrix1, work.matrix2, &NumberEntry) + "\n}\n";
}

SavedWork ReadWorkFile(std::string_view text)
{
    ReadWork work;
    return ReadWorkFile(text, work);
}

SavedWork ReadWorkFile(std::string_view text, ReadWork& work)
{
    const KeptWork read = ReadText(text, work, Form::File);
    // Every text is a number as the program writes numbers, or empty.
    const auto numbers = [](const KeptMatrix& matrix) {
        SavedMatrix saved{matrix.rows, matrix.cols, {}};
        for (const auto& row : matrix.cells) {
            auto& values = saved.cells.emplace_back();
            for (const std::string& text : row)
                values.push_back(text.empty() ? std::nullopt : std::optional<std::int32_t>(StrToInt(text)));
        }
        return saved;
    };
    return {numbers(read.matrix1), numbers(read.matrix2)};
}

KeptWork TakeKeptWork(const Workbench& wb)
{
    return {TakeKeptMatrix(wb.m1), TakeKeptMatrix(wb.m2), {}, false};
}

std::string WriteKeptWork(const KeptWork& work)
{
    std::string out = WriteMatrices(work.matrix1, work.matrix2, &TextEntry);
    if (!work.file.empty()) {
        out += ",\n  " + Json(kFileKey).dump() + ": "
            + Json(work.file).dump(-1, ' ', false, Json::error_handler_t::replace);
        out += ",\n  " + Json(kChangedKey).dump() + ": " + Json(work.changed).dump();
    }
    out += "\n}\n";
    return out;
}

KeptWork ReadKeptWork(std::string_view text)
{
    ReadWork work;
    return ReadKeptWork(text, work);
}

KeptWork ReadKeptWork(std::string_view text, ReadWork& work)
{
    return ReadText(text, work, Form::Kept);
}

WorkSnapshot SnapshotOf(const Workbench& wb)
{
    WorkSnapshot snapshot;
    snapshot.cells.reserve(2 * kWorkFileMaxSize * kWorkFileMaxSize);
    for (const MatrixGrid* grid : {&wb.m1, &wb.m2})
        for (int r = 0; r < kWorkFileMaxSize; ++r)
            for (int c = 0; c < kWorkFileMaxSize; ++c) snapshot.cells.push_back(grid->Cell(c, r));
    for (const DimensionBox* box : {&wb.rows1, &wb.cols1, &wb.rows2, &wb.cols2}) snapshot.boxes.push_back(box->Text());
    return snapshot;
}

void OpenWork(Workbench& wb, const SavedWork& work)
{
    // The whole file is one step of the user's, undone as one.
    UserStep step(wb, UserStepName::OpenFile);
    ShowWork(wb, TextsOf(work.matrix1), TextsOf(work.matrix2));
}

void ShowKeptWork(Workbench& wb, const KeptWork& work)
{
    ShowWork(wb, work.matrix1, work.matrix2);
}

} // namespace brevanta
