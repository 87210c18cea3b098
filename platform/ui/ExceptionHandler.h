#pragma once
// The application's default exception handler. Every dispatch of a handler (events, timer ticks,
// hand-overs) goes through Guarded, so no exception escapes into Qt: the message of an escaped
// exception is shown in a message box captioned with the application title, and the loop goes on.
#include <exception>
#include <functional>

namespace ui {

// Runs fn; an exception escaping it goes to HandleException.
void Guarded(const std::function<void()>& fn);

// Shows the message of an escaped exception through the dialog service; EAbort shows nothing.
void HandleException(const std::exception_ptr& error);

} // namespace ui
