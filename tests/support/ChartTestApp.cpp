#include "tests/support/ChartTestApp.h"

#include <QApplication>

void EnsureChartTestApp()
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "test_graphs";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}
