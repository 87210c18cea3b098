/*
 * Shows a text in a tooltip-style window that never takes the focus. ActivateHintAt measures the
 * text through CalcHintRect and passes the rectangle to ActivateHint, which fits it to a screen's
 * available area before showing it. Measuring and Paint use the same font and wrapping flags, so
 * the text breaks as it was measured.
 */
#include "platform/ui/HintWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {

// Longer hints wrap at this width.
constexpr int HintMaxWidth = 300;

} // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner)
{
    auto* w = new QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    w->setAttribute(Qt::WA_ShowWithoutActivating);
    w->setFocusPolicy(Qt::NoFocus);
    Attach(w);
    SetColor(clInfoBk);
    Font().SetColor(clInfoText);
    SetTabStop(false);
}

void THintWindow::ActivateHint(TRect rect, const std::string& hint)
{
    SetCaption(hint);
    const QPoint centre((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
    const QScreen* screen = QGuiApplication::screenAt(centre);
    // No screen is found when the centre lies outside all of them.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const int w = std::min(rect.Width(), area.width()), h = std::min(rect.Height(), area.height());
        // Since w is at most the area's width, the upper bound cannot fall below the lower. On an
        // area from 0 to 1919, a hint 200 wide asked for at 1800 moves to 1720.
        const int left = std::clamp(rect.Left, area.left(), area.right() + 1 - w);
        const int top = std::clamp(rect.Top, area.top(), area.bottom() + 1 - h);
        rect = Bounds(left, top, w, h);
    }
    SetBounds(rect.Left, rect.Top, rect.Width(), rect.Height());
    SetVisible(true);
    Invalidate();
}

void THintWindow::ActivateHintAt(TPoint screenPos, const std::string& hint)
{
    const TRect size = CalcHintRect(HintMaxWidth, hint);
    ActivateHint(Bounds(screenPos.X, screenPos.Y, size.Width(), size.Height()), hint);
}

TRect THintWindow::CalcHintRect(int maxWidth, const std::string& hint)
{
    TRect r = Rect(0, 0, maxWidth, 0);
    Canvas().Font().Assign(Font());
    Canvas().DrawText(hint, r, DT_CALCRECT | DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
    // Room for the margins Paint leaves: 3 pixels left and right, 2 above and below.
    return Rect(0, 0, r.Right + 6, r.Bottom + 4);
}

bool THintWindow::Visible() const
{
    return Widget() && Widget()->isVisible();
}

void THintWindow::SetVisible(bool visible)
{
    if (QWidget* w = Widget())
        w->setVisible(visible);
}

void THintWindow::Paint()
{
    TCanvas& c = Canvas();
    c.Font().Assign(Font());
    c.Brush().SetStyle(bsClear);
    TRect r = Rect(3, 2, ClientWidth() - 3, ClientHeight() - 2);
    c.DrawText(Caption(), r, DT_LEFT | DT_WORDBREAK | DT_NOPREFIX);
}

} // namespace ui
