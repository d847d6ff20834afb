/*
 * Keeps the step log's lines and their steps together, telling views before and after each change.
 */
#include "workbench/Fields.h"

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
    // Raised after Cleared and only when a line was selected, so a view sees the empty log first.
    if (wasSelected) ItemIndexChanged.Emit();
}

void StepLog::Grow()
{
    const std::size_t room = items_.empty() ? 64 : 2 * items_.size();
    items_.reserve(room);
    steps_.reserve(room);
}

void StepLog::SetItemIndex(int index)
{
    if (index < 0 || index >= Count()) index = kNoItem;
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ItemIndexChanged.Emit();
}

} // namespace brevanta
