#include "platform/ui/ParentImage.h"

#include "platform/ui/Controls.h"

#include <QPainter>
#include <QWidget>

namespace ui {

void PaintParentImage(const TControl& control, TCanvas& canvas)
{
    const TWinControl* parent = control.Parent();
    if (!parent || !parent->Widget() || !canvas.HasTarget())
        return;
    QWidget* surface = parent->Widget();
    QPainter& painter = canvas.Painter();
    painter.save();
    // The parent's own painting only: its children, this control among them, stay out.
    surface->render(&painter, QPoint(-control.Left(), -control.Top()), QRegion(surface->rect()),
                    QWidget::DrawWindowBackground);
    painter.restore();
}

} // namespace ui
