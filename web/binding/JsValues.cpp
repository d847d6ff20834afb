/*
 * Turns the page session's C++ answers into plain JavaScript values through emscripten::val.
 * String lists become arrays, and an outcome or a grid becomes an object whose property names the
 * page reads. A grid's texts and spoken names become nested arrays built row by row with Strings,
 * and its mark becomes an object or null. SetCaptionParts writes a caption's mnemonic split onto
 * an object the caller already holds.
 */
#include "web/binding/JsValues.h"

#include "workbench/Captions.h"

namespace brevanta::web {

using emscripten::val;

val Strings(const std::vector<std::string>& texts)
{
    // Strings are pushed in turn, so the array keeps the vector's order, and an empty vector gives
    // an empty array.
    val array = val::array();
    for (const std::string& text : texts) array.call<void>("push", text);
    return array;
}

val ToJs(const Outcome& outcome)
{
    val object = val::object();
    object.set("error", outcome.error);
    object.set("errorName", outcome.errorName);
    object.set("errorCell", outcome.errorCell);
    object.set("announcements", Strings(outcome.announcements));
    return object;
}

val ToJs(const std::optional<CellMark>& mark)
{
    if (!mark) return val::null();
    val object = val::object();
    object.set("col", mark->col);
    object.set("row", mark->row);
    return object;
}

val ToJs(const GridView& grid)
{
    val object = val::object();
    object.set("cols", grid.cols);
    object.set("rows", grid.rows);
    object.set("col", grid.col);
    object.set("row", grid.row);
    val cells = val::array();
    val names = val::array();
    // Walks the rows of cells and also indexes cellNames with each one, so both need the same row
    // count; the sessions' Grid methods build them that way.
    for (std::size_t r = 0; r < grid.cells.size(); ++r) {
        cells.call<void>("push", Strings(grid.cells[r]));
        names.call<void>("push", Strings(grid.cellNames[r]));
    }
    object.set("cells", cells);
    object.set("cellNames", names);
    object.set("editorName", grid.editorName);
    object.set("mark", ToJs(grid.mark));
    return object;
}

void SetCaptionParts(val& object, std::string_view caption)
{
    const Mnemonic split = SplitMnemonic(caption);
    object.set("caption", split.Text());
    object.set("before", split.before);
    object.set("key", split.key);
    object.set("after", split.after);
}

} // namespace brevanta::web
