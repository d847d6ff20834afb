#include "workbench/ErrorReport.h"

namespace brevanta {

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // Compare as unsigned codes: bytes of non-ASCII characters sort after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

} // namespace brevanta
