#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace brevanta {

// A cell of matrix 1 or 2 (column and row from 0) whose text a failure is
// about.
struct FailedCell {
    int matrix = 1;
    int col = 0;
    int row = 0;
    friend bool operator==(const FailedCell&, const FailedCell&) = default;
};

// Base of every failure the workbench raises. Message() is what the user
// reads in the error report, exactly as it stands; it is kept whole, since a
// text the user pasted may hold a NUL that what() would stop at.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message), message_(message) { }
    const std::string& Message() const { return message_; }
    // The cell whose text failed, when the failure is a cell's.
    const std::optional<FailedCell>& Cell() const { return cell_; }
    void SetCell(const FailedCell& cell) { cell_ = cell; }

private:
    std::string message_;
    std::optional<FailedCell> cell_;
};

// A text that is not an integer.
class EConvertError : public Exception {
    using Exception::Exception;
};

// A product or running total that leaves the 32-bit range. We refuse to let
// it wrap: a student would read a wrong number as the right one.
class EIntOverflow : public Exception {
    using Exception::Exception;
};

// Inserting or deleting an item of a grid's row view.
class EInvalidGridOperation : public Exception {
    using Exception::Exception;
};

// The step log cannot take another line.
class EOutOfResources : public Exception {
    using Exception::Exception;
};

} // namespace brevanta
