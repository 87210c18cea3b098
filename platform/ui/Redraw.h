#pragma once
// Suspending a control's redraw while many changes are made to it and its children: nothing of it
// is painted until redraw is on again.
namespace ui {

class TControl;

void SetRedraw(TControl& control, bool on);

} // namespace ui
