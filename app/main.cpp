#include "app/Program.h"

int main(int argc, char** argv)
{
    ui::TApplication& app = ui::Application();
    app.Initialize(argc, argv);
    CreateProgramWindows(app);
    app.Run();
    return 0;
}
