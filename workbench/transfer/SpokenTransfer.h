#pragma once

#include "workbench/Words.h"

#include "workbench/PaperWords.h"
#include "workbench/transfer/MatrixText.h"

#include <string>
#include <string_view>

namespace brevanta {

// What a screen reader hears when a matrix, a product or the log leaves for
// or comes from another program, or goes to paper. Matrix 1 and 2 are
// `matrix` 1 and 2; 3 is the result.

// "Copied matrix 1, 3 by 3".
std::string CopiedMatrixWords(int matrix, const MatrixRows& rows);
// "Pasted 2 by 4 into matrix 2".
std::string PastedMatrixWords(const MatrixRows& rows, int matrix);
// "Copied the product as LaTeX".
std::string CopiedProductWords(std::string_view as);
// "Copied the step log, 81 lines".
std::string CopiedStepLogWords(int lines);
// "Printed 7 pages"; "Exported 1 page to product.pdf".
std::string PrintedWords(int pages);
std::string ExportedWords(int pages, std::string_view fileName);

// What the error box says when a transfer cannot be done.
inline constexpr std::string_view kPasteNeedsFactor = N_(
    "Paste matrix fills matrix 1 or matrix 2: move to one of them first");
inline constexpr std::string_view kStepLogEmpty = N_("The step log is empty: \"Do it!\" fills it");
inline constexpr std::string_view kPrinterFailed = N_("The printer reported an error, so the product was not printed");

// The printed heading of the step log: "Steps of the product, 81 lines".
std::string StepsHeading(int lines);

} // namespace brevanta
