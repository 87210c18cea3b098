/*
 * Translates between TCursor values and Qt shapes through one table, searched by cursor to set a
 * widget's shape and by shape to read it back. A cursor that is not in the table removes the
 * widget's own, so its parent's shows through.
 */
#include "platform/ui/ShownCursor.h"

#include <QWidget>

#include <utility>

namespace ui {

namespace {

constexpr std::pair<TCursor, Qt::CursorShape> Shapes[] = {
    {crArrow, Qt::ArrowCursor},       {crCross, Qt::CrossCursor},      {crIBeam, Qt::IBeamCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor}, {crSizeNS, Qt::SizeVerCursor},   {crSizeWE, Qt::SizeHorCursor},
    {crHourGlass, Qt::WaitCursor},    {crHandPoint, Qt::PointingHandCursor},
};

} // namespace

void ShowCursor(TControl& control, TCursor cursor)
{
    QWidget* w = control.Widget();
    if (!w)
        return;
    for (const auto& [c, shape] : Shapes)
        if (c == cursor) {
            w->setCursor(shape);
            return;
        }
    w->unsetCursor();
}

TCursor ShownCursor(const TControl& control)
{
    const QWidget* w = control.Widget();
    // Without this attribute the widget has no cursor of its own, and cursor() would report an
    // inherited one.
    if (!w || !w->testAttribute(Qt::WA_SetCursor))
        return crDefault;
    for (const auto& [c, shape] : Shapes)
        if (shape == w->cursor().shape())
            return c;
    return crDefault;
}

} // namespace ui
