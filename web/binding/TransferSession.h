#pragma once

#include "web/binding/PageSession.h"

#include <string>
#include <string_view>

namespace brevanta::web {

// Copy and paste as the page drives them: what goes to the browser's
// clipboard and what came from it, each call run as the page's others are
// (PageSession::Run: every failure comes back as the error box shows it).
// `place` is where the page's menu was asked for, by the control's name
// ("m1", "rows2", "Memo1", "window").

// What the page puts on the clipboard, and says once it is there; nothing
// when `outcome` carries an error.
struct ClipboardCopy {
    Outcome outcome;
    std::string text;
    std::string html; // "" where only text goes
    std::string announcement;
};

// Copy matrix: the matrix of `place`, as tab-separated rows and an HTML table.
ClipboardCopy CopyMatrix(PageSession& session, std::string_view place);
// Copy product as "text", "latex" or "markdown".
ClipboardCopy CopyProduct(PageSession& session, std::string_view format);
ClipboardCopy CopyStepLog(PageSession& session);

// Whether Paste matrix can fill a matrix at `place`: its refusal in the
// outcome where it cannot, asked before the page reads the clipboard.
Outcome PasteTarget(PageSession& session, std::string_view place);
// Paste matrix: the clipboard's text into the matrix of `place`, one step of
// the user's; a text that is no matrix changes nothing and is reported.
// The outcome says "Pasted 2 by 4 into matrix 2" after any verdict that
// flipped.
Outcome PasteMatrix(PageSession& session, std::string_view place, std::string_view text);

// The browser kept its clipboard from the page (`reading` or writing), for
// `reason` (the browser's words, or ""): the error box's outcome.
Outcome ClipboardRefused(PageSession& session, bool reading, std::string_view reason, std::string_view pasteKeys);

} // namespace brevanta::web
