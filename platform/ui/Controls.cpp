#include "platform/ui/Controls.h"

#include "platform/ui/ControlBridge.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/EditKeys.h"
#include "platform/ui/ExceptionHandler.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MouseCapture.h"
#include "platform/ui/PopupInput.h"
#include "platform/ui/QtConvert.h"
#include "platform/ui/ShownCursor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace ui {

bool PaintThrough(QWidget* widget, TCanvas& canvas, const std::function<void()>& paint)
{
    if (!widget)
        return false;
    QPainter painter(widget);
    canvas.BeginOn(&painter);
    try {
        paint();
    } catch (...) {
        canvas.EndOn();
        throw;
    }
    canvas.EndOn();
    return true;
}

namespace {

TShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton)
{
    TShiftState s = 0;
    if (mods & Qt::ShiftModifier)
        s |= ssShift;
    if (mods & Qt::AltModifier)
        s |= ssAlt;
    if (mods & Qt::ControlModifier)
        s |= ssCtrl;
    if (buttons & Qt::LeftButton)
        s |= ssLeft;
    if (buttons & Qt::RightButton)
        s |= ssRight;
    if (buttons & Qt::MiddleButton)
        s |= ssMiddle;
    return s;
}

uint8_t BitOf(TMouseButton button)
{
    return uint8_t(1u << button);
}

bool ButtonOf(Qt::MouseButton b, TMouseButton& out)
{
    switch (b) {
    case Qt::LeftButton: out = mbLeft; return true;
    case Qt::RightButton: out = mbRight; return true;
    case Qt::MiddleButton: out = mbMiddle; return true;
    default: return false;
    }
}

uint16_t VirtualKeyOf(const QKeyEvent& e)
{
    const int k = e.key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9)
        return static_cast<uint16_t>((e.modifiers() & Qt::KeypadModifier) ? VK_NUMPAD0 + (k - Qt::Key_0) : k);
    if (k >= Qt::Key_A && k <= Qt::Key_Z)
        return static_cast<uint16_t>(k);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24)
        return static_cast<uint16_t>(VK_F1 + (k - Qt::Key_F1));
    switch (k) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Menu: return VK_APPS;
    default: return 0;
    }
}

// Focus moves that are not a move between controls of one window: the window lost or got the
// activation, or a menu or the menu bar took Qt's focus. They fire neither OnEnter nor OnExit.
bool MovesBetweenControls(const QFocusEvent& e)
{
    return e.reason() != Qt::ActiveWindowFocusReason && !MenuFocusMove(e);
}

} // namespace

// ---- TControl ----

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    font_.OnChange = [this] {
        if (!following_)
            parentFont_ = false;
        FontChanged();
        ChildrenFollow();
    };
}

TControl::~TControl()
{
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        LeaveAlignment();
    }
    QWidget* w = Widget();
    bridge_.reset();
    delete w;
}

void TControl::Attach(QWidget* widget)
{
    bridge_ = std::make_unique<ControlBridge>(this, widget);
    // Mouse events stay with the control they happened on, as in the class library (a double
    // click on a label is not the form's).
    widget->setAttribute(Qt::WA_NoMousePropagation);
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    FontChanged();
    ColorChanged();
    NameChanged();
}

void TControl::NameChanged()
{
    const QString name = QString::fromStdString(Name());
    for (QWidget* widget : {Widget(), FrameWidget()})
        if (widget)
            widget->setObjectName(name);
}

void TControl::AttachSurface(bool focusable)
{
    auto* w = new QWidget;
    w->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
    Attach(w);
}

void TControl::SetOpaque(bool opaque)
{
    if (QWidget* w = Widget())
        w->setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

void TControl::SetParentColor(bool follow)
{
    parentColor_ = follow;
    FollowParent();
}

void TControl::SetParentFont(bool follow)
{
    parentFont_ = follow;
    FollowParent();
}

// Takes what the control follows of its parent.
void TControl::FollowParent()
{
    if (!parent_)
        return;
    following_ = true;
    if (parentColor_)
        SetColor(parent_->Color());
    if (parentFont_)
        font_.Assign(parent_->Font());
    following_ = false;
}

void TControl::ChildrenFollow()
{
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (TControl* child : self->controls_)
            child->FollowParent();
}

QWidget* TControl::Widget() const
{
    return bridge_ ? bridge_->Widget() : nullptr;
}

QWidget* TControl::FrameWidget() const
{
    return Widget();
}

int TControl::Left() const
{
    return FrameWidget() ? FrameWidget()->x() : 0;
}

int TControl::Top() const
{
    return FrameWidget() ? FrameWidget()->y() : 0;
}

int TControl::Width() const
{
    return FrameWidget() ? FrameWidget()->width() : 0;
}

int TControl::Height() const
{
    return FrameWidget() ? FrameWidget()->height() : 0;
}

int TControl::ClientWidth() const
{
    return Widget() ? Widget()->width() : 0;
}

int TControl::ClientHeight() const
{
    return Widget() ? Widget()->height() : 0;
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    // move() places a window by its frame, as Left and Top read it; resize() sets the inside.
    QWidget* w = FrameWidget();
    if (!w)
        return;
    const TRect before = BoundsRect();
    w->move(left, top);
    w->resize(std::max(width, 0), std::max(height, 0));
    if (BoundsRect() == before)
        return;
    RequestAlign();
    if (auto* self = dynamic_cast<TWinControl*>(this))
        self->ClientResized();
}

void TControl::SetVisible(bool visible)
{
    const bool changed = visible != visible_;
    visible_ = visible;
    if (QWidget* w = Widget(); w && parent_)
        w->setVisible(visible);
    if (changed)
        RequestAlign();
}

void TControl::SetEnabled(bool enabled)
{
    const bool changed = enabled != enabled_;
    enabled_ = enabled;
    if (QWidget* w = Widget())
        w->setEnabled(enabled);
    if (changed)
        EnabledChanged();
}

void TControl::SetText(const std::string& text)
{
    if (text == GetText())
        return;
    text_ = text;
    TextChanged();
}

void TControl::SetCursor(TCursor cursor)
{
    cursor_ = cursor;
    ShowCursor(*this, cursor);
}

void TControl::SetColor(TColor color)
{
    if (color == color_)
        return;
    color_ = color;
    if (!following_)
        parentColor_ = false;
    ColorChanged();
    Invalidate();
    ChildrenFollow();
}

void TControl::ColorChanged()
{
    QWidget* w = Widget();
    if (!w)
        return;
    if (color_ == clNone || !FillsBackground()) {
        w->setAutoFillBackground(false);
        return;
    }
    QPalette p = w->palette();
    p.setColor(QPalette::Window, ToQColor(color_));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

void TControl::FontChanged()
{
    QWidget* w = Widget();
    if (!w)
        return;
    w->setFont(ToQFont(font_));
    QPalette p = w->palette();
    const QColor c = ToQColor(font_.Color());
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, c);
    w->setPalette(p);
    Invalidate();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_)
        return;
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        LeaveAlignment();
    }
    parent_ = parent;
    QWidget* w = Widget();
    if (parent_) {
        parent_->controls_.push_back(this);
        if (w) {
            const QRect geometry = w->geometry();
            w->setParent(parent_->Widget());
            w->setGeometry(geometry);
            w->setVisible(visible_);
        }
        FollowParent();
        RequestAlign();
    } else if (w) {
        w->hide();
        w->setParent(nullptr);
    }
}

TForm* TControl::ParentForm() const
{
    const TControl* c = this;
    while (c->parent_)
        c = c->parent_;
    return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::BringToFront()
{
    if (QWidget* w = Widget())
        w->raise();
}

void TControl::SendToBack()
{
    if (QWidget* w = Widget())
        w->lower();
}

void TControl::Invalidate()
{
    if (QWidget* w = Widget())
        w->update();
}

void TControl::Repaint()
{
    if (QWidget* w = Widget())
        w->repaint();
}

TPoint TControl::ClientToScreen(TPoint p) const
{
    if (!Widget())
        return p;
    const QPoint g = Widget()->mapToGlobal(QPoint(p.X, p.Y));
    return {g.x(), g.y()};
}

TPoint TControl::ScreenToClient(TPoint p) const
{
    if (!Widget())
        return p;
    const QPoint l = Widget()->mapFromGlobal(QPoint(p.X, p.Y));
    return {l.x(), l.y()};
}

void TControl::Click()
{
    if (OnClick)
        OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseDown)
        OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (OnMouseUp)
        OnMouseUp(this, button, shift, x, y);
}

void TControl::MouseRelease(TMouseButton button, TShiftState shift, int x, int y, bool click)
{
    MouseUp(button, shift, x, y);
    if (click)
        Click();
}

void TControl::MouseCancel(TMouseButton button)
{
    if (OnMouseCancel)
        OnMouseCancel(this, button);
}

bool TControl::DialogKey(uint16_t, TShiftState)
{
    return false;
}

bool IsAccel(uint16_t key, const std::string& caption)
{
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return std::toupper(static_cast<unsigned char>(caption[i + 1])) == key;
    }
    return false;
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    if (OnMouseMove)
        OnMouseMove(this, shift, x, y);
}

void TControl::DblClick()
{
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::MouseEnter()
{
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TControl::MouseLeave()
{
    if (OnMouseLeave)
        OnMouseLeave(this);
}

void TControl::ContextMenu(TPoint at)
{
    if (popupMenu_) {
        popupMenu_->SetPopupComponent(this);
        popupMenu_->Popup(at.X, at.Y);
    } else {
        SystemMenu(at);
    }
}

bool TControl::Dispatch(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        TMouseButton button;
        if (!ButtonOf(me->button(), button))
            return false;
        const QPoint pos = me->position().toPoint();
        // The shift state names the buttons held after the event, as the system reports it.
        const TShiftState shift = ShiftOf(me->modifiers(), me->buttons());
        // A left press takes the capture; it ends with the left release, or with the last button's
        // release when a handler took it for another button's press.
        if (button == mbLeft && event->type() != QEvent::MouseButtonRelease)
            SetCaptureControl(this);
        else if (event->type() == QEvent::MouseButtonRelease && GetCaptureControl() == this
                 && (button == mbLeft || me->buttons() == Qt::NoButton))
            ReleaseCapture();
        if (event->type() == QEvent::MouseButtonRelease) {
            heldButtons_ &= uint8_t(~BitOf(button));
        } else {
            heldButtons_ |= BitOf(button);
            cancelledButtons_ &= uint8_t(~BitOf(button));
        }
        if (event->type() == QEvent::MouseButtonPress)
            if (TForm* form = ParentForm())
                TWinControl::FocusMovedByPress(*form);
        if (event->type() == QEvent::MouseButtonPress
            || (event->type() == QEvent::MouseButtonDblClick && !doubleClicks_)) {
            // Another button pressed while the left one is held leaves the left press's click alone.
            if (button == mbLeft)
                clickPending_ = true;
            MouseDown(button, shift, pos.x(), pos.y());
        } else if (event->type() == QEvent::MouseButtonDblClick) {
            // The release of a double click's second press gives no click of its own; a control
            // that clicks at its own mouse-up (ClicksNatively) still does.
            if (button == mbLeft) {
                clickPending_ = false;
                DblClick();
            }
            MouseDown(button, shift | ssDouble, pos.x(), pos.y());
        } else {
            const bool click = clickPending_ && button == mbLeft && !ClicksNatively()
                               && Widget() && Widget()->rect().contains(pos);
            if (button == mbLeft)
                clickPending_ = false;
            MouseRelease(button, shift, pos.x(), pos.y(), click);
            // The context menu comes with the release, after the mouse-up handling.
            if (button == mbRight)
                ContextMenu(CursorPos());
        }
        return false;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        MouseMove(ShiftOf(me->modifiers(), me->buttons()), pos.x(), pos.y());
        return false;
    }
    case QEvent::EnabledChange:
        // Disabled, by itself or with a parent, the control takes no more mouse input (its presses
        // were cancelled before, MousePress.h).
        if (!Widget()->isEnabled() && Widget()->underMouse())
            MouseLeave();
        return false;
    case QEvent::Enter:
        MouseEnter();
        return false;
    case QEvent::Leave:
        MouseLeave();
        return false;
    case QEvent::Paint:
        return PaintWidget();
    case QEvent::Resize:
        // Also a form's inside resized with its window.
        if (auto* win = dynamic_cast<TWinControl*>(this))
            win->ClientResized();
        return false;
    case QEvent::ToolTip:
        return true;  // Hint is data, never a tooltip
    case QEvent::Wheel:
        if (auto* win = dynamic_cast<TWinControl*>(this))
            return win->DispatchKey(event);
        // A control without a window of its own has no use for the wheel: the controls that hold
        // it get it, up to the form, as a wheel over them.
        if (parent_)
            parent_->DispatchKey(event);
        return true;
    default:
        if (auto* win = dynamic_cast<TWinControl*>(this))
            return win->DispatchKey(event);
        return false;
    }
}

// A press released elsewhere ends as a release off the control, so that no control takes it for a
// click; a cancelled one as a cancel, so that none acts on it.
void TControl::EndPresses(uint8_t buttons, bool cancelled)
{
    const TShiftState shift = ShiftOf(QGuiApplication::keyboardModifiers(), QGuiApplication::mouseButtons());
    for (TMouseButton button : {mbLeft, mbRight, mbMiddle}) {
        const uint8_t bit = BitOf(button);
        if (!(buttons & heldButtons_ & bit))
            continue;
        heldButtons_ &= uint8_t(~bit);
        if (button == mbLeft)
            clickPending_ = false;
        // Also a capture a handler took for another button's press.
        if (GetCaptureControl() == this)
            ReleaseCapture();
        if (cancelled) {
            cancelledButtons_ |= bit;
            MouseCancel(button);
        } else {
            MouseRelease(button, shift, -1, -1, false);
        }
    }
}

bool TControl::TakeCancelledRelease(const QEvent& event)
{
    TMouseButton button;
    if (event.type() != QEvent::MouseButtonRelease
        || !ButtonOf(static_cast<const QMouseEvent&>(event).button(), button) || !(cancelledButtons_ & BitOf(button)))
        return false;
    cancelledButtons_ &= uint8_t(~BitOf(button));
    return true;
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    DisableAlign();  // nothing left to lay out
    while (!controls_.empty())
        delete controls_.back();
}

TControl* TWinControl::Controls(int index) const
{
    if (index < 0 || index >= ControlCount())
        return nullptr;
    return controls_[static_cast<size_t>(index)];
}

bool TWinControl::Focused() const
{
    return Widget() && Widget()->hasFocus();
}

bool TWinControl::CanFocus() const
{
    for (const TControl* c = this; c; c = c->Parent())
        if (!c->Visible() || !c->Enabled())
            return false;
    return true;
}

bool TWinControl::IsActiveControl() const
{
    const TForm* form = ParentForm();
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    QWidget* w = Widget();
    if (!w)
        return;
    QWidget* window = w->window();
    if (window->isActiveWindow()) {
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Qt moves the focus inside a window that is not active without a word, and activates the
    // window only when the display server says so. As the system does, the control becomes its
    // window's focus control at once, with the exit and enter of the move (the activation that
    // follows is no move between controls), and the window is asked to the front.
    TForm* form = ParentForm();
    TWinControl* previous = form ? form->LastFocused() : nullptr;
    w->setFocus(Qt::OtherFocusReason);
    if (previous != this && IsActiveControl()) {
        MoveFocusFrom(*form, previous, false);
        if (IsActiveControl())
            form->NotifyFocusChanged();
    }
    if (window->isVisible())
        window->activateWindow();
}

void TWinControl::MoveFocusFrom(TForm& form, TWinControl* previous, bool byMouse)
{
    focusedByMouse_ = byMouse;  // no focus-in tells it in a window that is not active
    if (previous)
        previous->DoExit();
    // An exit handler may have taken the focus back.
    if (IsActiveControl()) {
        form.SetLastFocused(this);
        DoEnter();
    }
}

void TWinControl::FocusMovedByPress(TForm& form)
{
    if (form.Widget()->window()->isActiveWindow())
        return;
    TWinControl* focused = form.ActiveControl();
    TWinControl* previous = form.LastFocused();
    if (focused && focused != previous)
        focused->MoveFocusFrom(form, previous, true);
}

void TWinControl::FocusReturned(TForm& form)
{
    TWinControl* previous = form.LastFocused();
    if (previous && previous != this) {
        // A press in the window while it was not active moved its focus without a word (Qt sends
        // focus events only in the active window): the move's exit and enter run now.
        MoveFocusFrom(form, previous, true);
    } else {
        form.SetLastFocused(this);  // the window came back, or got its first focus control
    }
}

bool TWinControl::SelectFirst()
{
    QWidget* self = Widget();
    if (!self)
        return false;
    for (QWidget* w = self->nextInFocusChain(); w && w != self; w = w->nextInFocusChain()) {
        if (self->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(self->window())) {
            w->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return false;
}

void TWinControl::SetTabStop(bool tabStop)
{
    tabStop_ = tabStop;
    QWidget* w = Widget();
    if (!w)
        return;
    if (!clickFocus_)
        w->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::NoFocus);
    else if (w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
}

void TWinControl::SetClickFocus(bool on)
{
    clickFocus_ = on;
    SetTabStop(tabStop_);
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift)
{
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(uint16_t& key, TShiftState shift)
{
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(char32_t& key)
{
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::DoEnter()
{
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit()
{
    if (OnExit)
        OnExit(this);
}

bool TWinControl::MouseWheel(TShiftState shift, int delta, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheel)
        OnMouseWheel(this, shift, delta, mousePos, handled);
    return handled;
}

// A key belongs to the control it was typed in: its widget handles it, and what the widget does
// not use never travels on to the parent controls (the form sees keys only by key preview).
bool TWinControl::DeliverKeyHere(QEvent* event)
{
    static_cast<QObject*>(Widget())->event(event);
    event->accept();
    return true;
}

// The system opens the context menu at Shift+F10's press and at the Menu key's release.
void TWinControl::OpenMenuByKey()
{
    MenuKey(ClientToScreen({Width() / 2, Height() / 2}));
}

bool TWinControl::DispatchKey(QEvent* event)
{
    TForm* form = ParentForm();
    TForm* preview = form && form != this && form->KeyPreview() ? form : nullptr;
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(event);
        const TShiftState shift = ShiftOf(ke->modifiers());
        uint16_t key = VirtualKeyOf(*ke);
        bool consumed = false;
        if (key != 0 && form && form->OnShortCut) {
            bool handled = false;
            form->OnShortCut(key, shift, handled);
            if (handled)
                return true;
        }
        if (form && MoveFocusByKey(*form, key, shift))
            return true;
        if ((key == VK_RETURN || key == VK_ESCAPE) && form && !UsesKey(key)
            && static_cast<TWinControl*>(form)->BroadcastDialogKey(key, shift))
            return true;
        if (key != 0) {
            if (preview)
                preview->KeyDown(key, shift);
            if (key != 0)
                KeyDown(key, shift);
            consumed = key == 0;
        }
        if (!consumed && key == VK_F10 && shift == ssShift) {
            OpenMenuByKey();
            return true;
        }
        // What the control left unused of Alt with a character may be an accelerator of a caption.
        if (!consumed && key != 0 && (shift & ssAlt) && form)
            consumed = static_cast<TWinControl*>(form)->BroadcastDialogKey(key, shift);
        if (char32_t ch = consumed ? 0 : TypedCharacter(*ke); ch != 0) {
            if (preview)
                preview->KeyPress(ch);
            if (ch != 0)
                KeyPress(ch);
            consumed = consumed || ch == 0;
        }
        return consumed || DeliverKeyHere(event);
    }
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(event);
        uint16_t key = VirtualKeyOf(*ke);
        if (ke->isAutoRepeat() || key == 0)
            return DeliverKeyHere(event);
        const TShiftState shift = ShiftOf(ke->modifiers());
        if (preview)
            preview->KeyUp(key, shift);
        if (key != 0)
            KeyUp(key, shift);
        if (key == VK_APPS) {
            OpenMenuByKey();
            return true;
        }
        return key == 0 || DeliverKeyHere(event);
    }
    case QEvent::FocusIn: {
        const auto& focusIn = *static_cast<QFocusEvent*>(event);
        TForm* owner = form != this ? form : nullptr;
        focusedByMouse_ = focusIn.reason() == Qt::MouseFocusReason;
        if (MovesBetweenControls(focusIn)) {
            if (owner && owner->LastFocused() && owner->LastFocused() != this) {
                // The control kept the focus while the menu bar had Qt's: it leaves it now.
                MoveFocusFrom(*owner, owner->LastFocused(), focusedByMouse_);
            } else {
                if (owner)
                    owner->SetLastFocused(this);  // before the enter, which may move the focus on
                DoEnter();
            }
        } else if (owner && focusIn.reason() == Qt::ActiveWindowFocusReason) {
            FocusReturned(*owner);
        }
        if (form)
            form->NotifyFocusChanged();
        return false;
    }
    case QEvent::FocusOut:
        if (MovesBetweenControls(*static_cast<QFocusEvent*>(event))) {
            if (form && form->LastFocused() == this)
                form->SetLastFocused(nullptr);  // until a control of the form takes it
            DoExit();
        }
        return false;
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(event);
        // As the class library does: the focused control first, then its parents up to the form.
        TControl* start = ControlBridge::ControlOf(QApplication::focusWidget());
        if (!start || start->ParentForm() != form)
            start = this;
        const QPointF g = we->globalPosition();
        const TPoint at{static_cast<int>(g.x()), static_cast<int>(g.y())};
        const TShiftState shift = ShiftOf(we->modifiers(), we->buttons());
        for (TControl* c = start; c; c = c->Parent())
            if (auto* w = dynamic_cast<TWinControl*>(c); w && w->MouseWheel(shift, we->angleDelta().y(), at))
                return true;
        // Unhandled: only a focused control may use it (scroll its text); an unfocused one under
        // the mouse must not change by it.
        return !Focused();
    }
    default:
        return false;
    }
}

bool TWinControl::MoveFocusByKey(TWinControl& window, uint16_t key, TShiftState shift)
{
    if (UsesKey(key))
        return false;
    if (key == VK_TAB && !(shift & (ssCtrl | ssAlt))) {
        window.SelectNext(this, !(shift & ssShift), true);
        return true;
    }
    if (IsArrowKey(key) && !(shift & ssAlt) && parent_) {
        parent_->SelectNext(this, key == VK_RIGHT || key == VK_DOWN, false);
        return true;
    }
    return false;
}

void TWinControl::SelectNext(const TWinControl* current, bool forward, bool tabStops)
{
    std::vector<TWinControl*> order;
    AddTabOrder(order, tabStops);
    if (!forward)
        std::reverse(order.begin(), order.end());
    const auto at = std::find(order.begin(), order.end(), current);
    std::rotate(order.begin(), at == order.end() ? order.begin() : at + 1, order.end());
    for (TWinControl* c : order) {
        if (c != current && (tabStops ? c->IsTabStop() : c->TakesFocus())) {
            c->Widget()->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

void TWinControl::AddTabOrder(std::vector<TWinControl*>& order, bool deep) const
{
    for (TControl* c : controls_) {
        if (auto* w = dynamic_cast<TWinControl*>(c)) {
            order.push_back(w);
            if (deep)
                w->AddTabOrder(order, true);
        }
    }
}

bool TWinControl::IsTabStop() const
{
    return tabStop_ && TakesFocus() && (Widget()->focusPolicy() & Qt::TabFocus);
}

bool TWinControl::TakesFocus() const
{
    return Widget() && CanFocus() && (Widget()->focusPolicy() != Qt::NoFocus || !clickFocus_);
}

// ---- self-drawn controls ----

TGraphicControl::TGraphicControl(TComponent* owner)
    : TControl(owner), canvas_(std::make_unique<TCanvas>())
{
}

TGraphicControl::~TGraphicControl() = default;

bool TGraphicControl::PaintWidget()
{
    return PaintThrough(Widget(), *canvas_, [this] { Paint(); });
}

TCustomControl::TCustomControl(TComponent* owner)
    : TWinControl(owner), canvas_(std::make_unique<TCanvas>())
{
}

TCustomControl::~TCustomControl() = default;

void TCustomControl::CreateSurface()
{
    auto* w = new QWidget;
    w->setFocusPolicy(Qt::NoFocus);
    Attach(w);
}

bool TWinControl::BroadcastDialogKey(uint16_t key, TShiftState shift)
{
    for (TControl* c : controls_) {
        if (!c->Visible() || !c->Enabled())
            continue;
        if (c->DialogKey(key, shift))
            return true;
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->BroadcastDialogKey(key, shift))
            return true;
    }
    return false;
}

void TWinControl::BroadcastFocusChanged(TWinControl* focused)
{
    FocusChanged(focused);
    // A control may leave the form while hearing it: walk a copy.
    const std::vector<TControl*> children = controls_;
    for (TControl* c : children) {
        if (auto* w = dynamic_cast<TWinControl*>(c))
            w->BroadcastFocusChanged(focused);
        else
            c->FocusChanged(focused);
    }
}

bool TCustomControl::PaintWidget()
{
    return PaintThrough(Widget(), *canvas_, [this] {
        EraseBackground();
        Paint();
    });
}

} // namespace ui
