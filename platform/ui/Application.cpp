#include "platform/ui/Application.h"

#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormFonts.h"
#include "platform/ui/Handover.h"
#include "platform/ui/PopupInput.h"

#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace ui {

namespace {

// A press from the system of a button other than the left one: on the system it moves no focus.
bool PressOfOtherButton(const QObject* receiver, const QEvent* event)
{
    if ((event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        || !event->spontaneous() || !receiver->isWidgetType())
        return false;
    return static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton;
}

// The wheel as it enters the program, at its window, with Alt held: Qt's X platform reports a
// vertical turn as a horizontal one then (and the other way round).
bool AltWheelAtWindow(const QObject* receiver, const QEvent* event)
{
    return event->type() == QEvent::Wheel && receiver->isWindowType()
           && (static_cast<const QWheelEvent*>(event)->modifiers() & Qt::AltModifier);
}

// No exception escapes into Qt: whatever escapes an event goes to the default handler. The mouse at
// Qt's pop-ups takes the system's way (PopupInput.h).
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        bool result = false;
        Guarded([&] {
            QWindow* under = nullptr;
            if (ChoosesNothing(receiver, event)) {
                event->accept();
                result = true;
            } else if (ClosesMenus(receiver, event, under)) {
                result = under && PassOn(under, static_cast<QMouseEvent*>(event));
            } else if (PressOfOtherButton(receiver, event)) {
                result = DeliverWithoutFocus(receiver, static_cast<QMouseEvent*>(event));
            } else if (AltWheelAtWindow(receiver, event)) {
                result = DeliverTurnBack(receiver, static_cast<QWheelEvent*>(event));
            } else {
                result = QApplication::notify(receiver, event);
            }
        });
        return result;
    }

private:
    // The press that closed the menus, to the window under the pointer as the system's own.
    bool PassOn(QWindow* under, QMouseEvent* press)
    {
        MovedPress moved(*press, under);
        const bool result = QApplication::notify(under, &moved);
        press->setAccepted(moved.isAccepted());
        return result;
    }

    // Qt gives the click focus to the widget under the press of any button inside
    // QApplication::notify, before any event filter or handler sees the press (so no filter on a
    // control's widget can keep it), and only for a press that came from the system. So this is
    // the one place: the press of another button goes on as a copy of its own, which the controls
    // and widgets take as they take the press itself. An edit takes the focus at its right click,
    // for its menu (TControl::SystemMenu).
    bool DeliverWithoutFocus(QObject* receiver, QMouseEvent* press)
    {
        QMouseEvent copy(press->type(), press->position(), press->scenePosition(), press->globalPosition(),
                         press->button(), press->buttons(), press->modifiers(), press->pointingDevice());
        copy.setTimestamp(press->timestamp());
        const bool result = QApplication::notify(receiver, &copy);
        press->setAccepted(copy.isAccepted());
        return result;
    }

    // The system delivers the vertical wheel with Alt held as it does without (the delay window
    // steps by it): this is where every wheel enters, so Qt's swap is undone here once, before
    // the window hands the wheel to a widget, and every control gets the wheel the system gives.
    bool DeliverTurnBack(QObject* receiver, QWheelEvent* wheel)
    {
        QWheelEvent copy(wheel->position(), wheel->globalPosition(), wheel->pixelDelta().transposed(),
                         wheel->angleDelta().transposed(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                         wheel->inverted(), Qt::MouseEventNotSynthesized, wheel->pointingDevice());
        copy.setTimestamp(wheel->timestamp());
        const bool result = QApplication::notify(receiver, &copy);
        wheel->setAccepted(copy.isAccepted());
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
