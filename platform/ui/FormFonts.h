#pragma once
// The forms name Windows fonts (Tahoma, Arial, MS Sans Serif, Verdana) and were laid out for their
// metrics. They are drawn with installed fonts of the same metrics, registered by the program itself
// so that neither the machine's font aliases nor other installed fonts change a text's width.
// Chinese characters, which those fonts lack, come from one CJK font.
#include <QFont>

#include <string>

namespace ui {

// Registers the font files the forms need, once the Qt application exists; a missing file is
// skipped without a word and its names resolve as the machine resolves them. Repeated calls do nothing.
void RegisterFormFonts();

// A font for a form's font name: its metric-compatible family first, then the CJK fallback.
QFont FormFont(const std::string& name);

} // namespace ui
