/*
 * Packs a key's low 13 bits and its modifiers into one value: key 0x41 with Ctrl gives 0x4041.
 */
#include "platform/ui/HotKey.h"

#include <QWidget>

namespace ui {

TShortCut ShortCut(uint16_t key, TShiftState shift)
{
    TShortCut s = key & 0x1FFF;
    if (shift & ssShift)
        s |= scShift;
    if (shift & ssCtrl)
        s |= scCtrl;
    if (shift & ssAlt)
        s |= scAlt;
    return s;
}

THotKey::THotKey(TComponent* owner) : TWinControl(owner)
{
    Attach(new QWidget);
}

} // namespace ui
