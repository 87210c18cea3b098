#pragma once
// The security and presets windows opened as the user opens them: through their menu item of the
// main window, then made the active window so that clicks move their focus.
#include "tests/support/SimEditor.h"
#include "tests/support/UserInput.h"

#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"

#include <QApplication>
#include <QWidget>

// Links first when asked. False when the link or the window did not come up.
inline bool OpenThroughMenu(SimEditor& app, ui::TMenuItem* item, ui::TForm& window, bool link)
{
    if (link && !app.LinkUsb())
        return false;
    test::Choose(item);
    QApplication::setActiveWindow(window.Widget()->window());
    app.Dialogs.ClearCalls();
    return window.Visible();
}
