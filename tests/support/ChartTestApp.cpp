/*
 * Passes the call on to the application object's own initialisation.
 */
#include "tests/support/ChartTestApp.h"

#include "platform/ui/Application.h"

void EnsureChartTestApp()
{
    ui::Application().Initialize();
}
