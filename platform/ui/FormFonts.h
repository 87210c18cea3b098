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

// A font for a form's font name: its metric-compatible family first, then the CJK fallback. A name
// without a registered family gets the family the machine picks for it (its own stand-in), never
// the CJK font, whose Latin letters have other widths.
QFont FormFont(const std::string& name);

// Whether the name is drawn with a family of its own: its registered family, or an installed family
// of exactly that name (a look-alike the machine would pick does not count).
bool FormFontInstalled(const std::string& name);

// Forgets the registered fonts (Qt's font database drops them as well) and looks for the files
// beneath root from now on; the next use registers them from there. Tests move the root to a folder
// of their own to leave files out.
void ResetFormFonts(const std::string& root = "/usr/share");

} // namespace ui
