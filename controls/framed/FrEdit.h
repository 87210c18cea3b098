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

class TFrCustomEdit : public ui::TCustomEdit, public TFrEditFrame {
public:
    explicit TFrCustomEdit(ui::TComponent* owner = nullptr);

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
    void FocusReceived() override { UpdateFrame(false, true); }
    void FocusLost() override { UpdateFrame(false, false); }
    void ReadOnlyChanged() override;
    void EnabledChanged() override;
    void ColorChanged() override;
    void MouseEnter() override;
    void MouseLeave() override;
    void KeyPress(char32_t& key) override;

private:
    std::string textHint_;
    bool textHintVisibleOnFocus_ = false;
    bool tabOnEnter_ = false;
};

class TFrEdit : public TFrCustomEdit, public ui::IValueEdit {
public:
    using TFrCustomEdit::TFrCustomEdit;
};
