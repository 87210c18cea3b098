/*
 * Turns an exception escaping a handler into a message box. Guarded catches it and HandleException
 * returns normally, so the caller goes on with its next statement.
 */
#include "platform/ui/ExceptionHandler.h"

#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Exceptions.h"

#include <stdexcept>
#include <string>

namespace ui {

namespace {

std::string MessageOf(const std::exception_ptr& error)
{
    try {
        // Rethrowing is how the type behind an exception_ptr is found; a thrown int, say, ends in
        // the last branch.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown exception";
    }
}

bool IsAbort(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const EAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

void HandleException(const std::exception_ptr& error)
{
    // Tested first, since EAbort is a std::exception too and its message would be shown.
    if (IsAbort(error))
        return;
    const std::string text = MessageOf(error);
    try {
        Dialogs().MessageBox(Application().Title(), text);
    } catch (...) {
        // A failing dialog must not take the loop down with it.
    }
}

void Guarded(const std::function<void()>& fn)
{
    try {
        fn();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

} // namespace ui
