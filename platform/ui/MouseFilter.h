#pragma once
// Platform-internal: a filter that sees the mouse presses, double clicks, releases and moves of one
// widget before the widget itself and the control's mouse events do (a filter made later sees
// them earlier), and may keep them from both.
#include <QObject>

class QMouseEvent;
class QWidget;

namespace ui {

class MouseFilter : public QObject {
public:
    // Lives as long as widget.
    explicit MouseFilter(QWidget* widget);

protected:
    // True keeps the event from the widget and the control.
    virtual bool FilterMouse(QMouseEvent* event) = 0;
    // A press on the widget ended without its release reaching it (MousePress.h).
    virtual void ForgetPress() {}
    QWidget* Filtered() const { return widget_; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QWidget* widget_;
};

} // namespace ui
