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

    std::string GetText() const override;
    void TextChanged() override;
    void ColorChanged() override;
    virtual void Change();

private:
    friend class EditWidget;
    void ShowCueBanner();

    std::unique_ptr<TCanvas> borderCanvas_;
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
