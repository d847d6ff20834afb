/*
 * Turns whatever failure is being handled into the message and cell words the error report shows.
 */
#include "workbench/ErrorReport.h"

#include "workbench/Exceptions.h"
#include "workbench/Spoken.h"

#include <exception>
#include <new>

namespace brevanta {

std::string ErrorReportText(std::string_view message)
{
    std::string text(message);
    // Compare as unsigned codes: bytes of non-ASCII characters sort after ".".
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    return text;
}

FailureWords CurrentFailure()
{
    try {
        // Rethrows the exception being handled so the handlers below can sort it; with none
        // active, this calls std::terminate.
        throw;
    } catch (const Exception& e) {
        // Exception and bad_alloc must be caught before std::exception, from which both derive.
        return {e.Message(), e.Cell() ? FailedCellWords(*e.Cell()) : std::string()};
    } catch (const std::bad_alloc&) {
        return {std::string(Tr(kOutOfMemory)), {}};
    } catch (const std::exception& e) {
        return {e.what(), {}};
    } catch (...) {
        return {std::string(Tr(kUnexpectedFailure)), {}};
    }
}

} // namespace brevanta
