#pragma once
// TCustomEdit and TEdit: a one-line text box (the framed edit builds on TCustomEdit). OnChange fires on every change of the text, the user's and the
// code's (SetText). A click fires OnClick; OnKeyPress can drop typed characters.
#include "platform/ui/Controls.h"

namespace ui {

class TCustomEdit : public TWinControl {
public:
    explicit TCustomEdit(TComponent* owner = nullptr);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);  // 0: no limit
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char c);   // 0: the text is shown
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    void SelectAll();
    int SelStart() const;
    void SetSelStart(int pos);

    TNotifyEvent OnChange;

protected:
    std::string GetText() const override;
    void TextChanged() override;
    void ColorChanged() override;
    virtual void Change();

private:
    int maxLength_ = 0;
    char passwordChar_ = 0;
    TAlignment alignment_ = taLeftJustify;
};

class TEdit : public TCustomEdit {
public:
    using TCustomEdit::TCustomEdit;
};

} // namespace ui
