#pragma once
// TCustomGroupBox and TGroupBox: a captioned frame that holds controls; it draws itself (Paint),
// so the framed and styled group boxes build on TCustomGroupBox and draw their own.
#include "platform/ui/Controls.h"

namespace ui {

class TCustomGroupBox : public TCustomControl {
public:
    explicit TCustomGroupBox(TComponent* owner = nullptr);

protected:
    void Paint() override;
    void TextChanged() override { Invalidate(); }
    bool FillsBackground() const override { return true; }
};

class TGroupBox : public TCustomGroupBox {
public:
    using TCustomGroupBox::TCustomGroupBox;
};

} // namespace ui
