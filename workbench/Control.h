#pragma once

namespace brevanta {

// Common base of the workbench's fields, so that a handler shared by several
// of them can tell from its Sender which kind of field raised the event.
class Control {
public:
    Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;
};

} // namespace brevanta
