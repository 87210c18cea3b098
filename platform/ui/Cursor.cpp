#include "platform/ui/Cursor.h"

#include <QCursor>

namespace ui {

TPoint CursorPos()
{
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

} // namespace ui
