#include "windows/ProgramFeatures.h"

#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/base/ProgramActions.h"
#include "windows/files/WorkFiles.h"
#include "windows/history/HistoryActions.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/transfer/MatrixTransfer.h"
#include "windows/transfer/ProductPrint.h"
#include "windows/view/WindowZoom.h"
#include "windows/worksheet/WorksheetWindow.h"

#include <QObject>

#include <functional>
#include <memory>

namespace brevanta {

// Each feature adds its actions to the main window's ProgramActions here,
// one line each, through a function in the feature's own file.
void AddProgramFeatures(TForm1& form1, TForm2& form2)
{
    Zoom* zoom = AddZoomFeature(form1, form2);
    AddMatrixTransferFeature(form1);
    AddPrintFeature(form1);
    // The worksheet window opens its tasks in the practice window, whose
    // "Worksheet…" opens the worksheet window: each is made when first asked for.
    auto showWorksheet = std::make_shared<std::function<void()>>();
    const OpenPracticeTask openTask = AddPracticeFeature(form1, zoom, [showWorksheet] { (*showWorksheet)(); });
    *showWorksheet = AddWorksheetFeature(form1, zoom, openTask);
    // Each window's opener holds the other's, a ring that would outlive the
    // main window: it is cut when the main window goes.
    QObject::connect(&form1, &QObject::destroyed, [showWorksheet] { *showWorksheet = nullptr; });
    AddHistoryFeature(form1);
    AddFilesFeature(form1);
}

} // namespace brevanta
