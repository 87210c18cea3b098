/*
 * Reads return one process-wide placed position, once set, instead of the live cursor, until it is
 * reset.
 */
#include "platform/ui/Cursor.h"

#include <QCursor>
#include <optional>

namespace ui {

namespace {

struct CursorState {
    // Empty means ask Qt; a placed (0, 0) still counts.
    std::optional<TPoint> placed;
};

CursorState& State()
{
    static CursorState state;
    return state;
}

} // namespace

TPoint CursorPos()
{
    if (State().placed)
        return *State().placed;
    const QPoint at = QCursor::pos();
    return {at.x(), at.y()};
}

void SetCursorPos(TPoint screenPos)
{
    State().placed = screenPos;
}

void UseRealCursor()
{
    State().placed.reset();
}

} // namespace ui
