/*
 * Calls the reset function of each part that keeps process-wide state, from the model and link to
 * the windows and chart editing; state without a reset here would carry over into the next test.
 */
#include "tests/support/ProgramState.h"

#include "graphs/Routing.h"
#include "link/LinkData.h"
#include "model/ControlTables.h"
#include "model/ModelHooks.h"
#include "model/ParamImages.h"
#include "model/TextHelpers.h"
#include "platform/ui/QtTexts.h"
#include "windows/ChartDrag.h"
#include "windows/Form1.h"
#include "windows/Windows.h"

void ResetProgramState()
{
    ResetModel();
    ResetModelHooks();
    ResetLink();
    ResetControlTables();
    ResetRouting();
    ResetMainState();
    ResetTextState();
    ui::SetQtTextsChinese(false);  // Qt's texts as before any start-up chose a language
    ResetAppWindows();
    ResetChartEditing();
}
