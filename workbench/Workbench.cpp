#include "workbench/Workbench.h"

namespace brevanta {

Workbench::Workbench()
{
    // The boxes already hold their start-up text, so connecting the handlers
    // now runs none of them: nothing changes until the user changes a box.
    rows1.OnChange.Connect([this] { rows1Change(&rows1); });
    cols1.OnChange.Connect([this] { cols1Change(&cols1); });
    rows2.OnChange.Connect([this] { rows2Change(&rows2); });
    cols2.OnChange.Connect([this] { cols2Change(&cols2); });
}

void Workbench::FormCreate(Control*)
{
    FillSampleMatrices();
}

void Workbench::FillSampleMatrices()
{
    // Column by column, each from row 0 down; m1 first, then m2.
    static constexpr const char* kM1[3][3] = {{"2", "5", "0"}, {"1", "2", "4"}, {"3", "1", "1"}};
    static constexpr const char* kM2[3][3] = {{"5", "4", "2"}, {"3", "1", "2"}, {"2", "0", "1"}};
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) m1.SetCell(col, row, kM1[row][col]);
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) m2.SetCell(col, row, kM2[row][col]);
}

void Workbench::Memo1DblClick(Control*)
{
    if (Memo1.FontName() == texts::kSansFont) Memo1.SetFontName(texts::kMonoFont);
    else if (Memo1.FontName() == texts::kMonoFont) Memo1.SetFontName(texts::kSansFont);
}

} // namespace brevanta
