#pragma once
// TPaintBox: an empty rectangle whose OnPaint draws on Canvas whenever it must be painted.
#include "platform/ui/Controls.h"

namespace ui {

class TPaintBox : public TGraphicControl {
public:
    explicit TPaintBox(TComponent* owner = nullptr);
    TNotifyEvent OnPaint;

protected:
    void Paint() override;
};

} // namespace ui
