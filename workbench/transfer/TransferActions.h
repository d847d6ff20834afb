#pragma once

#include "workbench/Words.h"

#include <string>
#include <string_view>

namespace brevanta {

class Workbench;

// Copy and paste as both front ends offer them: the entries' captions, the
// matrix a place stands for, and each action's work on the workbench, with
// what goes to the clipboard and what a screen reader hears. The front end
// only carries the texts to and from its clipboard.

// The menu entries.
inline constexpr std::string_view kCopyMatrixCaption = N_("Copy matrix");
inline constexpr std::string_view kPasteMatrixCaption = N_("Paste matrix");
inline constexpr std::string_view kCopyProductTextCaption = N_("Copy product as text");
inline constexpr std::string_view kCopyProductLatexCaption = N_("Copy product as LaTeX");
inline constexpr std::string_view kCopyProductMarkdownCaption = N_("Copy product as Markdown");
inline constexpr std::string_view kCopyStepLogCaption = N_("Copy step log");

// The matrix that Copy matrix and Paste matrix take at a control of the main
// window, by its name: 1 for "m1" and its boxes "rows1" and "cols1", 2 for
// "m2", "rows2" and "cols2", and 3, the result, for "m3" and anywhere else
// (the log, the panel, a button), which is what a person looking at the
// lower half of the window means.
int TransferMatrixAt(std::string_view control);

// What an action puts on the clipboard, and the sentence that says so once
// it is there.
struct ClipboardContent {
    std::string text; // plain text
    std::string html; // the same as HTML, "" where there is none
    std::string announcement;
};

// Copy matrix: the visible cells of matrix 1, 2 or 3 as they stand (a result
// grid before any product too), as tab-separated rows and as an HTML table;
// "Copied matrix 1, 3 by 3".
ClipboardContent CopyMatrixContent(const Workbench& wb, int matrix);

// Paste matrix: fills matrix 1 or 2 from a clipboard's text, as one step of
// the user's, its boxes taking the size as if chosen. The text is read whole
// before anything changes, so a text that is no matrix changes nothing and
// throws EConvertError naming the row and column; the result (3) is refused
// with a message that says where to go. Returns "Pasted 2 by 4 into matrix 2".
std::string PasteMatrixText(Workbench& wb, int matrix, std::string_view text);
// Throws what PasteMatrixText throws for `matrix` before any text is read:
// a front end asks before it reads its clipboard.
void CheckPasteTarget(int matrix);

// The product on show, for other programs, and the step log. Both throw with
// a message that says what to do when there is no product of the matrices
// on show, or no log.
enum class ProductFormat { Text, Latex, Markdown };
ClipboardContent CopyProductContent(const Workbench& wb, ProductFormat format);
ClipboardContent CopyStepLogContent(const Workbench& wb);

// What the error box says where a browser keeps its clipboard from the page:
// `reason` is the browser's own ("Read permission denied."), "" where it
// gave none (no clipboard for a page served over plain http). Where reading
// is refused, the browser still hands the page what the user pastes with
// Paste matrix's keys, `pasteKeys` as the page's menu names them
// ("Control+Shift+V").
std::string ClipboardReadRefusedMessage(std::string_view reason, std::string_view pasteKeys);
std::string ClipboardWriteRefusedMessage(std::string_view reason);

} // namespace brevanta
