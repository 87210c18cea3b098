#pragma once
// THotKey: holds a shortcut (a key with Shift, Ctrl and Alt). The program keeps two hidden ones and
// compares the keys the main window previews with them: HotKey() == ShortCut(key, shift).
#include "platform/ui/Controls.h"

namespace ui {

using TShortCut = uint16_t;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;

// The shortcut of a virtual key with a shift state (mouse buttons in the state are ignored).
TShortCut ShortCut(uint16_t key, TShiftState shift);

class THotKey : public TWinControl {
public:
    explicit THotKey(TComponent* owner = nullptr);
    TShortCut HotKey() const { return hotKey_; }
    void SetHotKey(TShortCut hotKey) { hotKey_ = hotKey; }

private:
    TShortCut hotKey_ = 0;
};

} // namespace ui
