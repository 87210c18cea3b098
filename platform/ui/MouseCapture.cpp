#include "platform/ui/MouseCapture.h"

#include "platform/ui/ControlBridge.h"
#include "platform/ui/Controls.h"

#include <QPointer>
#include <QWidget>

namespace ui {

namespace {

// Kept by widget, so a control destroyed while it holds the capture leaves no dangling pointer.
struct CaptureState {
    QPointer<QWidget> widget;
};

CaptureState& Capture()
{
    static CaptureState state;
    return state;
}

} // namespace

TControl* GetCaptureControl()
{
    QWidget* w = Capture().widget.data();
    return w ? ControlBridge::ControlOf(w) : nullptr;
}

void SetCaptureControl(TControl* control)
{
    Capture().widget = control ? control->Widget() : nullptr;
}

void ReleaseCapture()
{
    Capture().widget = nullptr;
}

} // namespace ui
