// Copy and paste on the workbench, for the desktop's menu and the page's.
#include "workbench/transfer/TransferActions.h"

#include "workbench/Exceptions.h"
#include "workbench/MenuWords.h"
#include "workbench/Workbench.h"
#include "workbench/transfer/MatrixText.h"
#include "workbench/transfer/PasteMatrix.h"
#include "workbench/transfer/SpokenTransfer.h"
#include "workbench/transfer/WorkedProduct.h"

#include <stdexcept>

namespace brevanta {

namespace {

// Maps the numbers TransferMatrixAt gives to the grids: 1 and 2 are the factors, 3 the result. Any
// other number throws invalid_argument rather than falling back to some grid.
const MatrixGrid& Grid(const Workbench& wb, int matrix)
{
    if (matrix == 1) return wb.m1;
    if (matrix == 2) return wb.m2;
    if (matrix == 3) return wb.m3;
    throw std::invalid_argument("no matrix " + std::to_string(matrix));
}

} // namespace

int TransferMatrixAt(std::string_view control)
{
    if (control == "m1" || control == "rows1" || control == "cols1") return 1;
    if (control == "m2" || control == "rows2" || control == "cols2") return 2;
    // Every other name, unknown ones included, falls back to the result, so copying always has a
    // grid to read; pasting then refuses 3 in CheckPasteTarget.
    return 3;
}

ClipboardContent CopyMatrixContent(const Workbench& wb, int matrix)
{
    const MatrixRows rows = ShownMatrix(Grid(wb, matrix));
    // One set of rows feeds the tab-separated text, the HTML table and the announcement, so the
    // spoken size is the size of what was copied.
    return {TabSeparatedText(rows), HtmlTable(rows), CopiedMatrixWords(matrix, rows)};
}

void CheckPasteTarget(int matrix)
{
    // The message is translated through Tr when it is thrown, so it is in the language current at
    // that moment.
    if (matrix != 1 && matrix != 2) throw Exception(std::string(Tr(kPasteNeedsFactor)));
}

std::string PasteMatrixText(Workbench& wb, int matrix, std::string_view text)
{
    CheckPasteTarget(matrix);
    // Read whole before anything changes.
    const MatrixRows rows = ReadMatrixText(text);
    // The grid is chosen from `matrix`, which CheckPasteTarget has already limited to 1 or 2, so
    // PasteMatrix's check on its target passes.
    PasteMatrix(wb, matrix == 1 ? wb.m1 : wb.m2, rows);
    return PastedMatrixWords(rows, matrix);
}

ClipboardContent CopyProductContent(const Workbench& wb, ProductFormat format)
{
    // Throws the "press Do it! first" Exception when the grids and the log disagree, before any
    // format is looked at.
    const WorkedProduct product = RequireWorkedProduct(wb);
    switch (format) {
    case ProductFormat::Latex:
        return {ProductLatex(product), {}, CopiedProductWords("LaTeX")};
    case ProductFormat::Markdown:
        return {ProductMarkdown(product), {}, CopiedProductWords("Markdown")};
    // Text leaves the switch and takes the return below, as does any value outside the three
    // enumerators.
    case ProductFormat::Text:
        break;
    }
    return {ProductPlainText(product), {}, CopiedProductWords("text")};
}

ClipboardContent CopyStepLogContent(const Workbench& wb)
{
    const StepLog& log = wb.Memo1;
    // An empty log is refused with a message rather than putting an empty text on the clipboard.
    if (log.Count() == 0) throw Exception(std::string(Tr(kStepLogEmpty)));
    return {StepLogText(log), {}, CopiedStepLogWords(log.Count())};
}

std::string ClipboardReadRefusedMessage(std::string_view reason, std::string_view pasteKeys)
{
    const std::string keys = ShortcutText(pasteKeys);
    // Two whole sentences rather than an optional parenthesis, so each is translated whole; with a
    // reason, %1 takes it and %2 the keys.
    if (reason.empty())
        return Format(Tr("The browser does not let this page read the clipboard: press %1 in matrix 1 or matrix 2 to "
                         "paste the matrix that way"),
                      keys);
    return Format(Tr("The browser does not let this page read the clipboard (%1): press %2 in matrix 1 or matrix 2 "
                     "to paste the matrix that way"),
                  reason, keys);
}

std::string ClipboardWriteRefusedMessage(std::string_view reason)
{
    // With no reason the sentence ends without the parenthesis, matching the read message.
    if (reason.empty()) return Tr("The browser does not let this page write to the clipboard");
    return Format(Tr("The browser does not let this page write to the clipboard (%1)"), reason);
}

} // namespace brevanta
