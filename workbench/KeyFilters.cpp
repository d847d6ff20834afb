// What the user may type into the boxes and the grids.
#include "workbench/Workbench.h"

namespace brevanta {

namespace {

constexpr std::uint8_t kNoKey = 0;

bool IsDigit(std::uint8_t key)
{
    return key >= '0' && key <= '9';
}

} // namespace

void Workbench::cKeyPress(Control* Sender, std::uint8_t& Key)
{
    if (!IsDigit(Key)) Key = kNoKey;
    // In a box the whole text is selected whether the key was kept or not,
    // so a kept digit replaces it wherever the caret stood.
    if (auto* box = dynamic_cast<DimensionBox*>(Sender)) box->SelectAll();
}

void Workbench::mKeyPress(Control*, std::uint8_t& Key)
{
    if (!IsDigit(Key) && Key != '-') Key = kNoKey;
}

} // namespace brevanta
