#pragma once
// Platform-internal: the one rule for mouse input to a disabled control. A control that is disabled,
// by itself or through a parent, takes no mouse input: no press, release, double click, move, wheel
// or hover reaches its handlers; the control's bridge hands them to its parent. Qt still shows such
// events to the filters installed on a disabled widget, so every filter that feeds a control asks
// first.
#include <QEvent>
#include <QWidget>

namespace ui {

inline bool IsMouseInput(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::HoverLeave:
        return true;
    default:
        return false;
    }
}

// True when the event must not reach the control of widget.
inline bool MouseBarred(const QWidget& widget, const QEvent& event)
{
    return IsMouseInput(event) && !widget.isEnabled();
}

} // namespace ui
