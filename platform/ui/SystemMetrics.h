#pragma once
// Device measures and locale facts that drawing code scales or turns by.
#include <optional>

namespace ui {

// number * numerator / denominator with a 64-bit intermediate, rounded to the nearest integer;
// -1 when denominator is 0.
int MulDiv(int number, int numerator, int denominator);

// Pixels per inch of the screen in both directions. Font heights and picture sizes on this
// platform are given at 96 pixels per inch, so the screen reports 96.
int ScreenPixelsPerInch();

// Whether the system's locale reads right to left; tests set a value of their own (nullopt
// returns to the locale's).
bool SystemRightToLeft();
void SetSystemRightToLeft(std::optional<bool> value);

// The width of a vertical scroll bar (the classic 16 pixels); drop-down buttons take it too.
int VerticalScrollBarWidth();
// Lines a list scrolls by per notch of the mouse wheel.
int WheelScrollLines();

} // namespace ui
