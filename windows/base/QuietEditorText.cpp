#include "windows/base/QuietEditorText.h"

#include <QEvent>
#include <QLineEdit>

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

namespace {

class FocusChanges : public QObject {
public:
    explicit FocusChanges(QLineEdit* edit) : QObject(edit) { }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut))
            return false;
        const QuietEditorText quiet(watched, {QAccessible::TextSelectionChanged, QAccessible::TextCaretMoved});
        watched->event(event);
        return true;
    }
};

} // namespace

void QuietFocusChanges(QLineEdit* edit)
{
    edit->installEventFilter(new FocusChanges(edit));
}

} // namespace brevanta
