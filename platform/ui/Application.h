#pragma once
// The application object: the Qt application underneath, the title, the forms and the message loop.
//
//     ui::Application().Initialize(argc, argv);
//     ui::Application().SetTitle("Software[Velmora]");
//     auto* main = ui::Application().CreateForm<TForm1>();   // the first form is the main form
//     ui::Application().Run();                                 // until the main form closes
//
// The loop serves the window-thread hand-over (Handover.h) and routes every exception that escapes
// an event to the default exception handler (ExceptionHandler.h). Tests call Initialize() without
// arguments to get a Qt application, and may create forms of their own without CreateForm.
#include "platform/ui/Component.h"

#include <string>

class QApplication;

namespace ui {

class TForm;

class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Creates the Qt application unless one exists, makes this thread the window thread and lets
    // the event loop serve hand-overs. Safe to call more than once.
    void Initialize(int& argc, char** argv);
    void Initialize();

    const std::string& Title() const { return title_; }
    void SetTitle(const std::string& title);

    // Creates a form owned by the application; the first one becomes the main form. The form and
    // the components its constructor makes are loading while it runs, then each gets Loaded.
    template <class T>
    T* CreateForm()
    {
        TLoadingScope loading;
        T* form = new T(this);
        if (!mainForm_)
            mainForm_ = form;
        loading.Finish();
        return form;
    }
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* form) { mainForm_ = form; }

    // Shows the main form and runs the message loop until Terminate; then destroys the forms.
    void Run();
    // Ends the loop (at once when it runs, or makes the next Run return at once).
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles the events and hand-overs waiting now.
    void ProcessMessages();
    // Destroys the forms and every other component the application owns (Run does it at its end;
    // a test that created forms with CreateForm and never ran the loop calls it).
    void DestroyComponents();

private:
    // Created by Initialize and kept until the process ends: destroyed among the static objects
    // at exit, it would outlive Qt's own.
    QApplication* qt_ = nullptr;
    std::string title_ = "velmora";
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;  // the message loop of Run
};

// The one application object.
TApplication& Application();

} // namespace ui
