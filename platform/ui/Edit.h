#pragma once
// TCustomEdit and TEdit: a one-line text box (the framed edit builds on TCustomEdit). OnChange fires on every change of the text, the user's and the
// code's (SetText). A click fires OnClick; OnKeyPress can drop typed characters.
//
// The text sits inside a two-pixel strip, the system's sunken client edge, which PaintBorder draws
// over the whole control after the text; a class that paints its own frame there overrides it.
#include "platform/ui/Controls.h"

#include <memory>

namespace ui {

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner = nullptr);
    ~TCustomEdit() override;

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);   // 0: the text is shown
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);  // ReadOnlyChanged when changed
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    void SelectAll();
    int SelStart() const;
    void SetSelStart(int pos);
    // Cue text, shown while the edit is empty; while it has the focus only when visibleOnFocus.
    void SetCueBanner(const std::string& text, bool visibleOnFocus);
    std::string ShownCueBanner() const;  // empty while hidden

    TNotifyEvent OnChange;

protected:
    // Paints over the whole control (Width x Height) after the text: the sunken client edge.
    virtual void PaintBorder(TCanvas& canvas);
    // The edit received or lost the keyboard focus (also with the window's activation; not for a
    // pop-up that opens).
    virtual void FocusReceived() {}
    virtual void FocusLost() {}
    virtual void ReadOnlyChanged() {}
    // The arrows move the caret.
    bool UsesKey(uint16_t key) const override { return IsArrowKey(key); }
    // A strip of width pixels inside the border beside the text, at the right (at the left when
    // onLeft), that the text keeps out of; width 0 gives it back to the text. The mouse shows the
    // arrow over it, and a press there reaches StripMouseDown alone (not the text, not the
    // control's mouse events), as do the release of that press (StripMouseUp) and its moves. What
    // the strip shows is painted by the class in PaintBorder.
    void SetSideStrip(int width, bool onLeft);
    // The strip in client coordinates; empty while there is none.
    TRect SideStripRect() const;
    virtual void StripMouseDown(TMouseButton button, bool doubleClick) { (void)button, (void)doubleClick; }
    virtual void StripMouseUp(TMouseButton button) { (void)button; }

    // The system edit's menu, with the focus.
    void SystemMenu(TPoint at) override;
    std::string GetText() const override;
    void TextChanged() override;
    void ColorChanged() override;
    virtual void Change();

private:
    friend class EditWidget;
    friend class EditStrip;
    void ShowCueBanner();

    std::unique_ptr<TCanvas> borderCanvas_;
    class EditStrip* strip_ = nullptr;
    int stripWidth_ = 0;
    bool stripOnLeft_ = false;
    std::string cueBanner_;
    bool cueVisibleOnFocus_ = false;
    int maxLength_ = 0;
    char passwordChar_ = 0;
    TAlignment alignment_ = taLeftJustify;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

} // namespace ui
