#include "windows/transfer/MatrixTransfer.h"

#include "windows/Unit1.h"
#include "windows/base/Announcer.h"
#include "windows/base/CellText.h"
#include "windows/base/ProgramActions.h"
#include "windows/controls/DimensionCombo.h"
#include "windows/controls/MatrixGridView.h"
#include "workbench/Exceptions.h"
#include "workbench/transfer/MatrixText.h"
#include "workbench/transfer/PasteMatrix.h"
#include "workbench/transfer/SpokenTransfer.h"
#include "workbench/transfer/WorkedProduct.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QMimeData>

namespace brevanta {

namespace {

// The matrix a place stands for. A box stands for its matrix; any other
// place (the log, the panel, a button) for the result, which is what a
// person looking at the lower half of the window means.
MatrixGridView* MatrixAt(TForm1& form, QWidget* place)
{
    if (place == form.m1 || place == form.m2 || place == form.m3) return static_cast<MatrixGridView*>(place);
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* w = focus; w && w != &form; w = w->parentWidget()) {
        if (w == form.rows1 || w == form.cols1) return form.m1;
        if (w == form.rows2 || w == form.cols2) return form.m2;
    }
    return form.m3;
}

// Matrix 1, 2, or 3 for the result.
int NumberOf(TForm1& form, const MatrixGridView* grid)
{
    return grid == form.m1 ? 1 : grid == form.m2 ? 2 : 3;
}

void CopyMatrix(TForm1& form, QWidget* place)
{
    MatrixGridView* grid = MatrixAt(form, place);
    // What the grid shows, also a result grid before any product.
    const MatrixRows matrix = ShownMatrix(grid->Grid());
    auto* data = new QMimeData;
    data->setText(Text(TabSeparatedText(matrix)));
    data->setHtml(Text(HtmlTable(matrix)));
    QGuiApplication::clipboard()->setMimeData(data);
    form.announcer->Say(Text(CopiedMatrixWords(NumberOf(form, grid), matrix)));
}

void PasteMatrixFromClipboard(TForm1& form, QWidget* place)
{
    MatrixGridView* grid = MatrixAt(form, place);
    if (grid == form.m3) throw Exception(std::string(Tr(kPasteNeedsFactor)));
    // Read whole before anything changes: a text that is no matrix changes
    // no cell and no box.
    const MatrixRows matrix = ReadMatrixText(QGuiApplication::clipboard()->text().toStdString());
    PasteMatrix(form.State(), grid->Grid(), matrix);
    form.announcer->Say(Text(PastedMatrixWords(matrix, NumberOf(form, grid))));
}

void CopyText(TForm1& form, const std::string& text, const QString& announcement)
{
    QGuiApplication::clipboard()->setText(Text(text));
    form.announcer->Say(announcement);
}

bool IsGrid(TForm1& form, QWidget* place)
{
    return place == form.m1 || place == form.m2 || place == form.m3;
}

} // namespace

void AddMatrixTransferFeature(TForm1& form1)
{
    using Section = ProgramActions::Section;
    ProgramActions& actions = form1.Actions();
    TForm1* form = &form1;
    actions.Add(
        Section::Matrix, QCoreApplication::translate("MatrixTransfer", "Copy matrix"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [form](QWidget* place) { CopyMatrix(*form, place); },
        [form](QWidget* place) { return IsGrid(*form, place); });
    actions.Add(
        Section::Matrix, QCoreApplication::translate("MatrixTransfer", "Paste matrix"),
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)},
        [form](QWidget* place) { PasteMatrixFromClipboard(*form, place); },
        [form](QWidget* place) { return place == form->m1 || place == form->m2; });

    const auto copyProduct = [form](std::string (*writer)(const WorkedProduct&), const char* as) {
        return [form, writer, as](QWidget*) {
            CopyText(*form, writer(RequireWorkedProduct(form->State())), Text(CopiedProductWords(as)));
        };
    };
    actions.Add(Section::Product, QCoreApplication::translate("MatrixTransfer", "Copy product as text"), {},
                copyProduct(&ProductPlainText, "text"));
    actions.Add(Section::Product, QCoreApplication::translate("MatrixTransfer", "Copy product as LaTeX"), {},
                copyProduct(&ProductLatex, "LaTeX"));
    actions.Add(Section::Product, QCoreApplication::translate("MatrixTransfer", "Copy product as Markdown"), {},
                copyProduct(&ProductMarkdown, "Markdown"));
    actions.Add(Section::Product, QCoreApplication::translate("MatrixTransfer", "Copy step log"), {}, [form](QWidget*) {
        const StepLog& log = form->State().Memo1;
        if (log.Count() == 0) throw Exception(std::string(Tr(kStepLogEmpty)));
        CopyText(*form, StepLogText(log), Text(CopiedStepLogWords(log.Count())));
    });
}

} // namespace brevanta
