/*
 * Rounds computed chart positions to the whole pixels that drawing needs.
 */
#include "graphs/ChartScale.h"

#include <algorithm>
#include <cmath>

int RoundPx(double v)
{
    if (!std::isfinite(v))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(v, -1e6, 1e6)));
}
