/*
 * Supplies fixed display measures, rounded scaling and the reading direction, for which an
 * override takes precedence over the system's locale.
 */
#include "platform/ui/SystemMetrics.h"

#include <QLocale>
#include <cmath>
#include <cstdint>

namespace ui {

namespace {
std::optional<bool> rightToLeftOverride;
}

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // Widened before multiplying, so the product cannot overflow. Halves go to the even neighbour
    // in the default rounding mode: 5 * 1 / 2 gives 2.
    const double v = double(int64_t(number) * numerator) / denominator;
    return int(std::nearbyint(v));
}

int ScreenPixelsPerInch() { return 96; }

bool SystemRightToLeft()
{
    if (rightToLeftOverride)
        return *rightToLeftOverride;
    return QLocale::system().textDirection() == Qt::RightToLeft;
}

void SetSystemRightToLeft(std::optional<bool> value) { rightToLeftOverride = value; }

int VerticalScrollBarWidth() { return 16; }

int WheelScrollLines() { return 3; }

} // namespace ui
