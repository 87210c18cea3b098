#include "platform/ui/ControlBridge.h"

#include "platform/ui/Controls.h"
#include "platform/ui/ExceptionHandler.h"

#include <QEvent>
#include <QVariant>

namespace ui {

namespace {
const char* const ControlProperty = "ui_control";
}

ControlBridge::ControlBridge(TControl* control, QWidget* widget) : control_(control), widget_(widget)
{
    widget->setProperty(ControlProperty, QVariant::fromValue(static_cast<void*>(control)));
    widget->installEventFilter(this);
}

ControlBridge::~ControlBridge()
{
    if (widget_) {
        widget_->removeEventFilter(this);
        widget_->setProperty(ControlProperty, QVariant());
    }
}

TControl* ControlBridge::ControlOf(const QWidget* w)
{
    for (; w; w = w->parentWidget()) {
        const QVariant v = w->property(ControlProperty);
        if (v.isValid())
            return static_cast<TControl*>(v.value<void*>());
    }
    return nullptr;
}

bool ControlBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != widget_)
        return false;
    bool consumed = false;
    Guarded([&] { consumed = control_->Dispatch(event); });
    return consumed;
}

} // namespace ui
