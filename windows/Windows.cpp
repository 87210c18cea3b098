/*
 * Holds the one set of window pointers, built on first use, and finds windows by name.
 */
#include "windows/Windows.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace {

WindowRefs& Refs()
{
    static WindowRefs refs;
    return refs;
}

} // namespace

WindowRefs& AppWindows() { return Refs(); }
void ResetAppWindows() { Refs() = WindowRefs{}; }

ui::TForm* WindowNamed(const std::string& name)
{
    // A component of another type gives nullptr too.
    return dynamic_cast<ui::TForm*>(ui::Application().FindComponent(name));
}
