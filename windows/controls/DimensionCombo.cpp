#include "windows/controls/DimensionCombo.h"

#include "windows/base/KeyCodes.h"
#include "windows/base/QuietEditorText.h"
#include "workbench/Fields.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

#include <optional>

namespace brevanta {

DimensionCombo::DimensionCombo(DimensionBox& box, KeyFilter keyFilter, TextChange textChange, QWidget* parent)
    : QComboBox(parent), box_(box), keyFilter_(std::move(keyFilter))
{
    setEditable(true);
    // Enter never adds the text to the list, and nothing is completed for
    // the user: the box holds exactly what was typed or chosen.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setDuplicatesEnabled(false);
    setMaxVisibleItems(8);
    lineEdit()->setMaxLength(DimensionBox::MaxLength);
    for (const std::string& item : box_.Items()) addItem(QString::fromStdString(item));
    const QString text = QString::fromStdString(box_.Text());
    setCurrentIndex(findText(text));
    setEditText(text);

    // Connected only now, with the start-up text in place: no handler runs
    // until the user changes the box.
    connect(this, &QComboBox::editTextChanged, this, [change = std::move(textChange)](const QString& t) { change(t); });
    connections_.push_back(box_.SelectAllRequested.ConnectScoped([this] { lineEdit()->selectAll(); }));
    // A text the program gives the box (a practice task shown step by step)
    // shows in its edit field; the box's handler has run already, so the
    // field takes it without raising the change again.
    connections_.push_back(box_.OnChange.ConnectScoped([this] { ShowBoxText(); }));

    // The combo box hands typed keys to its edit field itself, so the filter
    // sits on the combo box, where every key arrives first.
    installEventFilter(this);
}

void DimensionCombo::ShowBoxText()
{
    const QString text = QString::fromStdString(box_.Text());
    if (currentText() == text) return;
    const QSignalBlocker quiet(this);
    setCurrentIndex(findText(text));
    setEditText(text);
}

QVariant DimensionCombo::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Typing must come as key events, which the key filter judges: an input
    // method would hand the edit field text past the filter.
    return query == Qt::ImEnabled ? QVariant(false) : QComboBox::inputMethodQuery(query);
}

bool DimensionCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        const auto typed = TypedCharacter(*static_cast<QKeyEvent*>(event));
        if (!typed) return QComboBox::eventFilter(watched, event);
        // A kept character replaces the whole text, which the filter
        // selects: a listener hears the character, not the selection's
        // deletion besides ("Selection deleted").
        const bool printable = *typed >= 0x20 && *typed != 0x7f;
        std::optional<QuietEditorText> quiet;
        if (printable)
            quiet.emplace(lineEdit(),
                          std::initializer_list<QAccessible::Event>{QAccessible::TextRemoved, QAccessible::TextUpdated,
                                                                    QAccessible::TextSelectionChanged});
        if (keyFilter_(*typed) == 0) return true; // a dropped character does nothing at all
        if (!quiet) return false;
        QComboBox::event(event);
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace brevanta
