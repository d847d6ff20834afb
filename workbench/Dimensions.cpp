// The dimension boxes and the compatibility check of the inner dimensions.
#include "workbench/Workbench.h"

#include "workbench/IntegerText.h"

#include <string>

namespace brevanta {

void Workbench::DimensionChange(const DimensionBox& box, MatrixGrid& grid, void (MatrixGrid::*setCount)(int),
                                TextLabel& label)
{
    const std::string text = box.Text();
    // Convert before touching anything: a failed change changes nothing.
    const std::int32_t n = StrToInt(text);
    (grid.*setCount)(n);
    // The label takes the box's text itself, so "0" stays "0" although the
    // grid cannot go below one row or column.
    label.SetCaption(text);
    CheckDimensions();
}

void Workbench::rows1Change(Control*)
{
    DimensionChange(rows1, m1, &MatrixGrid::SetRowCount, r1);
}
void Workbench::cols1Change(Control*)
{
    DimensionChange(cols1, m1, &MatrixGrid::SetColCount, c1);
}
void Workbench::rows2Change(Control*)
{
    DimensionChange(rows2, m2, &MatrixGrid::SetRowCount, r2);
}
void Workbench::cols2Change(Control*)
{
    DimensionChange(cols2, m2, &MatrixGrid::SetColCount, c2);
}

void Workbench::CheckDimensions()
{
    const bool could = butGo.Enabled();
    // The inner dimensions are compared as the labels' texts, not as numbers.
    if (c1.Caption() == r2.Caption()) {
        stat1.SetCaption(Tr(texts::kStatEqual));
        stat2.SetCaption(Tr(texts::kStatResult));
        butGo.SetEnabled(true);
    } else {
        stat1.SetCaption(Tr(texts::kStatNotEqual));
        stat2.SetCaption(Tr(texts::kStatImpossible));
        butGo.SetEnabled(false);
    }
    // The result follows the outer dimensions whatever the verdict. The labels
    // only ever hold texts that converted before, so these cannot fail.
    m3.SetRowCount(StrToInt(r1.Caption()));
    m3.SetColCount(StrToInt(c2.Caption()));
    if (butGo.Enabled() == could) return;
    if (holdVerdict_) verdictFlipped_ = true;
    else VerdictChanged.Emit();
}

void Workbench::SetSizes(const BoxSizes& sizes)
{
    const auto text = [](const std::optional<int>& count) {
        return count ? std::optional<std::string>(std::to_string(*count)) : std::nullopt;
    };
    SetBoxTexts({text(sizes.rows1), text(sizes.cols1), text(sizes.rows2), text(sizes.cols2)});
}

void Workbench::SetBoxTexts(const BoxTexts& texts)
{
    const auto choose = [](DimensionBox& box, const std::optional<std::string>& text) {
        // A box that already shows the text is left alone, as choosing its
        // own entry again would be.
        if (text && box.Text() != *text) box.SetText(*text);
    };
    holdVerdict_ = true;
    verdictFlipped_ = false;
    try {
        choose(rows1, texts.rows1);
        choose(cols1, texts.cols1);
        choose(rows2, texts.rows2);
        choose(cols2, texts.cols2);
    } catch (...) {
        holdVerdict_ = false;
        throw;
    }
    holdVerdict_ = false;
    if (verdictFlipped_) VerdictChanged.Emit();
}

} // namespace brevanta
