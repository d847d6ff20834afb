#pragma once

#include <string>
#include <string_view>

namespace brevanta {

// The text the error report shows for a failure's message: the message, with
// a full stop appended when its last character sorts after ".".
std::string ErrorReportText(std::string_view message);

} // namespace brevanta
