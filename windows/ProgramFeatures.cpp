#include "windows/ProgramFeatures.h"

#include "windows/files/WorkFiles.h"
#include "windows/transfer/MatrixTransfer.h"
#include "windows/transfer/ProductPrint.h"
#include "windows/practice/PracticeWindow.h"
#include "windows/base/ProgramActions.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/view/WindowZoom.h"

namespace brevanta {

// Each feature adds its actions to the main window's ProgramActions here,
// one line each, through a function in the feature's own file.
void AddProgramFeatures(TForm1& form1, TForm2& form2)
{
    Zoom* zoom = AddZoomFeature(form1, form2);
    AddMatrixTransferFeature(form1);
    AddPrintFeature(form1);
    AddPracticeFeature(form1, zoom);
    AddFilesFeature(form1);
}

} // namespace brevanta
