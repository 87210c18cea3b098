#include "platform/ui/Application.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormFonts.h"
#include "platform/ui/Handover.h"

#include <QApplication>
#include <QMetaObject>

namespace ui {

namespace {

// No exception escapes into Qt: whatever escapes an event goes to the default handler.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool result = false;
        Guarded([&] { result = QApplication::notify(receiver, event); });
        return result;
    }
};

} // namespace

TApplication::TApplication() = default;

TApplication::~TApplication()
{
    DestroyComponents();
}

void TApplication::DestroyComponents()
{
    mainForm_ = nullptr;
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
}

void TApplication::Initialize(int& argc, char** argv)
{
    if (!QApplication::instance())
        qt_ = new GuardedApplication(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    RegisterFormFonts();
    if (!title_.empty())
        QApplication::setApplicationDisplayName(QString::fromStdString(title_));
    SetWindowThread();
    QObject* context = QApplication::instance();
    SetHandoverWakeup([context] {
        QMetaObject::invokeMethod(context, [] { Guarded([] { ServeHandovers(); }); }, Qt::QueuedConnection);
    });
}

void TApplication::Initialize()
{
    static int argc = 1;
    static char name[] = "velmora";
    static char* argv[] = {name, nullptr};
    Initialize(argc, argv);
}

// The desktop shows the title beside the windows' own captions, as it names the program.
void TApplication::SetTitle(const std::string& title)
{
    title_ = title;
    if (QApplication::instance())
        QApplication::setApplicationDisplayName(QString::fromStdString(title));
}

void TApplication::Run()
{
    if (mainForm_ && !terminated_)
        mainForm_->Show();
    if (!terminated_) {
        running_ = true;
        QApplication::exec();
        running_ = false;
    }
    ServeHandovers();
    terminated_ = false;
    DestroyComponents();
}

// Ends the loop and nothing else: Qt's quit would first close every window, and the main window's
// close would run its close query a second time. Outside the loop, exit would end the next loop
// of any kind (a modal box's) at once.
void TApplication::Terminate()
{
    terminated_ = true;
    if (running_)
        QApplication::exit();
}

void TApplication::ProcessMessages()
{
    QApplication::processEvents();
    ServeHandovers();
}

TApplication& Application()
{
    static TApplication application;
    return application;
}

} // namespace ui
