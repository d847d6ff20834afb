#include "QuietEditorText.h"

namespace brevanta {

namespace {
QuietEditorText* quiet = nullptr;
} // namespace

QuietEditorText::QuietEditorText(QObject* editor, std::initializer_list<QAccessible::Event> kinds)
    : editor_(editor), kinds_(kinds), previous_(QAccessible::installUpdateHandler(&Hear)), outer_(quiet)
{
    quiet = this;
}

QuietEditorText::~QuietEditorText()
{
    quiet = outer_;
    QAccessible::installUpdateHandler(previous_);
}

void QuietEditorText::Hear(QAccessibleEvent* event)
{
    for (const QuietEditorText* q = quiet; q; q = q->outer_)
        if (event->object() == q->editor_ && q->kinds_.contains(event->type())) return;
    // Everything else goes where it went before: to the handler that was
    // in place, or, with none, to the platform, which takes it once no
    // handler stands in the way.
    QAccessible::UpdateHandler previous = nullptr;
    for (const QuietEditorText* q = quiet; q; q = q->outer_) previous = q->previous_; // the outermost's
    if (previous) {
        previous(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&Hear);
}

} // namespace brevanta
