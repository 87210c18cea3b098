/*
 * Both directions pass through QString's UTF-16, where a character beyond U+FFFF is briefly a
 * surrogate pair.
 */
#include "platform/ui/Utf8.h"

#include <QString>

namespace ui {

std::u32string Utf8To32(const std::string& text)
{
    return QString::fromStdString(text).toStdU32String();
}

std::string Utf32To8(const std::u32string& text)
{
    return QString::fromStdU32String(text).toStdString();
}

} // namespace ui
