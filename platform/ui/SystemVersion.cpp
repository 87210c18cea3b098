/*
 * One shared, mutable record, created on first use, serves every caller.
 */
#include "platform/ui/SystemVersion.h"

namespace ui {

TSystemVersion& SystemVersion()
{
    static TSystemVersion version;
    return version;
}

} // namespace ui
