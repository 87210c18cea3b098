#pragma once
// Texts are UTF-8; code that counts or edits characters works on UTF-32.
#include <string>

namespace ui {

std::u32string Utf8To32(const std::string& text);
std::string Utf32To8(const std::u32string& text);

} // namespace ui
