/*
 * Creates the editor windows inside the function given to LiveLink, which runs after the model
 * reset and before the form's port and handlers are wrapped. On the way out serving stops first,
 * while the windows still exist.
 */
#include "tests/support/LiveEditor.h"

#include "graphs/Routing.h"
#include "model/ControlTables.h"
#include "model/TextHelpers.h"
#include "platform/ui/Application.h"
#include "windows/Form1.h"
#include "windows/Startup.h"

#include <cstdlib>

LiveEditor::LiveEditor()
    : LiveLink([]() -> TForm9& {
          ResetControlTables();
          ResetRouting();
          ResetMainState();
          ResetAppWindows();
          // The windows start in the language of their form data, as in the program.
          ResetTextState();
          setenv("LC_ALL", "en_US.UTF-8", 1);
          CreateEditorWindows(ui::Application());
          return *AppWindows().Form9;
      })
{
}

LiveEditor::~LiveEditor()
{
    StopServing();
    DestroyEditorWindows(ui::Application());
    unsetenv("LC_ALL");
}
