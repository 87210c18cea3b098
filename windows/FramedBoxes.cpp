/*
 * Sets one combo box's look in place; it neither creates nor keeps the box.
 */
#include "windows/FramedBoxes.h"

void DressComboBox(TFrComboBox& box)
{
    box.SetStyle(ui::csDropDown);
    box.SetAllowEdit(false);
    box.SetColor(ui::clWhite);
    box.SetDropDownWidth(10);
    box.SetFlatButtonColor(ui::clWhite);
    box.SetFrameColor(ui::clGray);
    box.SetFrameVisible(true);
}
