#pragma once
// Platform-internal: a Qt text widget whose own mouse handling sees only the buttons the system's
// edit acts on. Keeps(e) decides for each press, double click and release; an event it does not
// keep never reaches the widget's handling (Keeps accepts or ignores it, so that it stays here or
// goes on to the control).
#include <QMouseEvent>

namespace ui {

template <class Base, bool (*Keeps)(QMouseEvent&)>
class SystemEditMouse : public Base {
public:
    using Base::Base;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        if (Keeps(*event))
            Base::mousePressEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        if (Keeps(*event))
            Base::mouseDoubleClickEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (Keeps(*event))
            Base::mouseReleaseEvent(event);
    }
};

} // namespace ui
