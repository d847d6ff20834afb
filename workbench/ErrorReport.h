#pragma once

#include <string>
#include <string_view>

namespace brevanta {

// The text the error report shows for a failure's message: the message, with
// a full stop appended when its last character sorts after ".".
std::string ErrorReportText(std::string_view message);

// A failure as the error report tells it: its message as the failure gave
// it (ErrorReportText makes the box's text of it), and for a screen reader
// the cell it is about in words ("Matrix 2, row 1, column 3"), or "".
struct FailureWords {
    std::string message;
    std::string cell;
};

// The failure being handled, whatever was thrown: the core's own failures
// by their message, running out of memory and any other failure by the
// sentences the error report has for them. Call it only from within a
// catch block.
FailureWords CurrentFailure();

} // namespace brevanta
