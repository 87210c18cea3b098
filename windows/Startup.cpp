#include "windows/Startup.h"

#include "windows/Form1.h"
#include "windows/Binding.h"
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
#include "model/PresetFiles.h"
#include "platform/locale/UserLocale.h"
#include "platform/ui/Application.h"
#include "transport/SerialPortList.h"

#include <filesystem>
#include <memory>
#include <system_error>

namespace {

// The communication window is not a form yet: the start-up keeps it, and the view through which
// it reaches the other windows.
struct LinkWindowHolder {
    std::unique_ptr<WindowsLinkView> View;
    std::unique_ptr<TForm9> Window;
};

LinkWindowHolder& Holder()
{
    static LinkWindowHolder holder;
    return holder;
}

std::string ProgramDirectory()
{
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path(error).string() : exe.parent_path().string();
}

// What the communication window's creation sets up, in its order: the serial port list, the
// control tables with the start values, the working directories, the language of the locale.
void CommunicationWindowSetUp(TForm9& link)
{
    EnumeratePorts(link.SerialComboBox1.Items);
    BuildControlTables();
    ProbeLanguageFile(ProgramDirectory());
    const std::string languageId = locale::UserLanguageId();
    AppWindows().Form1->SetLanguage(languageId == "0804" || languageId == "0404" ? 1 : 0);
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
    LinkWindowHolder& holder = Holder();
    holder.View = std::make_unique<WindowsLinkView>();
    holder.Window = std::make_unique<TForm9>();
    holder.Window->Windows = holder.View.get();
    w.Form9 = holder.Window.get();
    CommunicationWindowSetUp(*holder.Window);
}

void DestroyEditorWindows(ui::TApplication& app)
{
    DisconnectWindowHooks();
    app.DestroyComponents();
    LinkWindowHolder& holder = Holder();
    holder.Window.reset();
    holder.View.reset();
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
