#pragma once
// A call made once the window thread's current event has been handled (the class library's
// posted message to oneself): a control that must go away from inside its own handler asks for
// its destruction this way.
#include <functional>

namespace ui {

void QueueCall(std::function<void()> call);

} // namespace ui
