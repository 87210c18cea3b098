#pragma once
// The control classes of the windowing class library, each a Qt widget underneath.
//
// TControl      a rectangle in a parent: bounds, Visible, Enabled, Caption, Hint, Color, Font,
//               click, double click and mouse events.
// TWinControl   a control that can hold others and take the focus: key events, OnEnter/OnExit.
// TGraphicControl, TCustomControl   controls that draw themselves on a Canvas in Paint.
//
// Rules every class keeps:
// - Hint is data only (the other language's text, a value kind): it is never shown as a tooltip.
// - Properties keep their own values: Visible and Enabled are what was set, whatever the parent.
// - Events fire for what the user does; which ones a change made by code fires as well is said at
//   each setter (Edit Text: OnChange; ComboBox ItemIndex: nothing; CheckBox Checked: OnClick ...).
// - Every handler runs through the default exception handler (ExceptionHandler.h).
// - A parent destroys its child controls, an owner the components it owns (create them with new).
// - Qt types stay inside platform/ui: Widget() is for platform code and tests only.
#include "platform/ui/Canvas.h"
#include "platform/ui/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;
class QEvent;

namespace ui {

class TWinControl;
class TForm;
class TPopupMenu;
class ControlBridge;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TShiftState = uint8_t;
constexpr TShiftState ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32,
                      ssDouble = 64;

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

// Where a control sits in its parent's client area: alNone keeps its bounds; alTop, alBottom,
// alLeft and alRight put it against that edge of what is left, across the whole of it, keeping
// its own height (width); alClient fills what the others leave.
enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// Mouse cursors, with the class library's numbers.
enum TCursor : int16_t { crDefault = 0, crArrow = -2, crCross = -3, crIBeam = -4, crSizeNWSE = -8,
                         crSizeNS = -7, crSizeWE = -9, crHourGlass = -11, crHandPoint = -21 };

// Virtual key codes of KeyDown and KeyUp.
constexpr uint16_t VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_SHIFT = 16, VK_CONTROL = 17,
                   VK_MENU = 18, VK_ESCAPE = 27, VK_SPACE = 32, VK_PRIOR = 33, VK_NEXT = 34,
                   VK_END = 35, VK_HOME = 36, VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40,
                   VK_INSERT = 45, VK_DELETE = 46, VK_APPS = 93, VK_NUMPAD0 = 96, VK_F1 = 112,
                   VK_F10 = 121;

constexpr bool IsArrowKey(uint16_t key) { return key >= VK_LEFT && key <= VK_DOWN; }

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseCancelEvent = std::function<void(TObject* Sender, TMouseButton Button)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;
// Setting Key to 0 consumes the key.
using TKeyEvent = std::function<void(TObject* Sender, uint16_t& Key, TShiftState Shift)>;
// The typed character (8 Backspace, 13 Enter, or a printable one); setting it to 0 drops it.
using TKeyPressEvent = std::function<void(TObject* Sender, char32_t& Key)>;
// WheelDelta is +120 per notch away from the user; set Handled to keep the wheel from going on.
using TMouseWheelEvent = std::function<void(TObject* Sender, TShiftState Shift, int WheelDelta,
                                            TPoint MousePos, bool& Handled)>;

class TControl : public TComponent {
public:
    ~TControl() override;

    // Position in the parent (a form: of its frame on the screen) and size (a form: without the
    // frame, with the menu bar).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
    void SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
    void SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
    void SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }
    virtual void SetBounds(int left, int top, int width, int height);
    TRect BoundsRect() const { return Bounds(Left(), Top(), Width(), Height()); }
    // The inside: the whole control, or for a form the window without its menu bar and frame.
    int ClientWidth() const;
    int ClientHeight() const;
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    // Setting it lays the parent's aligned children out again; a change between the vertical and
    // the horizontal edges swaps Width and Height.
    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);

    virtual bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    // Caption and Text are one property, as in the class library.
    std::string Caption() const { return GetText(); }
    void SetCaption(const std::string& text) { SetText(text); }
    std::string Text() const { return GetText(); }
    void SetText(const std::string& text);

    const std::string& Hint() const { return hint_; }
    void SetHint(const std::string& hint) { hint_ = hint; }

    TColor Color() const { return color_; }
    // A colour set here ends ParentColor.
    void SetColor(TColor color);
    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // Following the parent: while set, the control takes the parent's colour (font) and every
    // change of it; setting the colour (changing the font) itself ends that.
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool follow);
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool follow);
    // True for a control that lets its parent show through (a transparent label).
    virtual bool IsTransparent() const { return false; }

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);
    // The form the control sits on (itself for a form), or nullptr.
    TForm* ParentForm() const;

    // Opened at the mouse after the right button's release (after OnMouseUp).
    TPopupMenu* PopupMenu() const { return popupMenu_; }
    void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);

    void BringToFront();
    void SendToBack();
    void Invalidate();  // repaint soon
    void Repaint();     // repaint now
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    // A press of Button that the control heard was cancelled (MouseCancel).
    TMouseCancelEvent OnMouseCancel;
    TMouseMoveEvent OnMouseMove;
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    // Runs the click: what the user's click does (the handlers of a check box toggle first).
    virtual void Click();

    // True (the default): a quick second press arrives as DblClick and a press marked ssDouble,
    // whose release gives no click (a control that clicks at its own mouse-up, ClicksNatively,
    // still does). False: it arrives as a plain press with its click.
    bool DoubleClicks() const { return doubleClicks_; }
    void SetDoubleClicks(bool on) { doubleClicks_ = on; }

    // The widget that shows the control's inside and gets its events; child controls sit on it.
    QWidget* Widget() const;

protected:
    // The widget that the bounds and visibility apply to (a form's window; otherwise Widget()).
    virtual QWidget* FrameWidget() const;
    explicit TControl(TComponent* owner);
    // Each class creates its widget in its constructor and hands it over here.
    void Attach(QWidget* widget);
    // A plain widget for a control that paints itself: focusable or not.
    void AttachSurface(bool focusable);
    // A control that paints every pixel of itself says so: repainting it then leaves the parent
    // under it alone.
    void SetOpaque(bool opaque);
    // A windowless control that takes the mouse only where claims(x, y) is true: elsewhere the
    // mouse reaches the control beneath, and nothing of the control is drawn there.
    void SetHitMask(const std::function<bool(int x, int y)>& claims);
    // The same for a control that is drawn where shows(x, y) is true as well: a press, move or
    // release where it shows but does not claim goes on to the control beneath, and so do the
    // moves and the release that follow such a press.
    void SetHitMask(const std::function<bool(int x, int y)>& claims, const std::function<bool(int x, int y)>& shows);
    // The widget (and a form's window) carry the component's name as their object name.
    void NameChanged() override;

    virtual std::string GetText() const { return text_; }
    // Puts the text on the widget; the base class only stores it.
    virtual void TextChanged() {}
    virtual void ColorChanged();
    virtual void FontChanged();
    // Enabled was set to a new value.
    virtual void EnabledChanged() {}
    // Background filled with Color (panels, forms, opaque labels); others keep Qt's look.
    virtual bool FillsBackground() const { return false; }
    // Controls whose widget reports clicks itself (buttons, check boxes) say so.
    virtual bool ClicksNatively() const { return false; }
    // Paints the widget from its paint event; false leaves the painting to Qt.
    virtual bool PaintWidget() { return false; }

    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // A button's release: MouseUp, then Click when click (the left button went down on the
    // control and comes up inside it). Controls that click before their mouse-up override it. A
    // press whose release goes to another control or outside the windows ends here as well, once,
    // at (-1, -1) and without a click.
    virtual void MouseRelease(TMouseButton button, TShiftState shift, int x, int y, bool click);
    // The system cancelled a press of button that the control heard, before its release: the
    // control was disabled (by itself or through a parent) or hidden, its window was hidden or lost
    // the activation, or a box was shown. The press ends here, once, in place of its release: no
    // mouse-up, no click, no pop-up menu, and the capture is gone. What the control or a handler
    // runs while the button is held ends here without acting (no click, no step, no drop). The
    // late real release of that button is no longer this control's: it reaches the control under
    // the pointer as any release without a press would, never this one. The base fires
    // OnMouseCancel.
    virtual void MouseCancel(TMouseButton button);
    // A right click that no PopupMenu answers, at screen point at: the menu of the system's own
    // control, as the edits have. The base has none.
    virtual void SystemMenu(TPoint at) { (void)at; }
    // The control's PopupMenu at screen point at, else its SystemMenu: what a right click opens.
    void ContextMenu(TPoint at);
    // A key offered to the form's controls until one takes it: true when taken. Enter and
    // Escape that the focused control does not use (UsesKey), before its own key handling (a
    // default or cancel button); after it, what it left unused of Alt with a character (an
    // accelerator of a caption).
    virtual bool DialogKey(uint16_t key, TShiftState shift);
    // The focus moved to focused (nullptr: no control of the form has it), or the form was asked
    // to announce its focused control again; every control of the form hears it.
    virtual void FocusChanged(TWinControl* focused) { (void)focused; }
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void DblClick();
    virtual void MouseEnter();
    virtual void MouseLeave();
    // The desktop's theme or palette changed: the control takes again what it reads of them. The
    // form passes the notice to every control inside it; one change may bring it more than once.
    virtual void ThemeChanged() {}

    std::string text_;

private:
    friend class ControlBridge;
    friend class TWinControl;
    friend void NotifyThemeChanged(TControl& control);
    // Asks the parent to lay its aligned children out again after a change of this one.
    void RequestAlign();
    // Gives back the space the control held in its parent, which it has just left.
    void LeaveAlignment();
    bool Dispatch(QEvent* event);  // the widget's events; true when consumed
    // The presses of buttons (bits 1 << TMouseButton) that the control heard ended without their
    // release reaching it, cancelled or released elsewhere (MousePress.h).
    void EndPresses(uint8_t buttons, bool cancelled);
    // True for the late release of a press of the control's that was cancelled: it is no longer the
    // control's, and the control forgets the press.
    bool TakeCancelledRelease(const QEvent& event);
    void FollowParent();
    void ChildrenFollow();

    std::unique_ptr<ControlBridge> bridge_;
    TWinControl* parent_ = nullptr;
    TPopupMenu* popupMenu_ = nullptr;
    std::string hint_;
    TColor color_ = clBtnFace;
    TFont font_;
    bool visible_ = true;
    TCursor cursor_ = crDefault;
    TAlign align_ = alNone;
    bool enabled_ = true;
    bool clickPending_ = false;
    uint8_t heldButtons_ = 0;  // the buttons whose press the control heard, until their release
    uint8_t cancelledButtons_ = 0;  // the buttons whose press was cancelled, until their release
    bool parentColor_ = false;
    bool parentFont_ = false;
    bool following_ = false;  // taking the parent's colour or font, not a change of the control's own
    bool doubleClicks_ = true;
};

// Whether key (a virtual key: a letter or digit) is the accelerator of caption: the character
// after a single "&" (a double "&&" stands for "&"), case ignored.
bool IsAccel(uint16_t key, const std::string& caption);

class TWinControl : public TControl {
public:
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;  // nullptr outside the range

    // Whether the control has the keyboard focus (its window is the active one).
    bool Focused() const;
    // Whether the control is its window's focus control: it has the focus, or gets it when its
    // window becomes active.
    bool IsActiveControl() const;
    bool CanFocus() const;
    // Makes the control its window's focus control, with the exit and enter of the move, and
    // brings a window that is not active to the front.
    void SetFocus();
    // Gives the focus to the first control inside, in tab order, that takes it: true when found.
    bool SelectFirst();
    bool TabStop() const { return tabStop_; }
    void SetTabStop(bool tabStop);
    // The part of rect (the client rectangle when asked) that children aligned in the control
    // fill: a control with a frame or caption of its own takes them off. The base keeps rect.
    virtual void AdjustClientRect(TRect& rect) { (void)rect; }
    // Lays the aligned children out again (Align, AlignControls).
    void Realign();
    // Between the two, changes lay nothing out; the last EnableAlign does it once if one asked.
    void DisableAlign();
    void EnableAlign();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;
    TMouseWheelEvent OnMouseWheel;

protected:
    explicit TWinControl(TComponent* owner);

    virtual void KeyDown(uint16_t& key, TShiftState shift);
    virtual void KeyUp(uint16_t& key, TShiftState shift);
    virtual void KeyPress(char32_t& key);
    virtual void DoEnter();
    virtual void DoExit();
    // True when the wheel was handled.
    virtual bool MouseWheel(TShiftState shift, int delta, TPoint mousePos);
    // Shift+F10, or the Menu key at its release, that the control's key handling left: the menu a
    // right click opens, at screen point at (the control's middle). The combo box opens its edit's.
    virtual void MenuKey(TPoint at) { ContextMenu(at); }
    // True for a dialog key (Enter, Escape, Tab, the arrows) that the control uses itself when
    // focused: the form then neither offers it to its controls nor moves the focus by it.
    virtual bool UsesKey(uint16_t key) const { (void)key; return false; }
    // In DoEnter: whether a mouse press gave the control the focus (not the keyboard, not code).
    bool FocusedByMouse() const { return focusedByMouse_; }
    // Tells this control and every control inside it that the focus moved.
    void BroadcastFocusChanged(TWinControl* focused);
    // False for a control that takes the focus itself at its own press (SetFocus in MouseDown):
    // a click of any button then gives it none by itself; Tab still reaches it while TabStop.
    void SetClickFocus(bool on);
    // Places the children inside rect (the client rectangle): the base takes AdjustClientRect's
    // part of it and puts the aligned children in it, the top ones first from the top down, then
    // the bottom, left and right ones, and alClient ones fill the rest; among children of one
    // alignment, control (the one whose change asked for it, or nullptr) goes nearest the edge, the
    // others by their position. rect is left as the part no aligned child took. Descendants that
    // lay their children out otherwise override it.
    virtual void AlignControls(TControl* control, TRect& rect);
    // The client area may have changed size: lays the children out again when it did.
    void ClientResized();

private:
    friend class TControl;
    friend class ControlBridge;
    // Lays the children out unless disabled, with control as in AlignControls.
    void AlignControl(TControl* control);
    bool DispatchKey(QEvent* event);
    void OpenMenuByKey();
    // Offers the key to every control inside, depth first, until one takes it.
    bool BroadcastDialogKey(uint16_t key, TShiftState shift);
    bool DeliverKeyHere(QEvent* event);
    // Tab moves the focus to the window's next tab stop (Shift+Tab: the previous), an arrow to the
    // parent's next (Right, Down) or previous (Left, Up) control, unless this control uses the
    // key: true when the key was one of them, whether or not the focus found somewhere to go.
    bool MoveFocusByKey(TWinControl& window, uint16_t key, TShiftState shift);
    // Gives the focus to the control after (forward) or before current, wrapping round: among the
    // tab stops inside, or among the children that can take the focus.
    void SelectNext(const TWinControl* current, bool forward, bool tabStops);
    // The windowed controls inside in tab order: each child in the order it was placed, followed
    // (deep) by those inside it.
    void AddTabOrder(std::vector<TWinControl*>& order, bool deep) const;
    bool IsTabStop() const;
    // Can take the focus now: a button that takes it at its own press does so whatever its
    // widget's focus policy says (an unchecked radio button, which is no tab stop).
    bool TakesFocus() const;
    // A press in form while its window is not active: Qt moved the window's focus without a word
    // before the press reached the control, and the move's exit and enter run at once, as they
    // do for a button that takes the focus at its press.
    static void FocusMovedByPress(TForm& form);
    // The window's activation gave this control the focus: the form remembers it, and when the
    // form remembered another control, the focus moved unseen and the move's exit and enter run.
    void FocusReturned(TForm& form);
    // The exit of previous (if any), then this control's enter, for a move of its window's focus
    // by a press (byMouse) or by code.
    void MoveFocusFrom(TForm& form, TWinControl* previous, bool byMouse);
    std::vector<TControl*> controls_;
    bool tabStop_ = true;
    bool clickFocus_ = true;
    bool focusedByMouse_ = false;
    int alignLevel_ = 0;
    bool alignPending_ = false;
    TPoint alignedSize_{-1, -1};  // the client size at the last layout
};

// A control without a window of its own in the class library (a label, a paint box); drawn by
// Paint on Canvas.
class TGraphicControl : public TControl {
public:
    TCanvas& Canvas() { return *canvas_; }

protected:
    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;
    virtual void Paint() {}
    bool PaintWidget() override;

private:
    friend class ControlBridge;
    std::unique_ptr<TCanvas> canvas_;
};

// A windowed control that draws itself (the framed and skinned controls).
class TCustomControl : public TWinControl {
public:
    TCanvas& Canvas() { return *canvas_; }

protected:
    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;
    // For a class that makes no widget of its own: a plain surface that follows the mouse without
    // a button held and fills nothing, so the parent shows where Paint leaves pixels untouched. It
    // takes the focus only when given it (SetFocus), never by a click of its own.
    void CreateSurface();
    // Runs before Paint on the same canvas, as the system erases a window before painting it; the
    // surface erases nothing by itself.
    virtual void EraseBackground() {}
    virtual void Paint() {}
    bool PaintWidget() override;

private:
    friend class ControlBridge;
    std::unique_ptr<TCanvas> canvas_;
};

// A new control owned by owner (so the window finds it by name), shown in parent at its bounds.
template <class T>
T* Place(TComponent* owner, TWinControl* parent, const std::string& name, int left, int top, int width, int height)
{
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

} // namespace ui
