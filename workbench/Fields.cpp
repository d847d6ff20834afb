#include "Fields.h"

namespace brevanta {

void StepLog::Clear()
{
    if (items_.empty()) return;
    AboutToClear.Emit();
    items_.clear();
    steps_.clear();
    const bool wasSelected = itemIndex_ != kNoItem;
    itemIndex_ = kNoItem;
    Cleared.Emit();
    if (wasSelected) ItemIndexChanged.Emit();
}

void StepLog::Add(std::string&& line, const LogStep& step)
{
    // Make room first: once a view has been told a line is coming, the
    // append itself must not fail.
    if (items_.size() == items_.capacity() || steps_.size() == steps_.capacity()) {
        const std::size_t room = items_.empty() ? 64 : 2 * items_.size();
        items_.reserve(room);
        steps_.reserve(room);
    }
    const int index = static_cast<int>(items_.size());
    LineAboutToBeAdded.Emit(index);
    items_.push_back(std::move(line));
    steps_.push_back(step);
    LineAdded.Emit(index);
}

void StepLog::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) index = kNoItem;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ItemIndexChanged.Emit();
}

} // namespace brevanta
