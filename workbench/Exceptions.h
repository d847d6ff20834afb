#pragma once

#include <stdexcept>
#include <string>

namespace brevanta {

// Base of every failure the workbench raises. what() is the message the user
// reads in the error report, exactly as it stands.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
    std::string Message() const { return what(); }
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
