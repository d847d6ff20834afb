/*
 * Adds matrix copy and paste, plus copies of the product and the step log, to the main window's
 * actions. Each handler gets the widget it was invoked from, and MatrixAt turns that widget into
 * the matrix number the workbench expects. ToClipboard puts the workbench's content on the
 * clipboard as text, adding HTML when the content has any, and then says its announcement.
 */
#include "windows/transfer/MatrixTransfer.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/ProgramActions.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"
#include "workbench/transfer/TransferActions.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace brevanta {

namespace {

// The matrix a place stands for, by the name of the place, or of the box
// with the focus where the place is the window itself.
int MatrixAt(TForm1& form, QWidget* place)
{
    // A grid or a box stands for itself through its objectName. When the action is invoked from
    // the window, the focused size box, or the box a focused child belongs to, decides the matrix.
    // Otherwise the lookup is given an empty name.
    if (place != &form) return TransferMatrixAt(place->objectName().toStdString());
    for (QWidget* w = QApplication::focusWidget(); w && w != &form; w = w->parentWidget())
        if (w == form.rows1 || w == form.cols1 || w == form.rows2 || w == form.cols2)
            return TransferMatrixAt(w->objectName().toStdString());
    return TransferMatrixAt("");
}

void ToClipboard(TForm1& form, const ClipboardContent& content)
{
    // The clipboard takes ownership of the mime data.
    auto* data = new QMimeData;
    data->setText(Text(content.text));
    if (!content.html.empty()) data->setHtml(Text(content.html));
    QGuiApplication::clipboard()->setMimeData(data);
    form.announcer->Say(Text(content.announcement));
}

bool IsGrid(TForm1& form, QWidget* place)
{
    return place == form.m1 || place == form.m2 || place == form.m3;
}

QString Caption(std::string_view caption)
{
    return Text(std::string(Tr(caption)));
}

} // namespace

void AddMatrixTransferFeature(TForm1& form1)
{
    using Section = ProgramActions::Section;
    ProgramActions& actions = form1.Actions();
    TForm1* form = &form1;
    actions.Add(
        Section::Matrix, Caption(kCopyMatrixCaption), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)},
        [form](QWidget* place) { ToClipboard(*form, CopyMatrixContent(form->State(), MatrixAt(*form, place))); },
        [form](QWidget* place) { return IsGrid(*form, place); });
    actions.Add(
        Section::Matrix, Caption(kPasteMatrixCaption), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
        [form](QWidget* place) {
            const int matrix = MatrixAt(*form, place);
            // The target is checked before the clipboard is read, and the outcome of the paste is
            // announced rather than returned.
            CheckPasteTarget(matrix);
            const std::string text = QGuiApplication::clipboard()->text().toStdString();
            form->announcer->Say(Text(PasteMatrixText(form->State(), matrix, text)));
        },
        [form](QWidget* place) { return place == form->m1 || place == form->m2; });

    // Makes one handler for each product format, bound to that format. None of these actions has a
    // shortcut.
    const auto copyProduct = [form](ProductFormat format) {
        return [form, format](QWidget*) { ToClipboard(*form, CopyProductContent(form->State(), format)); };
    };
    actions.Add(Section::Product, Caption(kCopyProductTextCaption), {}, copyProduct(ProductFormat::Text));
    actions.Add(Section::Product, Caption(kCopyProductLatexCaption), {}, copyProduct(ProductFormat::Latex));
    actions.Add(Section::Product, Caption(kCopyProductMarkdownCaption), {}, copyProduct(ProductFormat::Markdown));
    actions.Add(Section::Product, Caption(kCopyStepLogCaption), {},
                [form](QWidget*) { ToClipboard(*form, CopyStepLogContent(form->State())); });
}

} // namespace brevanta
