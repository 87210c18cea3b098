#pragma once
// Opens a web or mail address with the desktop's program for it. Only "http://", "https://" and
// "mailto:" addresses are opened: anything else (a "file://" address, another scheme, a bare name)
// could start a local program. Tests put an opener of their own in place.
#include <functional>
#include <string>

namespace ui {

using TURLOpener = std::function<void(const std::string& url)>;

// Whether url starts with one of the three schemes, letters in any case.
bool IsOpenableURL(const std::string& url);
// Hands an openable url to the opener (its failures are ignored); false, and nothing done, for
// any other.
bool OpenURL(const std::string& url);
// An empty opener puts the desktop's back.
void SetURLOpener(TURLOpener opener);

} // namespace ui
