#include "Fields.h"

namespace brevanta {

void StepLog::Clear()
{
    if (items_.empty()) return;
    AboutToClear.Emit();
    items_.clear();
    Cleared.Emit();
}

void StepLog::Add(std::string&& line)
{
    // Make room first: once a view has been told a line is coming, the
    // append itself must not fail.
    if (items_.size() == items_.capacity()) items_.reserve(items_.empty() ? 64 : 2 * items_.size());
    const int index = static_cast<int>(items_.size());
    LineAboutToBeAdded.Emit(index);
    items_.push_back(std::move(line));
    LineAdded.Emit(index);
}

} // namespace brevanta
