#include "platform/ui/Application.h"

namespace ui {

TApplication& Application()
{
    static TApplication application;
    return application;
}

} // namespace ui
