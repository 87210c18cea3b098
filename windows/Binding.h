#pragma once
// The binding of every parameter slot to the controls that show it: fills the control tables, the
// single-control arrays and the controls' Tags, and gives the images their start values.
namespace ui {
class TObject;
}

void BuildControlTables();

// When flag is not 0: the equaliser rows of SelectedEqChannel point at the equaliser window's
// shared controls, which take that channel's codes.
void RetargetControls(int flag);

// Selector 11 with a bitmap button: toggles the bypass face (Hint "1" bypassed, "0" not) and
// returns the new state. Selector 17 with a framed label: that equaliser channel becomes the shown
// one and its index (0 to 11) is returned. Anything else returns -1 and changes nothing.
int GetControlValue(ui::TObject* control, int selector);
