#pragma once

#include "workbench/PaperWords.h"
#include "workbench/Words.h"
#include "workbench/transfer/MatrixText.h"

#include <optional>
#include <string>
#include <string_view>

namespace brevanta {

class StepLog;
class Workbench;

// A product the window shows whole: the two factors, their product in the
// result grid, and the step log that worked it out, all in agreement.
struct WorkedProduct {
    MatrixRows factor1;
    MatrixRows factor2;
    MatrixRows result;
};

// The product on show, if the result grid and the step log hold the whole
// product of the matrices shown now: not when no product has been made, when
// the last one stopped at a failure, or when a factor or a size has changed
// since. Copying or printing such a product would put a wrong equation on
// paper. The entries come in plain decimal, as the log writes them.
std::optional<WorkedProduct> FindWorkedProduct(const Workbench& wb);

// As FindWorkedProduct, but throws when there is none, with a message that
// says what to do.
WorkedProduct RequireWorkedProduct(const Workbench& wb);

// "Product of matrix 1 (3 × 3) and matrix 2 (3 × 3)": rows by columns of the
// two factors.
std::string ProductTitle(const MatrixRows& factor1, const MatrixRows& factor2);

// What a page says in place of a product that has not been worked.
inline constexpr std::string_view kNoProductNote = N_(
    "No product of these matrices has been made yet: \"Do it!\" works it out.");

// "matrix 1 × matrix 2 = result" for other programs: aligned plain text with
// bracketed rows; LaTeX with amsmath's bmatrix; a Markdown table for each
// matrix.
std::string ProductPlainText(const WorkedProduct& product);
std::string ProductLatex(const WorkedProduct& product);
std::string ProductMarkdown(const WorkedProduct& product);

// The log's lines as they stand, each ended by a line feed.
std::string StepLogText(const StepLog& log);

// "3 × 3": the rows and columns of a matrix.
std::string SizeText(const MatrixRows& matrix);

} // namespace brevanta
