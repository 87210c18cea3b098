#pragma once
// TFrCustomEdit and TFrEdit: the framed one-line edit of every typed value, name and password.
// Its background follows its state and its frame can hot-track (TFrEditFrame); with TabOnEnter,
// Enter moves the focus on instead of reaching OnKeyPress.
//
// Text set by code or typed fires OnChange; a click fires OnClick; OnKeyPress can drop a character
// and OnKeyDown consume a key (Key := 0); OnExit fires when the focus moves to another control of
// the window, not when the window loses the activation. A value edit carries its value kind in
// Hint.
#include "controls/framed/FrEditFrame.h"
#include "platform/ui/ControlRoles.h"
#include "platform/ui/Edit.h"

#include <string>

enum TFrEditButtonState { ebsNormal, ebsPressed };

class TFrCustomEdit : public ui::TCustomEdit, public TFrEditFrame {
public:
    explicit TFrCustomEdit(ui::TComponent* owner = nullptr);

    // The embedded button: a drop-down button in a strip at the right of the text (the left under
    // right-to-left reading) as wide as a vertical scroll bar. It shows while ButtonVisible, not
    // ReadOnly and, with ButtonOnFocus, focused. A left press on it (or Alt+Down, or F4) gives the
    // edit the focus and presses it: OnButtonDown, then OnButtonClick, while it looks pressed.
    bool ButtonVisible() const { return buttonVisible_; }
    virtual void SetButtonVisible(bool visible);
    bool ButtonOnFocus() const { return buttonOnFocus_; }
    virtual void SetButtonOnFocus(bool onFocus);
    // Flat: the edit's colour with the arrow, a bevelled button face while focused or hovered.
    bool FlatButton() const { return flatButton_; }
    virtual void SetFlatButton(bool flat);
    TFrEditButtonState ButtonState() const { return buttonState_; }
    // Shows the state at once.
    virtual void SetButtonState(TFrEditButtonState state);
    bool ButtonShown() const { return buttonShown_; }
    virtual void ShowButton();
    virtual void HideButton();
    // The button as it looks now, into its strip.
    virtual void DrawButton(ui::TCanvas& canvas);
    ui::TRect ButtonRect() const { return SideStripRect(); }
    ui::TNotifyEvent OnButtonDown;
    ui::TNotifyEvent OnButtonClick;

    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool v) { tabOnEnter_ = v; }
    // Cue text for an empty edit; it shows only while a theme is active.
    const std::string& TextHint() const { return textHint_; }
    void SetTextHint(const std::string& v);
    bool TextHintVisibleOnFocus() const { return textHintVisibleOnFocus_; }
    void SetTextHintVisibleOnFocus(bool v);

    virtual void ApplyTextHint(const std::string& text);
    bool GetReadOnly() const override { return ReadOnly(); }
    void Loaded() override;

protected:
    void PaintBorder(ui::TCanvas& canvas) override;
    void FocusReceived() override;
    void FocusLost() override;
    void ReadOnlyChanged() override;
    void KeyDown(uint16_t& key, ui::TShiftState shift) override;
    void StripMouseDown(ui::TMouseButton button, bool doubleClick) override;
    void StripMouseUp(ui::TMouseButton button) override;
    // With the button shown: its strip (or the whole edit while the frame hot-tracks), when its
    // look can change and it is not pressed.
    void RedrawFrameState() override;
    void EnabledChanged() override;
    void ColorChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyPress(char32_t& key) override;

private:
    // Shows or hides the button as ButtonVisible, ReadOnly, ButtonOnFocus and the focus say.
    void UpdateButton();
    void PressButton();

    bool buttonVisible_ = false;
    bool buttonOnFocus_ = false;
    bool flatButton_ = false;
    bool buttonShown_ = false;
    bool buttonPressed_ = false;
    TFrEditButtonState buttonState_ = ebsNormal;
    std::string textHint_;
    bool textHintVisibleOnFocus_ = false;
    bool tabOnEnter_ = false;
};

class TFrEdit : public TFrCustomEdit, public ui::IValueEdit {
public:
    using TFrCustomEdit::TFrCustomEdit;
};
