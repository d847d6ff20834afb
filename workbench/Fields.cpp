#include "Fields.h"

namespace brevanta {

void StepLog::Clear()
{
    if (items_.empty()) return;
    items_.clear();
    Cleared.Emit();
}

void StepLog::Add(std::string line)
{
    items_.push_back(std::move(line));
    LineAdded.Emit(static_cast<int>(items_.size()) - 1);
}

} // namespace brevanta
