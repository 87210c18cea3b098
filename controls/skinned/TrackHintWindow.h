#pragma once
// TTrackHintWindow: the track bar's drag hint, a borderless hint window with a two-colour frame
// and its text centred on one line. It measures its text itself and keeps 2 pixels inside the work
// area of its screen.
#include "platform/ui/HintWindow.h"

#include <string>

class TTrackHintWindow : public ui::THintWindow {
public:
    using ui::THintWindow::THintWindow;

    // (0, 0, text width, text height) in the window's font; the maximum width does not matter.
    ui::TRect CalcHintRect(int maxWidth, const std::string& hint) override;
    // At rect's top-left, text width + 16 by text height + 4, moved left and up to end 2 pixels
    // inside the work area of the nearest screen; shown without taking the focus.
    void ActivateHint(ui::TRect rect, const std::string& hint);

protected:
    void Paint() override;
    void TextChanged() override { Invalidate(); }

private:
    ui::TPoint textExtent_;
};
