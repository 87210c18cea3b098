#include "windows/Startup.h"

#include "windows/Form1.h"
#include "windows/Form2.h"
#include "windows/Form4.h"
#include "windows/Form6.h"
#include "windows/Form7.h"
#include "windows/Form8.h"
#include "windows/Form11.h"
#include "windows/Form12.h"
#include "windows/Form14.h"
#include "windows/WindowHooks.h"
#include "windows/Windows.h"
#include "windows/WindowsLinkView.h"

#include "link/Form9.h"
#include "platform/ui/Application.h"

#include <memory>

namespace {

// The view through which the communication window reaches the other windows.
std::unique_ptr<WindowsLinkView>& LinkView()
{
    static std::unique_ptr<WindowsLinkView> view;
    return view;
}

// Creates a window under the name the other units find it by.
template <class T>
T* Create(ui::TApplication& app, const char* name)
{
    T* form = app.CreateForm<T>();
    form->SetName(name);
    return form;
}

} // namespace

void CreateEditorWindows(ui::TApplication& app)
{
    app.SetTitle(ApplicationTitle);
    WindowRefs& w = AppWindows();
    w.Form1 = Create<TForm1>(app, "Form1");
    w.Form4 = Create<TForm4>(app, "Form4");
    w.Form6 = Create<TForm6>(app, "Form6");
    w.Form7 = Create<TForm7>(app, "Form7");
    w.Form2 = Create<TForm2>(app, "Form2");
    w.Form8 = Create<TForm8>(app, "Form8");
    w.Form11 = Create<TForm11>(app, "Form11");
    w.Form12 = Create<TForm12>(app, "Form12");
    w.Form14 = Create<TForm14>(app, "Form14");
    // The refresh reaches the windows from the set-up on.
    ConnectWindowHooks();
    LinkView() = std::make_unique<WindowsLinkView>();
    w.Form9 = Create<TForm9>(app, "Form9");
    w.Form9->Windows = LinkView().get();
    w.Form9->FormCreate();
}

void DestroyEditorWindows(ui::TApplication& app)
{
    DisconnectWindowHooks();
    app.DestroyComponents();
    LinkView().reset();
    ResetAppWindows();
}

int RunEditor(int argc, char** argv)
{
    // Qt keeps the argument count by reference for the whole run.
    static int argumentCount = argc;
    ui::TApplication& app = ui::Application();
    app.Initialize(argumentCount, argv);
    CreateEditorWindows(app);
    app.Run();
    DestroyEditorWindows(app);
    return 0;
}
