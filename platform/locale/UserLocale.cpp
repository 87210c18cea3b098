/*
 * Picks the first non-empty of three locale settings, cuts it down to language and territory, and
 * maps that by exact match to an identifier.
 */
#include "platform/locale/UserLocale.h"

#include <cstdlib>

namespace locale {

namespace {

bool Set(const char* value)
{
    return value && *value;
}

} // namespace

std::string LanguageIdOf(const char* lcAll, const char* lcMessages, const char* lang)
{
    const char* chosen = Set(lcAll) ? lcAll : Set(lcMessages) ? lcMessages : Set(lang) ? lang : "";
    // "language_TERRITORY.codeset@modifier": only language and territory count.
    std::string name(chosen);
    // Without either character the search gives npos and the whole name stays; "zh_TW.UTF-8"
    // becomes "zh_TW".
    name = name.substr(0, name.find_first_of(".@"));
    if (name == "zh_CN")
        return "0804";
    if (name == "zh_TW")
        return "0404";
    return "0409";
}

std::string UserLanguageId()
{
    return LanguageIdOf(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}

} // namespace locale
