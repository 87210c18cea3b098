/*
 * Measures, places and paints a one-line hint. ActivateHint sizes the window from CalcHintRect and
 * shifts it into the work area before the base class shows it; Paint then draws frame and text
 * from the client size.
 */
#include "controls/skinned/TrackHintWindow.h"

#include "platform/ui/Screen.h"

ui::TRect TTrackHintWindow::CalcHintRect(int, const std::string& hint)
{
    Canvas().Font().Assign(Font());
    textExtent_ = Canvas().TextExtent(hint);
    return ui::Rect(0, 0, textExtent_.X, textExtent_.Y);
}

void TTrackHintWindow::ActivateHint(ui::TRect rect, const std::string& hint)
{
    const ui::TRect text = CalcHintRect(0, hint);
    // The extra size becomes the margin around the centred text: a 40 by 13 text gives a 56 by 17
    // window.
    ui::TRect r = ui::Bounds(rect.Left, rect.Top, text.Width() + 16, text.Height() + 4);
    const ui::TRect area = ui::WorkAreaNear({r.Left, r.Top});
    // Zero or negative, so the window moves only left or up: a right edge of 1930 in an area
    // ending at 1920 gives -12.
    const int dx = std::min(0, area.Right - 2 - r.Right), dy = std::min(0, area.Bottom - 2 - r.Bottom);
    r = ui::Bounds(r.Left + dx, r.Top + dy, r.Width(), r.Height());
    ui::THintWindow::ActivateHint(r, hint);
}

void TTrackHintWindow::Paint()
{
    ui::TCanvas& c = Canvas();
    const int w = ClientWidth(), h = ClientHeight();
    c.Brush().SetColor(Color());
    c.FillRect(ClientRect());
    c.Pen().SetStyle(ui::psSolid);
    c.Pen().SetWidth(1);
    c.Pen().SetColor(ui::cl3DLight);
    c.MoveTo(0, h - 1);
    c.LineTo(0, 0);
    c.LineTo(w - 1, 0);
    c.Pen().SetColor(ui::cl3DDkShadow);
    // LineTo leaves out its end pixel, so the last line runs to -1 to cover column 0.
    c.LineTo(w - 1, h - 1);
    c.LineTo(-1, h - 1);
    c.Font().Assign(Font());
    c.Brush().SetStyle(ui::bsClear);
    ui::TRect r = ClientRect();
    c.DrawText(Caption(), r, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE | ui::DT_NOPREFIX);
}
