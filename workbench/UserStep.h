#pragma once

#include "workbench/UserSteps.h"

namespace brevanta {

class Workbench;

// One user's step, open for the scope of this object: a feature opens it
// around a change it makes to the factor matrices or the boxes.
//
//     UserStep step(wb, UserStepName::PasteMatrix);
//     ... change cells and boxes through the workbench's handlers ...
class UserStep {
public:
    UserStep(Workbench& wb, UserStepName name);
    UserStep(UserSteps& steps, UserStepName name);
    ~UserStep();
    UserStep(const UserStep&) = delete;
    UserStep& operator=(const UserStep&) = delete;

private:
    UserSteps& steps_;
};

} // namespace brevanta
