#pragma once
// Platform-internal: the link between a control and its Qt widget. The bridge filters the
// widget's events into the control's virtual handlers and finds the control behind a widget.
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace ui {

class TControl;
class TCanvas;

// Runs paint with canvas drawing on widget (inside its paint event); false without a widget.
bool PaintThrough(QWidget* widget, TCanvas& canvas, const std::function<void()>& paint);

class ControlBridge : public QObject {
public:
    ControlBridge(TControl* control, QWidget* widget);
    ~ControlBridge() override;
    QWidget* Widget() const { return widget_.data(); }
    // The control whose widget is w or holds w (an inner part of a composite widget), or nullptr.
    static TControl* ControlOf(const QWidget* w);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandOnOutsideDrag(QEvent* event);
    // The innermost enabled control under the screen point, or nullptr.
    static TControl* ControlUnder(QPoint global);
    void HandToParent(QEvent* event);

    TControl* control_;
    QPointer<QWidget> widget_;
};

} // namespace ui
