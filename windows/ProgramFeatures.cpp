#include "ProgramFeatures.h"

#include "MatrixTransfer.h"
#include "ProductPrint.h"
#include "PracticeWindow.h"
#include "ProgramActions.h"
#include "Unit1.h"
#include "Unit2.h"
#include "WindowZoom.h"

namespace brevanta {

// Each feature adds its actions to the main window's ProgramActions here,
// one line each, through a function in the feature's own file.
void AddProgramFeatures(TForm1& form1, TForm2& form2)
{
    AddZoomFeature(form1, form2);
    AddMatrixTransferFeature(form1);
    AddPrintFeature(form1);
    AddPracticeFeature(form1);
}

} // namespace brevanta
