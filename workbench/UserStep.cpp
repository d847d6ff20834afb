#include "workbench/UserStep.h"

#include "workbench/Workbench.h"

namespace brevanta {

UserStep::UserStep(Workbench& wb, UserStepName name) : UserStep(wb.Steps, name)
{
}

UserStep::UserStep(UserSteps& steps, UserStepName name) : steps_(steps)
{
    if (steps_.depth_ == 0) {
        // Told before the step counts as open: should a listener fail, the
        // step has not begun and nothing is left to end.
        steps_.Began.Emit(name);
        steps_.name_ = name;
    }
    ++steps_.depth_;
}

UserStep::~UserStep()
{
    if (--steps_.depth_ > 0) return;
    try {
        steps_.Ended.Emit(steps_.name_);
    } catch (...) {
        // Only running out of memory can get here. The change itself is made
        // and stays; what is lost is the step's place in the history, which
        // is no reason to end the program.
    }
}

} // namespace brevanta
