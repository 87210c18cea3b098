#pragma once
// The language of the user's locale as the four-digit language identifier the program compares
// ("0804" Chinese (PRC), "0404" Chinese (Taiwan), "0409" for every other locale).
#include <string>

namespace locale {

// From the environment the C library uses for messages: LC_ALL, else LC_MESSAGES, else LANG
// (unset and empty count alike).
std::string UserLanguageId();

// The same for given values (nullptr for unset), so that it can be tested.
std::string LanguageIdOf(const char* lcAll, const char* lcMessages, const char* lang);

} // namespace locale
