#pragma once
// The parent's picture under a control, for controls that look transparent: the parent paints its
// background and its own drawing (not its other children) into the control's canvas.
namespace ui {

class TCanvas;
class TControl;

// Paints the part of the control's parent under the control into canvas, with the canvas's
// origin moved by (-Left, -Top) and clipped to the parent's client area; nothing without a parent.
void PaintParentImage(const TControl& control, TCanvas& canvas);

} // namespace ui
