#pragma once

#include "workbench/Documents.h"
#include "workbench/Fields.h"
#include "workbench/MatrixGrid.h"
#include "workbench/UserSteps.h"
#include "workbench/Words.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brevanta {

// The texts the workbench shows, marked for the catalog and looked up where
// they are shown. The row of stars and the font names are no words.
namespace texts {
inline constexpr std::string_view kStatEqual = N_("These numbers are equal, the matrices can be multiplied");
inline constexpr std::string_view kStatResult = N_("The resulting Matrix will have these dimensions");
inline constexpr std::string_view kStatNotEqual = N_("These numbers are not equal, the matrices can not be multiplied");
inline constexpr std::string_view kStatImpossible = N_("Multiplication is impossible");
inline constexpr std::string_view kFinishedCell = N_("Finished cell!");
inline constexpr std::string_view kSeparator = "****************";
inline constexpr std::string_view kSansFont = "MS Sans Serif";
inline constexpr std::string_view kMonoFont = "Courier New";
} // namespace texts

// Sizes that a feature chooses in the dimension boxes in one go; a size
// left empty leaves its box as it is.
struct BoxSizes {
    std::optional<int> rows1;
    std::optional<int> cols1;
    std::optional<int> rows2;
    std::optional<int> cols2;
};

// Texts for the dimension boxes, set in one go as BoxSizes are; a text left
// empty leaves its box as it is.
struct BoxTexts {
    std::optional<std::string> rows1;
    std::optional<std::string> cols1;
    std::optional<std::string> rows2;
    std::optional<std::string> cols2;
};

// The whole state of the main window and every operation on it, free of any
// window toolkit. The window lays these fields out as controls and turns its
// events into calls of the handlers below; the handlers are the only code
// that changes the fields.
//
// Handlers may throw brevanta::Exception; the caller reports the message.
// What a handler wrote before it failed stays.
class Workbench {
public:
    // Every field at its start-up value, the box handlers connected, the
    // sample matrices not yet written (FormCreate does that).
    Workbench();
    Workbench(const Workbench&) = delete;
    Workbench& operator=(const Workbench&) = delete;

    // The main window has been built: put the sample matrices in place.
    void FormCreate(Control* Sender = nullptr);

    // "Do it!": m1 times m2 into m3, every step logged.
    void butGoClick(Control* Sender = nullptr);

    // A dimension box changed: resize its grid, copy its text into its label,
    // check the dimensions. A text that is not an integer changes nothing.
    void rows1Change(Control* Sender = nullptr);
    void cols1Change(Control* Sender = nullptr);
    void rows2Change(Control* Sender = nullptr);
    void cols2Change(Control* Sender = nullptr);

    // Chooses several sizes at once, as the user would choose them box by
    // box: each box that does not show its size yet takes it, and its
    // handler resizes the grid and sets the label. The verdict is raised
    // once, after the last box, if it flipped on the way, so that whoever
    // listens hears the final verdict with the final sizes, not a verdict
    // that only held between two boxes.
    void SetSizes(const BoxSizes& sizes);
    // The same with the boxes' texts: each box whose text differs takes its
    // new one, and its handler runs as for a text the user typed.
    void SetBoxTexts(const BoxTexts& texts);

    // "Copy to Matrix 1" / "Copy to Matrix 2": m3 row by row into m1 / m2.
    void Button1Click(Control* Sender = nullptr);
    void Button2Click(Control* Sender = nullptr);

    // Key filters, one 8-bit character code at a time; a dropped character is
    // set to 0. cKeyPress serves the dimension boxes and m3 and keeps digits,
    // then selects a box's whole text; mKeyPress serves m1 and m2 and keeps
    // digits and "-".
    void cKeyPress(Control* Sender, std::uint8_t& Key);
    void mKeyPress(Control* Sender, std::uint8_t& Key);

    // Double click on the step log: switch its font between the two faces.
    void Memo1DblClick(Control* Sender = nullptr);

    // The fields, named as the controls of the main window.
    MatrixGrid m1{3, 3, true};
    MatrixGrid m2{3, 3, true};
    MatrixGrid m3{3, 3, false};
    DimensionBox rows1{"3"};
    DimensionBox cols1{"3"};
    DimensionBox rows2{"3"};
    DimensionBox cols2{"3"};
    TextLabel r1{"3"};
    TextLabel c1{"3"};
    TextLabel r2{"3"};
    TextLabel c2{"3"};
    TextLabel stat1{std::string(Tr(texts::kStatEqual))};
    TextLabel stat2{std::string(Tr(texts::kStatResult))};
    ButtonState butGo;
    StepLog Memo1{std::string(texts::kSansFont)};

    // The verdict on the inner dimensions has flipped: the matrices could
    // be multiplied and now cannot, or the other way round. A box change
    // that leaves the verdict as it was raises nothing.
    Listeners<> VerdictChanged;
    // "Do it!" has filled the result and the log without a failure.
    Listeners<> ProductDone;

    // The user's steps that change the factor matrices and the boxes begin
    // and end here, so that they can be undone.
    UserSteps Steps;
    // Which document's work is on show, and the file of each: the history
    // keeps the one on show with the cells.
    Documents documents;

private:
    void FillSampleMatrices();
    // Appends S to the step log, filed under logStep_.
    void AddLogLine(std::string S);
    void CheckDimensions();
    // What every box handler does, for its box, grid count and label.
    void DimensionChange(const DimensionBox& box, MatrixGrid& grid, void (MatrixGrid::*setCount)(int),
                         TextLabel& label);
    static void CopyResultInto(MatrixGrid& source, MatrixGrid& target);

    // The result cell and term the product is at: every line AddLogLine
    // writes belongs to it, so the log can tell which cells a line is about.
    LogStep logStep_;
    // While SetSizes sets its boxes, a flip of the verdict is noted here
    // rather than raised.
    bool holdVerdict_ = false;
    bool verdictFlipped_ = false;
};

} // namespace brevanta
