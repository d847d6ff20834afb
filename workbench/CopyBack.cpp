// "Copy to Matrix 1" / "Copy to Matrix 2": the result back into an input.
#include "workbench/Workbench.h"

namespace brevanta {

void Workbench::CopyResultInto(MatrixGrid& source, MatrixGrid& target)
{
    // Row by row through the row views: each target row is emptied at every
    // column, hidden ones included, then takes the source row's non-empty
    // texts from column 0 on, as many as it has columns. Counts stay.
    const int n = source.RowCount();
    for (int i = 0; i < n; ++i) target.Rows(i).SetText(source.Rows(i).Text());
}

void Workbench::Button1Click(Control*)
{
    CopyResultInto(m3, m1);
}
void Workbench::Button2Click(Control*)
{
    CopyResultInto(m3, m2);
}

} // namespace brevanta
