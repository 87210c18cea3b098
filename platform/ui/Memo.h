#pragma once
// TMemo: a multi-line text box whose Lines are its text. OnChange fires on every change of the
// text, the user's and the code's.
#include "platform/ui/Controls.h"
#include "platform/ui/Strings.h"

#include <memory>

namespace ui {

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* owner = nullptr);
    ~TMemo() override;

    TStrings& Lines() { return *lines_; }
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    TNotifyEvent OnChange;

protected:
    std::string GetText() const override;
    void TextChanged() override;
    virtual void Change();
    // The system edit's menu, with the focus.
    void SystemMenu(TPoint at) override;
    // Enter breaks the line; Escape stays with it too, as in a multi-line edit; the arrows move the
    // caret. Tab leaves it.
    bool UsesKey(uint16_t key) const override { return key == VK_RETURN || key == VK_ESCAPE || IsArrowKey(key); }

private:
    std::unique_ptr<TStrings> lines_;
    bool wordWrap_ = true;
};

} // namespace ui
