// Controls that take the mouse only on part of themselves (TControl::SetHitMask).
#include "platform/ui/Controls.h"

#include "platform/ui/MouseFilter.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace ui {

namespace {

// The widget's mask: where shows(x, y) is true (no mask when that is everywhere).
void MaskTo(QWidget* w, const std::function<bool(int x, int y)>& shows)
{
    QRegion region;
    bool all = true;
    for (int y = 0; y < w->height(); ++y) {
        for (int x = 0; x < w->width();) {
            if (!shows(x, y)) {
                all = false;
                ++x;
                continue;
            }
            int end = x + 1;
            while (end < w->width() && shows(end, y))
                ++end;
            region += QRect(x, y, end - x, 1);
            x = end;
        }
    }
    if (all)
        w->clearMask();
    else
        w->setMask(region);
}

// Sends the mouse on from the points a widget shows but does not claim to the widget beneath it,
// as the system asks the control beneath when a control answers its hit test with "not here". A
// press sent on takes its moves and release along; a press the widget claims keeps them.
class PassThrough : public MouseFilter {
public:
    using MouseFilter::MouseFilter;
    std::function<bool(int x, int y)> claims;

protected:
    bool FilterMouse(QMouseEvent* me) override
    {
        const QEvent::Type type = me->type();
        const QPoint pos = me->position().toPoint();
        const bool pressing = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
        const bool lastRelease = type == QEvent::MouseButtonRelease && me->buttons() == Qt::NoButton;
        QWidget* target = pressTarget_;
        if (!target && !owned_) {
            if (claims(pos.x(), pos.y())) {
                owned_ = pressing;
                return false;
            }
            target = Beneath(pos);
            if (!target)
                return false;
            if (pressing) {
                pressTarget_ = target;
                if (me->spontaneous())
                    FocusOnPress(target);
            }
        }
        if (owned_) {
            owned_ = !lastRelease;
            return false;
        }
        if (lastRelease)
            pressTarget_ = nullptr;
        const QPointF local = target->mapFromGlobal(Filtered()->mapToGlobal(me->position()));
        QMouseEvent copy(type, local, me->scenePosition(), Filtered()->mapToGlobal(me->position()), me->button(),
                         me->buttons(), me->modifiers(), me->pointingDevice());
        QCoreApplication::sendEvent(target, &copy);
        return true;
    }

    void ForgetPress() override
    {
        pressTarget_ = nullptr;
        owned_ = false;
    }

private:
    // The widget the point would reach if this one were not there: a sibling below it, a child of
    // that sibling, or the parent.
    QWidget* Beneath(QPoint pos) const
    {
        QWidget* parent = Filtered()->parentWidget();
        if (!parent)
            return nullptr;
        const QPoint at = Filtered()->mapToParent(pos);
        const QObjectList& siblings = parent->children();
        for (qsizetype i = siblings.indexOf(Filtered()) - 1; i >= 0; --i) {
            auto* w = qobject_cast<QWidget*>(siblings[i]);
            if (!w || w->isWindow() || !w->isVisible() || w->testAttribute(Qt::WA_TransparentForMouseEvents)
                || !w->geometry().contains(at) || (!w->mask().isEmpty() && !w->mask().contains(at - w->pos())))
                continue;
            QWidget* inner = w->childAt(at - w->pos());
            return inner ? inner : w;
        }
        return parent;
    }
    // What the application does for a press from the system: the first widget from the pressed
    // one up that takes the focus by click gets it.
    static void FocusOnPress(QWidget* w)
    {
        for (; w && !w->isWindow(); w = w->parentWidget())
            if (w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus) {
                w->setFocus(Qt::MouseFocusReason);
                return;
            }
    }

    QPointer<QWidget> pressTarget_;
    bool owned_ = false;  // a press the widget claimed, until its last release
};

} // namespace

void TControl::SetHitMask(const std::function<bool(int x, int y)>& claims)
{
    if (QWidget* w = Widget())
        MaskTo(w, claims);
}

void TControl::SetHitMask(const std::function<bool(int x, int y)>& claims, const std::function<bool(int x, int y)>& shows)
{
    QWidget* w = Widget();
    if (!w)
        return;
    MaskTo(w, [&](int x, int y) { return claims(x, y) || shows(x, y); });
    PassThrough* filter = nullptr;
    for (QObject* child : w->children())
        if (auto* f = dynamic_cast<PassThrough*>(child))
            filter = f;
    if (!filter)
        filter = new PassThrough(w);
    filter->claims = claims;
}

} // namespace ui
