#pragma once

#include "workbench/Control.h"
#include "workbench/Listeners.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace brevanta {

// A text shown by the window: the dimension labels and the status lines.
class TextLabel : public Control {
public:
    explicit TextLabel(std::string caption) : caption_(std::move(caption)) { }
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption)
    {
        if (caption == caption_) return;
        caption_.assign(caption);
        Changed.Emit();
    }
    Listeners<> Changed;

private:
    std::string caption_;
};

// A push button's enabled state.
class ButtonState : public Control {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled)
    {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        Changed.Emit();
    }
    Listeners<> Changed;

private:
    bool enabled_ = true;
};

// A dimension box: an edit field of at most MaxLength characters beside a
// drop-down list of the items "1" to "9". The window mirrors what the user
// does to the edit field into SetText, which raises OnChange.
class DimensionBox : public Control {
public:
    static constexpr int MaxLength = 1;

    explicit DimensionBox(std::string text) : text_(std::move(text)) { }

    const std::string& Text() const { return text_; }
    // Stores the new text of the edit field and raises OnChange. The edit
    // field has replaced any selection, so the whole-text selection ends.
    void SetText(std::string_view text)
    {
        text_.assign(text);
        wholeTextSelected_ = false;
        OnChange.Emit();
    }

    const std::vector<std::string>& Items() const { return items_; }

    // Selects the edit field's whole text, so the next typed character
    // replaces it. The window applies it to its edit field.
    void SelectAll()
    {
        wholeTextSelected_ = true;
        SelectAllRequested.Emit();
    }
    bool WholeTextSelected() const { return wholeTextSelected_; }

    Listeners<> OnChange; // the text changed; the handler runs here
    Listeners<> SelectAllRequested; // the window selects its edit field's text

private:
    std::string text_;
    std::vector<std::string> items_{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    bool wholeTextSelected_ = false;
};

// Where in a product a line of the step log stands: the result cell it
// works on (row and column, from 0, as the log numbers them) and the term
// it is about, or kNoTerm for the lines that open and close the cell.
struct LogStep {
    static constexpr int kNoTerm = -1;
    int row = 0;
    int col = 0;
    int term = kNoTerm;
    friend bool operator==(const LogStep&, const LogStep&) = default;
};

// The step log: an ordered list of lines, a new line always last, each with
// the step of the product it belongs to; the line the user has selected;
// and the name of the font it is shown in.
class StepLog : public Control {
public:
    static constexpr int kNoItem = -1;

    explicit StepLog(std::string fontName) : fontName_(std::move(fontName)) { }

    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    // The step line `index` (0 to Count()-1) belongs to.
    const LogStep& Step(int index) const { return steps_[static_cast<std::size_t>(index)]; }

    // Removes every line and with them the selection.
    void Clear();
    // Appends a line and its step; selects nothing and scrolls nowhere. The
    // line is moved in, never copied: a product appends thousands of them.
    void Add(std::string&& line, const LogStep& step)
    {
        // Make room first: once a view has been told a line is coming, the
        // append itself must not fail.
        if (items_.size() == items_.capacity() || steps_.size() == steps_.capacity()) Grow();
        const int index = Count();
        LineAboutToBeAdded.Emit(index);
        items_.push_back(std::move(line));
        steps_.push_back(step);
        LineAdded.Emit(index);
    }

    // The selected line, kNoItem when none is. Selecting a line changes
    // nothing but the selection; an index outside the lines selects none.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int index);

    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string_view name)
    {
        if (name == fontName_) return;
        fontName_.assign(name);
        FontChanged.Emit();
    }

    // A view is told before and after each change, as item views need.
    Listeners<> AboutToClear;
    Listeners<> Cleared;
    Listeners<int> LineAboutToBeAdded; // index the new line will have
    Listeners<int> LineAdded;
    Listeners<> ItemIndexChanged;
    Listeners<> FontChanged;

private:
    // Room for more lines and their steps alike.
    void Grow();

    std::vector<std::string> items_;
    std::vector<LogStep> steps_; // steps_[i] belongs to items_[i]
    int itemIndex_ = kNoItem;
    std::string fontName_;
};

} // namespace brevanta
