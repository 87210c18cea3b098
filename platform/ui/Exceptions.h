#pragma once
// The class library's exception classes that the controls raise: Exception carries the message the
// default exception handler shows; EConvertError and EInvalidCast are the failures of TPersistent's
// Assign and of a checked class cast.
#include <stdexcept>
#include <string>

namespace ui {

class TObject;

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The silent abort: it ends what is running and the default exception handler shows nothing.
class EAbort : public Exception {
public:
    EAbort() : Exception("Operation aborted") {}
};

class EInvalidCast : public Exception {
public:
    EInvalidCast() : Exception("Invalid class typecast") {}
};

// The object as a T: nullptr stays nullptr; an object of another class raises EInvalidCast.
template <class T, class From>
T* As(From* object)
{
    if (!object)
        return nullptr;
    auto* result = dynamic_cast<T*>(object);
    if (!result)
        throw EInvalidCast();
    return result;
}

} // namespace ui
